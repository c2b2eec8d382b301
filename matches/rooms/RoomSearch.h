#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/RoomRecords.h"
#include "engine/core/Template.h"
#include "engine/core/Timers.h"
#include "engine/tween/Tween.h"
#include "engine/types/Guid.h"

namespace engine {
class Component;
class GameObject;
class RectTransform;
class ScrollRect;
class Toggle;
}  // namespace engine

namespace Tamvire::Game::Controllers {
class TeamController;
}

namespace Tamvire::Game::Views::Renderers {
class RoomRenderer;
}

namespace Tamvire::Game::Views {

// The steps the two live lobbies share, the match rooms (PvpRoomPage) and the
// cup rooms (CupsRoomPage): the room list rebuilt in reverse order with its
// appear animations and the 0.2 s scroll to the first open card, the online
// and solo tabs, the lobby that grows out of a card and shrinks back, the
// hub restart with its 2.5 s wait, the random wait R in [5, 10] s before the
// search request (sent R + 0.5 s after the draw), the give-up time (45 + R s
// of real time after the draw, and 55 s from the join until R is drawn), the
// error-code look-up and the popups both lobbies open. The page owns one,
// binds its layout when it wakes and keeps the rules that differ.
class RoomSearch {
 public:
  using BattleRoomDto = Network::Data::ResultModels::Dtos::BattleRoomDto;

  static constexpr float SearchDelayMin = 5, SearchDelayMax = 10, SearchSendAfter = 0.5f, GiveUpAfter = 45;
  static constexpr float HubRestartWait = 2.5f;
  static constexpr float ScrollAfter = 0.2f;
  // A current match or cup whose end is nearer than this is not followed.
  static constexpr std::int64_t FollowAtLeastSeconds = 2;

  // The page's layout objects; any may be absent.
  struct Layout {
    engine::GameObject* roomsBlock = nullptr;
    engine::RectTransform* roomsContainer = nullptr;
    engine::ScrollRect* roomsScroll = nullptr;
    engine::Template roomTemplate;
    engine::Toggle* onlineTab = nullptr;
    engine::Toggle* soloTab = nullptr;
    engine::GameObject* tabs = nullptr;
    engine::GameObject* soloTokens = nullptr;
    engine::GameObject* lobby = nullptr;
    Renderers::RoomRenderer* lobbyRenderer = nullptr;
    engine::RectTransform* lobbyReference = nullptr;
    engine::GameObject* lobbySpinner = nullptr;
    engine::GameObject* mainCloseOverlay = nullptr;
  };

  // `isTournament` fills the cards in cup mode. Timers run on the owner's object.
  void Bind(engine::Component& owner, const Layout& layout, bool isTournament);
  // Cancels the pending search start and the hub wait (the page goes).
  void Release();

  // Room list: stores the rooms, reuses the cards when their number is
  // unchanged (else builds them anew), fills them from the last room to the
  // first so the last room stands on top, plays the appear animations on
  // the first fill, re-applies the tab and scrolls 0.2 s later.
  void FillRooms(const std::vector<BattleRoomDto>& rooms, const Controllers::TeamController* team);
  // The first fill has not happened yet: the list request is then blocking.
  bool FirstFill() const { return anims_.empty(); }
  void PlayAnim();
  void SwitchToOnline(bool on);
  void SwitchToSolo(bool on);
  // Stays on top when the club is below every room's maximum; otherwise
  // centres the first card the club may enter.
  void ScrollToAvailable(const Controllers::TeamController* team);
  const BattleRoomDto* FindRoom(int roomNumber) const;
  const std::vector<BattleRoomDto>& Rooms() const { return rooms_; }
  const std::vector<Renderers::RoomRenderer*>& Cards() const { return cards_; }

  // Lobby.
  void AnimateJoinLobby(Renderers::RoomRenderer* card, const Controllers::TeamController* team);
  void AnimateLeaveLobby();
  void StopSpinner();
  Renderers::RoomRenderer* SourceCard() const { return source_; }

  // Search timing. Until the hub is up the search's own deadline is
  // unknown, so the latest one it can have holds (45 + 10 s from now).
  void HoldLatestGiveUp();
  // Runs the action at once with a connected hub; otherwise connects it and
  // runs the action 2.5 s after the connection is made, unless the search
  // was stopped in between.
  void WhenHubConnected(std::function<void()> action);
  // Draws R, schedules `send` R + 0.5 s later (replacing a pending one) and
  // sets the give-up time to 45 + R s of real time from now.
  void ScheduleSearch(std::function<void()> send);
  // Ends a search: the give-up time, the pending start and the hub wait go.
  void StopSearch();
  void ClearGiveUp() { giveUp_.reset(); }
  // True once, when the give-up time has passed (it is then cleared).
  bool GiveUpDue();
  std::optional<float> GiveUpTime() const { return giveUp_; }

  // Replies: every code of every list of the error map, whatever the key.
  template <typename Reply>
  static std::vector<std::string> CodesOf(const Reply& reply) {
    std::vector<std::string> codes;
    for (const auto& [key, list] : reply.ErrorMessages()) codes.insert(codes.end(), list.begin(), list.end());
    return codes;
  }
  static bool HasCode(const std::vector<std::string>& codes, std::string_view code);
  // Whether an end time (Unix seconds; 0 or less counts as past) leaves
  // enough time for the page to follow the match or cup.
  static bool Followable(std::int64_t end);

  // Popups both lobbies open.
  static void NotEnoughMediaPopup();
  static void NotEnoughTokensPopup();
  static void NetworkErrorAlert(bool withRetry, std::function<void()> retry);
  // The alert offering to stop the running queue; its first button runs `breakQueue`.
  static void BreakQueueAlert(std::string_view titleKey, bool upperCase, std::function<void()> breakQueue);
  static void ReloadGame();

 private:
  engine::Component* owner_ = nullptr;
  Layout layout_;
  bool isTournament_ = false;
  std::vector<BattleRoomDto> rooms_;
  std::vector<Renderers::RoomRenderer*> cards_;
  std::vector<engine::TweenPtr> anims_;
  Renderers::RoomRenderer* source_ = nullptr;
  engine::TweenPtr spinner_;
  std::optional<float> giveUp_;
  engine::DelayedCall searchStart_;
  engine::DelayedCall hubWait_;
  // Counts stopped searches, so a hub that connects after one starts nothing.
  int searchNumber_ = 0;
};

}  // namespace Tamvire::Game::Views

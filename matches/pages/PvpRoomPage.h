#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums/DomainEnums.h"
#include "data/records/MatchRecords.h"
#include "data/records/RoomRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/core/Timers.h"
#include "engine/tween/Tween.h"
#include "engine/types/Guid.h"
#include "matches/rooms/RoomSearch.h"
#include "shell/navigation/IPageNavigator.h"
#include "team/captain/PressGuard.h"
#include "team/views/EchelonsFieldHost.h"

namespace engine {
class Button;
class GameObject;
class Label;
class RectTransform;
class ScrollRect;
class Toggle;
struct PointerEventData;
}  // namespace engine

namespace Network::Data::Interfaces {
class ISlotPlayer;
}

namespace Tamvire::Game::Controllers {
class EPSController;
class TeamController;
}  // namespace Tamvire::Game::Controllers

namespace Tamvire::Game::Views::Renderers {
class RoomRenderer;
}

namespace Tamvire::Game::Views::Pages {

class MatchPreparePage;

// The matches screen (page Matches): the room list with its online and solo
// tabs, the search lobby, solo and queued solo play, and the way back into a
// running match after start-up, a pause or a return to the page. The hub's
// "BeginMatchPreparingMessage" takes the player to the preparation page
// (MatchPrepare), whose ready button, temporary tactic and swaps this page
// drives, and "BeginMatchMessage" to the live match page; the match
// controller's result events end in the result popup.
class PvpRoomPage : public engine::Component, public Navigation::IPageChangeHandler, public IEchelonsRoomHost {
 public:
  using Match = JQW::Application::Managers::DTOs::Battles::Match;
  using BattleRoomDto = Network::Data::ResultModels::Dtos::BattleRoomDto;
  using CompleteMatchResultModel = BrelloqDraskel::Data::ResultModels::CompleteMatchResultModel;
  using Role = JQW::Domain::Models::Enums::Role;
  using ISlotPlayer = Network::Data::Interfaces::ISlotPlayer;

  static constexpr std::string_view JoinRoomEvent = "PvpRoomPage.JoinRoom";
  static constexpr std::string_view PlaySoloRoomEvent = "PvpRoomPage.PlayRoom";
  static constexpr std::string_view PlaySoloRoomQueueEvent = "PvpRoomPage.PlayRoomQueue";
  static constexpr std::string_view SelectTacticEvent = "PvpRoomPage.SelectTactic";
  static constexpr std::string_view ShowPlayerReplaceEvent = "PvpRoomPage.ShowPlayerReplaceEvent";
  static constexpr std::string_view SelectPlayerForChange = "PvpRoomPage.SelectPlayerForChange";
  // The search's fixed parts: R is drawn uniformly from [SearchDelayMin, SearchDelayMax].
  static constexpr float SearchDelayMin = RoomSearch::SearchDelayMin, SearchDelayMax = RoomSearch::SearchDelayMax,
                         SearchSendAfter = RoomSearch::SearchSendAfter, GiveUpAfter = RoomSearch::GiveUpAfter;
  static constexpr float HubRestartWait = RoomSearch::HubRestartWait;

  static PvpRoomPage* Instance();
  // A join, solo or queue request is under way; the popup manager keeps new popups hidden.
  static bool IsInSearch();
  static void IsInSearch(bool value);

  // Scene data.
  // The list, its tabs and the lobby, which the room search drives.
  RoomSearch::Layout _rooms;
  engine::Button* _lobbyCancel = nullptr;
  engine::GameObject* _mainCloseOverlayDark = nullptr;

  // Rooms and search.
  void OnJoinRoom(int roomNumber, Renderers::RoomRenderer* card);
  void OnPlaySoloRoom(int roomNumber, Renderers::RoomRenderer* card);
  void OnPlaySoloRoomQueue(int count);
  void OnCancelSearching();
  void SwitchToOnline(bool on);
  void SwitchToSolo(bool on);
  void OnPageChanged(NavigationPageTypes selected, NavigationPageTypes prev) override;
  void OnGameUnpausedInner();

  // Preparation and result.
  void ShowTacticView();
  void CloseTacticView();
  void OnTacticSelected(const std::string& id);
  void OnReadyClicked();
  void OnTikTak();
  void OnShowCastlingView(Role role, engine::Guid id);
  void OnHideCastlingView();
  void ShowPlayerCardsPage(std::shared_ptr<ISlotPlayer> model);
  void FillEchelons();
  // Pass a pointer drag on to the reserve's scroll view, for reserve cards
  // that a swap has lifted out of it.
  void BeginDrag(engine::PointerEventData& eventData);
  void Drag(engine::PointerEventData& eventData);
  void EndDrag(engine::PointerEventData& eventData);
  bool IsCastling() const override { return _isCastling; }
  bool IsReadyClicked() const override;
  std::string Tactic() const override { return _tactic; }
  void OnMatchWinHandler(std::shared_ptr<CompleteMatchResultModel> result);
  void OnMatchLooseHandler(std::shared_ptr<CompleteMatchResultModel> result);
  // "{0}:{1}{2}": the loser's count first on a loss, the winner's on a win, "Б" after a shootout.
  static std::string ScoreText(const CompleteMatchResultModel& result, bool win);

  const std::shared_ptr<Match>& HeldMatch() const { return _match; }
  const std::vector<BattleRoomDto>& Rooms() const { return search_.Rooms(); }
  const std::vector<Renderers::RoomRenderer*>& RoomCards() const { return search_.Cards(); }
  std::optional<float> GiveUpTime() const { return search_.GiveUpTime(); }
  const std::string& TemporaryTactic() const { return _tactic; }
  MatchPreparePage* Prepare() const { return prepare_; }
  // Shows the preparation page on its own (the client's --open): the current
  // match is asked, and a preparing one is entered as its hub message would
  // be; without one the page shows its waiting state. `done` is told once,
  // with an empty text or why the page could not be shown.
  void OpenPreparation(std::function<void(const std::string& error)> done);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  // Finds the preparation screen and binds its buttons, once.
  void BindPrepare();
  // The preparation's look while no preparing match is held.
  void ShowPreparationWaiting();
  void LoadRooms();
  void OnJoinRoomAfterEnergy(int roomNumber, Renderers::RoomRenderer* card);
  void OnJoinRoomInternal(int roomNumber);
  void OnFindRivals(int roomNumber);
  void OnPlayRoomInternal(int roomNumber);
  void CheckCurrentMatch(bool background, std::function<void(const std::shared_ptr<Match>&)> onMatch = {});
  void HoldAndReenter(std::shared_ptr<Match> match);
  void Reenter();
  void WSChatOnBeginMatchPreparingMessage(std::shared_ptr<Match> match);
  void WSChatOnBeginMatchMessage(std::shared_ptr<Match> match);
  void WSChatOnOnDisconnected();
  void OnGameUnpaused();
  void EnterPreparation();
  void AnimatePowerChange(double power);
  void FillReserveList(const std::vector<std::shared_ptr<ISlotPlayer>>& players);
  void ShowResult(std::shared_ptr<CompleteMatchResultModel> result, bool win);
  void BreakQueueAlert(std::string_view titleKey, bool upperCase);
  NavigationPageTypes ShownPage() const;
  const JQW::Application::Managers::DTOs::Battles::Participant* Viewer() const;

  // The room list, the lobby and the search's timing, shared with the cup rooms.
  RoomSearch search_;
  std::shared_ptr<Match> _match;
  std::string _tactic;
  Controllers::TeamController* _team = nullptr;
  Controllers::EPSController* _epsController = nullptr;
  MatchPreparePage* prepare_ = nullptr;
  double _prevFootballPower = 0;
  // Ready is sent once: a press within 0.3 s of the last is ignored, and so
  // is any press while a Ready request waits for its reply.
  Captain::PressGuard _readyGuard;
  bool _readySending = false;
  bool _isCastling = false;
  engine::Guid _castlingTargetId;
  engine::Guid _justChangedId;
  engine::Guid _justCastleId;
};

}  // namespace Tamvire::Game::Views::Pages

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums/DomainEnums.h"
#include "data/enums/ISlotPlayer.h"
#include "data/records/RoomRecords.h"
#include "data/records/competitions/Tournament.h"
#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/types/Guid.h"
#include "matches/rooms/RoomSearch.h"
#include "shell/navigation/IPageNavigator.h"
#include "team/views/EchelonsFieldHost.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Toggle;
struct PointerEventData;
}  // namespace engine

namespace Tamvire::Game::Controllers {
class EPSController;
class TeamController;
}  // namespace Tamvire::Game::Controllers

namespace Tamvire::Game::Views::Renderers {
class RoomRenderer;
}

namespace Tamvire::Game::Views::Pages {

class CupPreparePage;
class NewCupsPage;

// The live cups' conductor (page CupRooms): the cup room list with its online
// and solo tabs and the history tab, the search lobby, solo and queued solo
// starts, and the one cup the user takes part in, which it follows through
// the hub's messages between the rooms, the preparation page (CupPrepare,
// whose line-up, tactic and ready button it drives) and the live view
// (Tournament). A completed cup ends in the win or loss popup.
class CupsRoomPage : public engine::Component, public Navigation::IPageChangeHandler, public IEchelonsRoomHost {
 public:
  using Tournament = JQW::Application::Managers::DTOs::Tournaments::Tournament;
  using TournamentParticipant = JQW::Application::Managers::DTOs::Tournaments::TournamentParticipant;
  using BattleRoomDto = Network::Data::ResultModels::Dtos::BattleRoomDto;
  using Role = JQW::Domain::Models::Enums::Role;
  using ISlotPlayer = Network::Data::Interfaces::ISlotPlayer;

  static constexpr std::string_view JoinRoomEvent = "CupsRoomPage.JoinRoom";
  static constexpr std::string_view PlaySoloRoomEvent = "CupsRoomPage.PlayRoom";
  static constexpr std::string_view PlaySoloRoomQueueEvent = "CupsRoomPage.PlayRoomQueue";
  static constexpr std::string_view SelectTacticEvent = "CupsRoomPage.SelectTactic";
  static constexpr std::string_view ShowPlayerReplaceEvent = "CupsRoomPage.ShowPlayerReplaceEvent";
  static constexpr std::string_view SelectPlayerForChange = "CupsRoomPage.SelectPlayerForChange";
  // The result popup waits this long after the completion message.
  static constexpr float ResultPopupDelay = 0.5f;

  static CupsRoomPage* Instance();
  // A join, solo or queue request is being prepared or is in flight; the
  // popup manager keeps new popups hidden meanwhile.
  static bool IsInSearch();
  static void IsInSearch(bool value);

  // Scene data.
  engine::GameObject* _roomsRoot = nullptr;
  // The list, its tabs and the lobby, which the room search drives.
  RoomSearch::Layout _rooms;
  engine::Toggle* _historyTab = nullptr;
  engine::GameObject* _historyView = nullptr;
  engine::Button* _lobbyCancel = nullptr;
  engine::GameObject* _mainCloseOverlayDark = nullptr;

  // Rooms and search.
  void OnJoinRoom(int roomNumber, Renderers::RoomRenderer* card);
  void OnPlaySoloRoom(int roomNumber, Renderers::RoomRenderer* card);
  void OnPlaySoloRoomQueue(int count);
  void OnCancelSearching();
  void SwitchToOnline(bool on);
  void SwitchToSolo(bool on);
  void SwitchToHistory(bool on);
  void OnPageChanged(NavigationPageTypes selected, NavigationPageTypes prev) override;
  // The current-cup refresh: at most one request is in flight.
  void OnGameUnpaused();

  // Shows the preparation page on its own: it asks for the current cup and
  // fills the page when that cup is preparing; otherwise the page keeps its
  // spinner. `done` is told once, with an empty text or why the page could
  // not be shown.
  void OpenPreparation(std::function<void(const std::string& error)> done);

  // Preparation.
  void ShowTacticView();
  void CloseTacticView();
  void OnTacticSelected(const std::string& id);
  void OnReadyClicked();
  void OnShowCastlingView(Role role, engine::Guid id);
  void OnHideCastlingView();
  void ShowPlayerCardsPage(std::shared_ptr<ISlotPlayer> model);
  void FillEchelons();
  void FillReserveList(const std::vector<std::shared_ptr<ISlotPlayer>>& players);
  void BeginDrag(engine::PointerEventData& eventData);
  void Drag(engine::PointerEventData& eventData);
  void EndDrag(engine::PointerEventData& eventData);
  bool IsCastling() const override { return _isCastling; }
  bool IsReadyClicked() const override;
  std::string Tactic() const override { return _tactic; }

  // The step end the page follows a cup by: EndStepTime, or the end of
  // regular time of the current step once EndPeriods holds more than two
  // steps. A period-end list shorter than 3 has no regular-time end (0).
  static std::int64_t StepEnd(const Tournament& cup);
  // The power as the preparation shows it: a whole number.
  static std::string PowerText(double power);

  const std::shared_ptr<Tournament>& FollowedCup() const { return _cup; }
  const std::vector<BattleRoomDto>& Rooms() const { return search_.Rooms(); }
  const std::vector<Renderers::RoomRenderer*>& RoomCards() const { return search_.Cards(); }
  std::optional<float> GiveUpTime() const { return search_.GiveUpTime(); }
  int CompletionCounter() const { return lastWinLoosePopupNum; }
  bool RefreshInFlight() const { return refreshing_; }
  CupPreparePage* Prepare() const { return prepare_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void LoadRooms();
  // Fills the room list, or keeps it for the next room tab while the history shows.
  void ApplyRooms(const std::vector<BattleRoomDto>& rooms);
  // Fills the list kept under the history; false when none was kept.
  bool FillHeldRooms();
  void OnJoinRoomAfterEnergy(int roomNumber, Renderers::RoomRenderer* card);
  void OnFindTournament(int roomNumber);
  void OnPlayRoomInternal(int roomNumber);
  void OnPlayQueueInternal(int count);
  void BreakQueue();
  void CurrentCupRequest(bool background, std::function<void(const std::shared_ptr<Tournament>&)> onCup);
  void ShowFollowedCup();
  void WSChatOnBeginTournamentPreparingMessage(std::shared_ptr<Tournament> cup);
  void WSChatOnBeginTournamentMessage(std::shared_ptr<Tournament> cup);
  void WSChatOnFinishTournamentRoundMessage(std::shared_ptr<Tournament> cup);
  void WSChatOnCompleteTournamentMessage(std::shared_ptr<Tournament> cup);
  void WSChatOnDisconnected();
  void ShowResultPopup(std::shared_ptr<Tournament> cup, bool won);
  void OnTikTak();
  void UpdateReadyLabel();
  void AnimatePowerChange(double power);
  NavigationPageTypes ShownPage() const;
  // Finds the preparation page and wires its buttons, once.
  void BindPrepare();
  NewCupsPage* LiveView() const;
  const TournamentParticipant* Own() const;
  TournamentParticipant* OwnMutable();

  // The room list, the lobby and the search's timing, shared with the match rooms.
  RoomSearch search_;
  // A room list that answered while the history showed.
  std::optional<std::vector<BattleRoomDto>> heldRooms_;
  std::shared_ptr<Tournament> _cup;
  std::string _tactic;
  Controllers::TeamController* _team = nullptr;
  Controllers::EPSController* _epsController = nullptr;
  CupPreparePage* prepare_ = nullptr;
  int lastWinLoosePopupNum = 0;
  bool refreshing_ = false;
  double _prevFootballPower = 0;
  bool _isCastling = false;
  engine::Guid _castlingTargetId;
  engine::Guid _justChangedId;
  engine::Guid _justCastleId;
};

}  // namespace Tamvire::Game::Views::Pages

/*
 * Runs the cup room list and follows the one cup the user takes part in, held in _cup, between the
 * rooms, the preparation and the live view. Card events on the bus pass a band check and an energy
 * or token check, wait for the hub and then send a request; the cup comes back through a hub
 * message or the current-state request in OnGameUnpaused. Both ways lead into the begin handlers,
 * which choose what is shown. Awake has to bind search_ and subscribe before any of this runs, and
 * OnDestroy undoes the hub and timer subscriptions. Callbacks of the page's own requests carry a
 * handle and stop when it no longer resolves.
 */
#include "competitions/cups/pages/CupsRoomPage.h"

#include <algorithm>

#include "competitions/cups/live/NewCupsPage.h"
#include "competitions/cups/pages/CupPreparePage.h"
#include "data/records/competitions/TournamentOwnData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"
#include "engine/events/Delegate.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/team/EPSController.h"
#include "game/team/TeamController.h"
#include "matches/renderers/RoomRenderer.h"
#include "net/realtime/hub/WSChat.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/CupRoomSearch.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "team/renderers/EchelonePlayerRenderer.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Requests = Assets::Scripts::Network::KVServerRequests;
using Renderers::RoomRenderer;
using BrelloqDraskel::Data::Enums::TournamentStateEnum;
using JQW::Application::Managers::DTOs::Tournaments::TournamentOwnData;

// A function-local static, so the handle exists on first use whatever the order of static
// initialisation. Awake sets it and OnDestroy clears it.
engine::Handle<CupsRoomPage>& InstanceHandle() {
  static engine::Handle<CupsRoomPage> instance;
  return instance;
}

bool HasCode(const std::vector<std::string>& codes, std::string_view code) { return RoomSearch::HasCode(codes, code); }

// May be null, so callers test it before adding a popup.
Popups::PopupsManager* Popups() { return Popups::PopupsManager::Instance(); }

// Does nothing when there is no navigator, so callers must not count on the page having changed.
void Navigate(NavigationPageTypes page) {
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(page);
}

// A bus handler owned by the page: skipped once the page is destroyed, so a
// page of an earlier scene (a reload) never handles an event again.
template <typename... T, typename F>
void Listen(engine::ObjectId owner, std::string_view key, F&& handler) {
  // The caller names the argument types because a lambda gives nothing to deduce them from:
  // Listen<int> builds a Delegate<void(int)>.
  ZRTools::EventsSystem::EventsManager::Instance().Add(
      key, ZRTools::EventsSystem::EventsManager::Handler(engine::Delegate<void(T...)>(owner, std::forward<F>(handler))));
}

}  // namespace

// Null until a page has run Awake and again once that page has run OnDestroy.
CupsRoomPage* CupsRoomPage::Instance() { return InstanceHandle().Get(); }

// The flag lives in CupRoomSearch rather than in the page, so it can be read without an instance.
bool CupsRoomPage::IsInSearch() { return Popups::CupRoomSearch::Active(); }

void CupsRoomPage::IsInSearch(bool value) { Popups::CupRoomSearch::Active(value); }

void CupsRoomPage::Awake() {
  InstanceHandle() = engine::Handle<CupsRoomPage>(this);
  // Without a game root both controllers stay null, which is why OnJoinRoom and OnPlaySoloRoom
  // test _team before using it.
  if (Controllers::IGameRoot* root = GameRoot::Instance()) {
    _team = root->GetController<Controllers::TeamController>();
    _epsController = root->GetController<Controllers::EPSController>();
  }
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->AddPageChangeHandler(this);
  EchelonsFieldHost::SetRoom(NavigationPageTypes::CupPrepare, this);
  // Bound before the tab listeners are added and before the first refresh, since both of them
  // reach search_.
  search_.Bind(*this, _rooms, true);
  Subscribe();
  if (_rooms.roomsContainer) {
    // Drops the children the container came with, so that only cards made for real rooms are
    // listed.
    for (engine::GameObject* child : _rooms.roomsContainer->gameObject().Children()) engine::Destroy(child);
  }
  if (_lobbyCancel) _lobbyCancel->onClick().AddListener([this] { OnCancelSearching(); });
  if (_rooms.onlineTab) _rooms.onlineTab->onValueChanged().AddListener([this](bool on) { SwitchToOnline(on); });
  if (_rooms.soloTab) _rooms.soloTab->onValueChanged().AddListener([this](bool on) { SwitchToSolo(on); });
  if (_historyTab) _historyTab->onValueChanged().AddListener([this](bool on) { SwitchToHistory(on); });
  // The page wakes with the main scene, hidden: a cup under way is asked for
  // now, so the live view holds it from the start.
  OnGameUnpaused();
}

// Two kinds of subscription are made here. The bus handlers are tied to Id() and lapse with the
// page, while those on the hub and the timer must each have a matching Remove in OnDestroy.
void CupsRoomPage::Subscribe() {
  Listen<int, RoomRenderer*>(Id(), JoinRoomEvent, [this](const int& room, RoomRenderer* const& card) {
    OnJoinRoom(room, card);
  });
  Listen<int, RoomRenderer*>(Id(), PlaySoloRoomEvent, [this](const int& room, RoomRenderer* const& card) {
    OnPlaySoloRoom(room, card);
  });
  Listen<int>(Id(), PlaySoloRoomQueueEvent, [this](const int& count) { OnPlaySoloRoomQueue(count); });
  Listen<std::string>(Id(), SelectTacticEvent, [this](const std::string& id) { OnTacticSelected(id); });
  Listen<Role, engine::Guid>(Id(), ShowPlayerReplaceEvent, [this](const Role& role, const engine::Guid& id) {
    OnShowCastlingView(role, id);
  });
  Listen<std::shared_ptr<ISlotPlayer>>(Id(), SelectPlayerForChange, [this](const std::shared_ptr<ISlotPlayer>& model) {
    ShowPlayerCardsPage(model);
  });
  // The slot card's cancel of a replacement choice.
  Listen<>(Id(), Renderers::EchelonePlayerRenderer::HideCastlingView, [this] {
    // The key belongs to the slot card and not to this page, so it is acted on only while the
    // preparation is the page shown.
    if (ShownPage() == NavigationPageTypes::CupPrepare) OnHideCastlingView();
  });
  Listen<>(Id(), "gameUnpaused", [this] { OnGameUnpaused(); });
  WSChat& hub = WSChat::Instance();
  hub.OnBeginTournamentPreparingMessage.Add(
      engine::MakeDelegate(this, &CupsRoomPage::WSChatOnBeginTournamentPreparingMessage));
  hub.OnBeginTournamentMessage.Add(engine::MakeDelegate(this, &CupsRoomPage::WSChatOnBeginTournamentMessage));
  hub.OnFinishTournamentRoundMessage.Add(
      engine::MakeDelegate(this, &CupsRoomPage::WSChatOnFinishTournamentRoundMessage));
  hub.OnCompleteTournamentMessage.Add(engine::MakeDelegate(this, &CupsRoomPage::WSChatOnCompleteTournamentMessage));
  hub.OnDisconnected.Add(engine::MakeDelegate(this, &CupsRoomPage::WSChatOnDisconnected));
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &CupsRoomPage::OnTikTak));
}

void CupsRoomPage::Start() { BindPrepare(); }

void CupsRoomPage::BindPrepare() {
  // Once: the page starts with its first showing, and the preparation opened
  // on its own binds it before that.
  if (prepare_) return;
  // If no page is found, prepare_ stays null and the next call looks again. After a success the
  // guard keeps the listeners from being added twice, which would run OnReadyClicked twice for one
  // click.
  prepare_ = engine::GameObject::FindObjectOfType<CupPreparePage>(true);
  if (prepare_) {
    if (prepare_->_prepareReady) prepare_->_prepareReady->onClick().AddListener([this] { OnReadyClicked(); });
    if (prepare_->_prepareTacticButton) {
      prepare_->_prepareTacticButton->onClick().AddListener([this] { ShowTacticView(); });
    }
    if (prepare_->_closeTacticButton) prepare_->_closeTacticButton->onClick().AddListener([this] { CloseTacticView(); });
  }
}

// Each Remove gets a newly made delegate, so it has to name the same object and method as the Add
// in Subscribe.
void CupsRoomPage::OnDestroy() {
  WSChat& hub = WSChat::Instance();
  hub.OnBeginTournamentPreparingMessage.Remove(
      engine::MakeDelegate(this, &CupsRoomPage::WSChatOnBeginTournamentPreparingMessage));
  hub.OnBeginTournamentMessage.Remove(engine::MakeDelegate(this, &CupsRoomPage::WSChatOnBeginTournamentMessage));
  hub.OnFinishTournamentRoundMessage.Remove(
      engine::MakeDelegate(this, &CupsRoomPage::WSChatOnFinishTournamentRoundMessage));
  hub.OnCompleteTournamentMessage.Remove(
      engine::MakeDelegate(this, &CupsRoomPage::WSChatOnCompleteTournamentMessage));
  hub.OnDisconnected.Remove(engine::MakeDelegate(this, &CupsRoomPage::WSChatOnDisconnected));
  GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &CupsRoomPage::OnTikTak));
  search_.Release();
  EchelonsFieldHost::ClearRoom(NavigationPageTypes::CupPrepare, this);
  // A newer page may have registered itself before this one is destroyed; its handle must survive,
  // so only the page's own registration is cleared.
  if (InstanceHandle().Get() == this) InstanceHandle() = {};
}

NavigationPageTypes CupsRoomPage::ShownPage() const {
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  return navigator ? navigator->SelectedPage() : NavigationPageTypes::None;
}

NewCupsPage* CupsRoomPage::LiveView() const { return NewCupsPage::Instance(); }

std::int64_t CupsRoomPage::StepEnd(const Tournament& cup) {
  // Up to two entries in EndPeriods, or no battle results at all, leave EndStepTime in charge.
  if (!cup.FullResultsBattles || cup.FullResultsBattles->EndPeriods.size() <= 2) return cup.EndStepTime;
  const auto& periods = cup.FullResultsBattles->EndPeriods;
  // The key is one less than Steps: with Steps 3 and three entries, key 2 is looked up and the
  // third value of its list is the result. A missing key gives 0.
  const auto step = periods.find(cup.Steps - 1);
  // A list without its third entry has no end of regular time.
  if (step == periods.end() || step->second.size() < 3) return 0;
  return step->second[2];
}

// ---- Page change and rooms ----

void CupsRoomPage::OnPageChanged(NavigationPageTypes selected, NavigationPageTypes) {
  if (selected != NavigationPageTypes::CupRooms) {
    if (_historyView && _historyView->activeSelf()) _historyView->SetActive(false);
    if (_rooms.mainCloseOverlay && _rooms.mainCloseOverlay->activeSelf()) _rooms.mainCloseOverlay->SetActive(false);
    if (_mainCloseOverlayDark && _mainCloseOverlayDark->activeSelf()) _mainCloseOverlayDark->SetActive(false);
    if (_isCastling) OnHideCastlingView();
    // A history showing in the live view ends when another page is chosen, but not on the way to
    // Tournament, the page that displays it.
    if (NewCupsPage* live = LiveView(); live && live->IsHistory() && selected != NavigationPageTypes::Tournament) {
      live->EndHistory();
    }
    return;
  }
  if (_rooms.roomsBlock) _rooms.roomsBlock->SetActive(true);
  if (_cup) {
    const std::int64_t end = StepEnd(*_cup);
    NewCupsPage* live = LiveView();
    // Decides whether the user is sent back to the followed cup. InProgress with 30 seconds left
    // goes back, and so does any cup with Steps below 3. InProgress with Steps 3, 1 second left
    // and no wait visible fails all four tests, so the cup is dropped and the rooms load.
    const bool again = (_cup->State == TournamentStateEnum::InProgress && GameTimer::TimeLeftSeconds(end) > 1) ||
                       _cup->State == TournamentStateEnum::Preparing || _cup->Steps < 3 ||
                       (live && live->IsWaitVisible());
    if (again) {
      // Put off by a frame because ShowFollowedCup can change the page, which would otherwise
      // start one page change inside the handler of another.
      engine::Timers::NextFrame(1, [this] { ShowFollowedCup(); }, engine::FramePoint::DelayedCalls, gameObject().Id());
      return;
    }
    // From here no cup is followed until the refresh below answers; that answer may set _cup again
    // and leave the rooms page.
    _cup.reset();
  }
  OnGameUnpaused();
  search_.PlayAnim();
  LoadRooms();
}

void CupsRoomPage::ShowFollowedCup() {
  // A frame has passed since the call was scheduled, and the cup may have completed and been reset
  // meanwhile.
  if (!_cup) return;
  // Steps 0 counts as not begun, whatever the state says, and goes to the preparation handler.
  if (_cup->State != TournamentStateEnum::Preparing && _cup->Steps != 0) {
    WSChatOnBeginTournamentMessage(_cup);
  } else {
    WSChatOnBeginTournamentPreparingMessage(_cup);
  }
}

void CupsRoomPage::LoadRooms() {
  Requests::PvpGetRoomsList(
      [handle = engine::Handle<CupsRoomPage>(this)](const auto& reply) {
        // A failed or empty answer leaves the present list as it is.
        if (!handle || !reply.IsSuccess() || !reply.Data) return;
        handle->ApplyRooms(*reply.Data);
      },
      !search_.FirstFill());
}

void CupsRoomPage::ApplyRooms(const std::vector<BattleRoomDto>& rooms) {
  // Filling the list turns the online tab on when no room tab is on, which
  // would take the history away from a player who chose it while the list
  // was on its way (the result popup's yes chooses it a frame after asking).
  // The list waits for the next room tab instead.
  if (_historyView && _historyView->activeSelf()) {
    // A later answer replaces the one already held, so the newest list is what the next room tab
    // shows.
    heldRooms_ = rooms;
    return;
  }
  // A list held earlier is now outdated; left in place, it would overwrite this newer one at the
  // next tab change.
  heldRooms_.reset();
  search_.FillRooms(rooms, _team);
}

bool CupsRoomPage::FillHeldRooms() {
  if (!heldRooms_) return false;
  // Taken out and cleared before the fill, because filling can turn a room tab on, which calls
  // back into this method. The inner call then finds nothing and returns false instead of filling
  // a second time.
  const std::vector<BattleRoomDto> rooms = std::move(*heldRooms_);
  heldRooms_.reset();
  // The fill shows the list under the room tab that is on.
  search_.FillRooms(rooms, _team);
  return true;
}

void CupsRoomPage::SwitchToOnline(bool on) {
  if (on && _historyView) _historyView->SetActive(false);
  // Filling a held list already shows it under the chosen tab, so the switch in search_ is needed
  // only when nothing was held.
  if (on && FillHeldRooms()) return;
  search_.SwitchToOnline(on);
}

void CupsRoomPage::SwitchToSolo(bool on) {
  if (on && _historyView) _historyView->SetActive(false);
  if (on && FillHeldRooms()) return;
  search_.SwitchToSolo(on);
}

void CupsRoomPage::SwitchToHistory(bool on) {
  if (!_historyView) return;
  // The history view asks for the list each time it is shown.
  if (on) {
    if (_rooms.soloTokens) _rooms.soloTokens->SetActive(false);
    // Passing through false makes the next line count as a new showing even if the view was
    // already active; setting true alone would change nothing then.
    _historyView->SetActive(false);
    _historyView->SetActive(true);
  } else {
    _historyView->SetActive(false);
  }
}

// ---- Online join ----

void CupsRoomPage::OnJoinRoom(int roomNumber, RoomRenderer* card) {
  // Looked up by number in the current list, so a card whose room has since gone ends in the same
  // popup as a club outside the room's band.
  const BattleRoomDto* room = search_.FindRoom(roomNumber);
  if (!room || !RoomRenderer::InBand(*room, RoomRenderer::ClubPower(_team))) {
    RoomSearch::NotEnoughMediaPopup();
    IsInSearch(false);
    return;
  }
  if (!_team) return;
  // The energy check waits in the callback, so it sees the updated amount. OnJoinRoomAfterEnergy
  // is reached only from here, past the null test, and so uses _team without one.
  _team->UpdateEnergy(GameData::GSConstData().CupEnergyCost(), [this, handle = engine::Handle<CupsRoomPage>(this),
                                                                roomNumber, card] {
    if (handle) OnJoinRoomAfterEnergy(roomNumber, card);
  });
}

void CupsRoomPage::OnJoinRoomAfterEnergy(int roomNumber, RoomRenderer* card) {
  if (!_team->CanBuyForEnergy(GameData::GSConstData().CupEnergyCost())) {
    if (auto* popups = Popups()) {
      if (auto* popup = popups->AddPopup(PopupType::NotEnoughEnergy)) {
        popup->SetTitle("game.main.popup.title.notenoughenergy").HideButtons(true, false);
      }
    }
    IsInSearch(false);
    return;
  }
  // Stays set through the hub wait and the search delay, until OnFindTournament gets its reply or
  // the search is cancelled.
  IsInSearch(true);
  search_.HoldLatestGiveUp();
  search_.AnimateJoinLobby(card, _team);
  // The find request waits for the hub because the answer user_not_connected_to_the_hub makes
  // OnFindTournament reload the game.
  search_.WhenHubConnected([this, roomNumber] {
    search_.ScheduleSearch([this, roomNumber] { OnFindTournament(roomNumber); });
    Requests::GetTimestamp();
  });
}

void CupsRoomPage::OnFindTournament(int roomNumber) {
  if (_rooms.lobbySpinner) _rooms.lobbySpinner->SetActive(true);
  Requests::CupFindTournament(roomNumber, [this, roomNumber, handle = engine::Handle<CupsRoomPage>(this)](const auto& reply) {
    if (!handle) return;
    IsInSearch(false);
    // Success leaves the lobby open; the page moves on when the cup itself arrives.
    if (reply.IsSuccess()) return;
    const std::vector<std::string> codes = RoomSearch::CodesOf(reply);
    if (HasCode(codes, "user_not_connected_to_the_hub")) {
      RoomSearch::ReloadGame();
    } else if (HasCode(codes, "not_enough_media_power")) {
      RoomSearch::NotEnoughMediaPopup();
    } else if (HasCode(codes, "already_queue")) {
      // An already queued user may be in a cup by now, so the current one is asked for. With no
      // cup yet, nothing changes and the lobby goes on waiting.
      CurrentCupRequest(false, [this](const std::shared_ptr<Tournament>& cup) {
        if (cup) WSChatOnBeginTournamentMessage(cup);
      });
    } else if (HasCode(codes, "cup_already_exist")) {
      search_.AnimateLeaveLobby();
      OnGameUnpaused();
    } else {
      // Read before the lobby is left, so the retry has the card whatever leaving does to search_.
      // The retry starts at OnJoinRoom and thus repeats the band and energy checks.
      RoomRenderer* card = search_.SourceCard();
      search_.AnimateLeaveLobby();
      RoomSearch::NetworkErrorAlert(true, [this, roomNumber, card] { OnJoinRoom(roomNumber, card); });
    }
  });
}

// The flag and the search are dropped at once, but the lobby closes only when the server has
// answered, whether or not the cancel succeeded.
void CupsRoomPage::OnCancelSearching() {
  IsInSearch(false);
  search_.StopSearch();
  Requests::CupCancelSearchingTournament([this, handle = engine::Handle<CupsRoomPage>(this)](const auto& reply) {
    if (!handle) return;
    search_.AnimateLeaveLobby();
    if (!reply.IsSuccess() && HasCode(RoomSearch::CodesOf(reply), "user_not_connected_to_the_hub")) {
      RoomSearch::ReloadGame();
    }
  });
}

// ---- Solo and queued solo ----

void CupsRoomPage::OnPlaySoloRoom(int roomNumber, RoomRenderer* card) {
  // Ignores a further click while a request is being prepared or is in flight.
  if (IsInSearch()) return;
  const BattleRoomDto* room = search_.FindRoom(roomNumber);
  if (!room || !RoomRenderer::InBand(*room, RoomRenderer::ClubPower(_team))) {
    RoomSearch::NotEnoughMediaPopup();
    IsInSearch(false);
    return;
  }
  // Both token counts add up: 2 and 3 payed make 5, which covers a cost of 5 but not 6. Missing
  // user data counts as 0.
  int tokens = 0;
  if (_team && _team->TeamData() && _team->TeamData()->TeamInfo().UserInfo()) {
    const auto& view = *_team->TeamData()->TeamInfo().UserInfo();
    tokens = view.CurrentSingleModeTokens + view.CurrentSingleModeTokensPayed;
  }
  // A room with no solo cost set cannot be started solo and is refused like one that costs too
  // much.
  if (!room->SingleTournamentCost || *room->SingleTournamentCost > tokens) {
    RoomSearch::NotEnoughTokensPopup();
    return;
  }
  IsInSearch(true);
  search_.WhenHubConnected([this, roomNumber, card] {
    (void)card;
    OnPlayRoomInternal(roomNumber);
  });
}

void CupsRoomPage::OnPlayRoomInternal(int roomNumber) {
  Requests::GetTimestamp();
  // One request serves both solo starts: a room number without a count plays that room, while
  // OnPlayQueueInternal sends room 0 with a count.
  Requests::CupPlaySingleTournament(roomNumber, std::nullopt,
                                    [this, roomNumber, handle = engine::Handle<CupsRoomPage>(this)](const auto& reply) {
    if (!handle) return;
    IsInSearch(false);
    if (reply.IsSuccess()) return;
    const std::vector<std::string> codes = RoomSearch::CodesOf(reply);
    if (HasCode(codes, "user_not_connected_to_the_hub")) {
      RoomSearch::ReloadGame();
    } else if (HasCode(codes, "not_enough_media_power")) {
      RoomSearch::NotEnoughMediaPopup();
    } else if (HasCode(codes, "cup_already_exist")) {
      OnGameUnpaused();
    } else if (HasCode(codes, "already_queue")) {
      RoomSearch::BreakQueueAlert("battle.solo.wrong_queue2", true, [this] { BreakQueue(); });
    } else {
      search_.AnimateLeaveLobby();
      OnGameUnpaused();
      // The retry passes no card because the solo path does not animate one.
      RoomSearch::NetworkErrorAlert(true, [this, roomNumber] { OnPlaySoloRoom(roomNumber, nullptr); });
    }
  });
}

void CupsRoomPage::OnPlaySoloRoomQueue(int count) {
  IsInSearch(true);
  search_.WhenHubConnected([this, count] { OnPlayQueueInternal(count); });
}

void CupsRoomPage::OnPlayQueueInternal(int count) {
  Requests::GetTimestamp();
  Requests::CupPlaySingleTournament(0, count, [this, count, handle = engine::Handle<CupsRoomPage>(this)](const auto& reply) {
    if (!handle) return;
    IsInSearch(false);
    if (reply.IsSuccess()) {
      // A queued start opens no page here; it is only announced on the bus.
      ZRTools::EventsSystem::EventsManager::Instance().Call("HomePage.UpdateQueue");
      return;
    }
    const std::vector<std::string> codes = RoomSearch::CodesOf(reply);
    if (HasCode(codes, "user_not_connected_to_the_hub")) {
      RoomSearch::ReloadGame();
    } else if (HasCode(codes, "not_enough_media_power")) {
      RoomSearch::NotEnoughMediaPopup();
    } else if (HasCode(codes, "not_enough_coins")) {
      // Tokens are not counted before a queue request, as they are in OnPlaySoloRoom, so a
      // shortage first shows in this answer.
      RoomSearch::NotEnoughTokensPopup();
    } else if (HasCode(codes, "wrong_queue")) {
      RoomSearch::BreakQueueAlert("battle.solo.wrong_queue", false, [this] { BreakQueue(); });
    } else if (HasCode(codes, "cup_already_exist")) {
      OnGameUnpaused();
    } else {
      search_.AnimateLeaveLobby();
      OnGameUnpaused();
      RoomSearch::NetworkErrorAlert(true, [this, count] { OnPlaySoloRoomQueue(count); });
    }
  });
}

void CupsRoomPage::BreakQueue() {
  // The reply touches nothing of the page, so it needs no handle.
  Requests::BreakCupsQueue([](const auto& reply) {
    if (!reply.IsSuccess()) RoomSearch::NetworkErrorAlert(false, {});
  });
}

// ---- Following the cup ----

void CupsRoomPage::CurrentCupRequest(bool background, std::function<void(const std::shared_ptr<Tournament>&)> onCup) {
  Requests::CupCurrentState(
      [handle = engine::Handle<CupsRoomPage>(this), onCup = std::move(onCup)](const auto& reply) {
        // On failure onCup is not called at all. On success it may get a null cup, so a caller has
        // to test for it.
        if (!handle || !reply.IsSuccess()) return;
        onCup(reply.Data);
      },
      background);
}

void CupsRoomPage::OnGameUnpaused() {
  // The refresh runs from several places, the second tick among them; one
  // request at a time is enough, and answers must not overtake each other.
  if (refreshing_) return;
  refreshing_ = true;
  Requests::CupCurrentState(
      [this, handle = engine::Handle<CupsRoomPage>(this)](const auto& reply) {
        if (!handle) return;
        // Cleared ahead of the other early returns; otherwise one failed reply would block every
        // later refresh.
        refreshing_ = false;
        if (!reply.IsSuccess()) return;
        // A successful answer without data means there is no current cup, unlike a failure, which
        // keeps the one held.
        if (!reply.Data) {
          _cup.reset();
          return;
        }
        // A step about to end is not followed: the hub's next message comes first.
        if (!RoomSearch::Followable(StepEnd(*reply.Data))) return;
        _cup = reply.Data;
        const NavigationPageTypes shown = ShownPage();
        if (shown == NavigationPageTypes::CupRooms || shown == NavigationPageTypes::CupPrepare) {
          if (_cup->State != TournamentStateEnum::Preparing) {
            WSChatOnBeginTournamentMessage(_cup);
          } else {
            WSChatOnBeginTournamentPreparingMessage(_cup);
          }
        } else if (NewCupsPage* live = LiveView()) {
          // On any other page the live view takes the data without a page change, so it already
          // holds the cup when the user opens it.
          live->SetData(_cup);
        }
      },
      true);
}

void CupsRoomPage::WSChatOnBeginTournamentMessage(std::shared_ptr<Tournament> cup) {
  if (!cup) return;
  Requests::GetTimestamp();
  _cup = std::move(cup);
  // The cup has come, so the search must no longer time out; OnTikTak would otherwise cancel it
  // when the give-up falls due.
  search_.ClearGiveUp();
  CloseTacticView();
  if (_rooms.tabs) _rooms.tabs->SetActive(true);
  if (_rooms.lobby && _rooms.lobby->activeSelf()) search_.AnimateLeaveLobby();
  const NavigationPageTypes shown = ShownPage();
  // Only a user on one of the two cup pages is taken to the live view. Elsewhere the page stays,
  // though the live view is still given the cup below.
  if (shown == NavigationPageTypes::CupPrepare || shown == NavigationPageTypes::CupRooms) {
    Navigate(NavigationPageTypes::Tournament);
  }
  if (NewCupsPage* live = LiveView()) live->SetData(_cup);
}

void CupsRoomPage::WSChatOnFinishTournamentRoundMessage(std::shared_ptr<Tournament> cup) {
  // Only stores the round's result, with no page change; StepEnd reads it the next time the rooms
  // page is shown. A null message keeps the last cup.
  if (cup) _cup = std::move(cup);
}

void CupsRoomPage::WSChatOnCompleteTournamentMessage(std::shared_ptr<Tournament> cup) {
  if (!cup) return;
  const NavigationPageTypes shown = ShownPage();
  if (shown != NavigationPageTypes::Tournament) {
    // Numbers the completions so that only the latest may show its popup. If two arrive within the
    // delay, the first holds 1 while the counter stands at 2, and it is skipped.
    const int number = ++lastWinLoosePopupNum;
    int index = -1;
    if (cup->Participants) {
      for (std::size_t i = 0; i < cup->Participants->size(); ++i) {
        const auto& id = (*cup->Participants)[i].UserId;
        if (id && Models::SignedInUser::IsMyUserId(*id)) {
          index = static_cast<int>(i);
          break;
        }
      }
    }
    // The position in Participants is taken as the place. Index 2 reports IsWin 0 and Place 3; a
    // user not in the list keeps -1 and reports Place 0.
    const bool won = index == 0;
    engine::Timers::After(
        ResultPopupDelay,
        [this, number, cup, won] {
          // Hidden is read when the delay ends, not when the message came, so a cup hidden in
          // between shows no popup.
          if (number != lastWinLoosePopupNum || cup->Hidden) return;
          ShowResultPopup(cup, won);
        },
        engine::TimeKind::Scaled, gameObject().Id());
    engine::PlatformServices::Analytics().TrackEvent("Cup",
                                                     {{"IsWin", won ? "1" : "0"}, {"Place", std::to_string(index + 1)}});
  }
  if (shown == NavigationPageTypes::CupPrepare) Navigate(NavigationPageTypes::CupRooms);
  if (_cup) {
    // Marked before it is let go because others may share the object, such as the live view given
    // this pointer through SetData; they then see it as completed.
    _cup->State = TournamentStateEnum::Completed;
    _cup.reset();
  }
}

void CupsRoomPage::ShowResultPopup(std::shared_ptr<Tournament> cup, bool won) {
  auto* popups = Popups();
  // The yes button removes the popup (it closes on apply) and opens the cup in the history.
  Popups::IPopup* popup = popups ? popups->AddPopup(PopupType::TournamentWonNotificationPopup) : nullptr;
  if (!popup) return;
  popup->SetHolderVisibility("Win", won)
      .SetHolderVisibility("Lose", !won)
      .SetText(won ? "game.main.tournament.reward.winner" : "game.main.tournament.reward.loose");
  popup->SetCallbacks([this, handle = engine::Handle<CupsRoomPage>(this), cup] {
    if (!handle) return;
    if (ShownPage() != NavigationPageTypes::CupRooms) Navigate(NavigationPageTypes::CupRooms);
    // The steps are spread over frames so that each finds the last one done: first the page
    // change, then the tab, which opens the history view, and a frame later the event that names
    // the cup to show there.
    engine::Timers::NextFrame(1, [this] {
      if (_historyTab) _historyTab->isOn(true);
    }, engine::FramePoint::DelayedCalls, gameObject().Id());
    engine::Timers::NextFrame(2, [cup] {
      ZRTools::EventsSystem::EventsManager::Instance().Call(NewCupsPage::ShowCupHistoryEndEvent, cup);
    }, engine::FramePoint::DelayedCalls, gameObject().Id());
  });
}

void CupsRoomPage::WSChatOnDisconnected() {
  // activeInHierarchy is also false when a parent is inactive, so a disconnect cancels nothing
  // unless the lobby is really on show.
  if (_rooms.lobby && _rooms.lobby->activeInHierarchy()) OnCancelSearching();
}

void CupsRoomPage::OnTikTak() {
  // Comes before the cup test because a running search usually has no cup yet, and the return
  // below would skip it.
  if (search_.GiveUpDue()) OnCancelSearching();
  if (!_cup || _cup->State != TournamentStateEnum::Preparing) return;
  // With 0 seconds left the label is still updated; from -1 on, each tick asks the server again
  // until the cup leaves Preparing. The refreshing_ guard keeps these requests from piling up.
  if (GameTimer::TimeLeftSeconds(_cup->StartTime) < 0) {
    OnGameUnpaused();
    return;
  }
  UpdateReadyLabel();
}

}  // namespace Tamvire::Game::Views::Pages

/*
 * Turns room picks, hub messages and page changes into one held match, _match, and moves the
 * player to the page that fits its state. A join passes the room check, the energy check and the
 * hub connection before a delayed search request is sent. A successful search or solo reply opens
 * no page by itself; the match arrives through the two WSChat begin handlers. Start, a resume and
 * a return to the page instead ask the server for the current match and feed it into the same
 * handlers through Reenter. Awake has to run first, since it binds search_ and the event handlers
 * the rest relies on.
 */
#include "matches/pages/PvpRoomPage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/text/TextCase.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/util/Random.h"
#include "matches/pages/MatchPreparePage.h"
#include "matches/pages/MatchStyle.h"
#include "matches/pages/PvpMatchPage.h"
#include "matches/renderers/RoomRenderer.h"
#include "net/realtime/hub/WSChat.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/session/GameData.h"
#include "shell/controllers/IGameRoot.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/MatchRoomSearch.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "game/team/EPSController.h"
#include "game/team/TeamController.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Requests = Assets::Scripts::Network::KVServerRequests;
using Renderers::RoomRenderer;
using Style = MatchStyle;
using JQW::Application::Managers::DTOs::Battles::MatchState;

// Holds the page of the current scene, set in Awake and emptied in OnDestroy. A function-local
// static is built on first use, so it does not depend on the start-up order of other globals.
engine::Handle<PvpRoomPage>& InstanceHandle() {
  static engine::Handle<PvpRoomPage> instance;
  return instance;
}

bool HasCode(const std::vector<std::string>& codes, std::string_view code) { return RoomSearch::HasCode(codes, code); }

template <typename Reply>
std::vector<std::string> CodesOf(const Reply& reply) {
  return RoomSearch::CodesOf(reply);
}

Popups::PopupsManager* Popups() { return Popups::PopupsManager::Instance(); }

void ReloadGame() { RoomSearch::ReloadGame(); }

// A bus handler owned by the page: skipped once the page is destroyed, so a
// page of an earlier scene (a reload) never handles an event again.
template <typename... T, typename F>
void Listen(engine::ObjectId owner, std::string_view key, F&& handler) {
  ZRTools::EventsSystem::EventsManager::Instance().Add(
      key, ZRTools::EventsSystem::EventsManager::Handler(engine::Delegate<void(T...)>(owner, std::forward<F>(handler))));
}

}  // namespace

PvpRoomPage* PvpRoomPage::Instance() { return InstanceHandle().Get(); }

bool PvpRoomPage::IsInSearch() { return Popups::MatchRoomSearch::Active(); }

// The flag lives in MatchRoomSearch and not in a page, so it can be read and set without an
// instance and is not reset when a page is replaced.
void PvpRoomPage::IsInSearch(bool value) { Popups::MatchRoomSearch::Active(value); }

// The instance handle is set first and search_ is bound before Subscribe, so an event that arrives
// right after subscribing finds both in place.
void PvpRoomPage::Awake() {
  InstanceHandle() = engine::Handle<PvpRoomPage>(this);
  // Without a game root both controllers stay null, which is why later code tests _team and
  // _epsController before calling them.
  if (Controllers::IGameRoot* root = GameRoot::Instance()) {
    _team = root->GetController<Controllers::TeamController>();
    _epsController = root->GetController<Controllers::EPSController>();
  }
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->AddPageChangeHandler(this);
  // Registered under MatchPrepare although this page belongs to Matches, because the preparation
  // screen is what this page answers for. OnDestroy clears it with the same page type and pointer.
  EchelonsFieldHost::SetRoom(NavigationPageTypes::MatchPrepare, this);
  search_.Bind(*this, _rooms, false);
  Subscribe();
  // Empties the container of whatever the scene placed there, so that the cards in it come from
  // FillRooms.
  if (_rooms.roomsContainer) {
    for (engine::GameObject* child : _rooms.roomsContainer->gameObject().Children()) engine::Destroy(child);
  }
  if (_lobbyCancel) _lobbyCancel->onClick().AddListener([this] { OnCancelSearching(); });
  if (_rooms.onlineTab) _rooms.onlineTab->onValueChanged().AddListener([this](bool on) { SwitchToOnline(on); });
  if (_rooms.soloTab) _rooms.soloTab->onValueChanged().AddListener([this](bool on) { SwitchToSolo(on); });
}

// Two lifetimes meet here. Bus handlers are tied to the page's Id and need no removal, while the
// hub and timer delegates are taken off by hand in OnDestroy. A new hub or timer handler added
// here needs its matching Remove there.
void PvpRoomPage::Subscribe() {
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
  Listen<>(Id(), "gameUnpaused", [this] { OnGameUnpaused(); });
  Listen<std::shared_ptr<CompleteMatchResultModel>>(
      Id(), "MatchBattleController.matchYouWinnerEvent1arg",
      [this](const std::shared_ptr<CompleteMatchResultModel>& result) { OnMatchWinHandler(result); });
  Listen<std::shared_ptr<CompleteMatchResultModel>>(
      Id(), "MatchBattleController.matchYouLooseEvent",
      [this](const std::shared_ptr<CompleteMatchResultModel>& result) { OnMatchLooseHandler(result); });
  WSChat& hub = WSChat::Instance();
  hub.OnBeginMatchPreparingMessage.Add(engine::MakeDelegate(this, &PvpRoomPage::WSChatOnBeginMatchPreparingMessage));
  hub.OnBeginMatchMessage.Add(engine::MakeDelegate(this, &PvpRoomPage::WSChatOnBeginMatchMessage));
  hub.OnDisconnected.Add(engine::MakeDelegate(this, &PvpRoomPage::WSChatOnOnDisconnected));
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &PvpRoomPage::OnTikTak));
}

// The preparation screen is bound before the server is asked, so that a reply carrying a preparing
// match finds prepare_ already set.
void PvpRoomPage::Start() {
  BindPrepare();
  CheckCurrentMatch(true);
}

// A set prepare_ marks the binding as done, so repeated calls do not add the click listeners
// twice. When no screen is found the pointer stays null and the next call searches again.
void PvpRoomPage::BindPrepare() {
  if (prepare_) return;
  prepare_ = engine::GameObject::FindObjectOfType<MatchPreparePage>(true);
  if (prepare_) {
    if (prepare_->_prepareReady) prepare_->_prepareReady->onClick().AddListener([this] { OnReadyClicked(); });
    if (prepare_->_prepareTacticButton) {
      prepare_->_prepareTacticButton->onClick().AddListener([this] { ShowTacticView(); });
    }
    if (prepare_->_closeTacticButton) prepare_->_closeTacticButton->onClick().AddListener([this] { CloseTacticView(); });
    ShowPreparationWaiting();
  }
}

// Each Remove builds its delegate from the same object and method as the Add in Subscribe, which
// is how the entry is matched.
void PvpRoomPage::OnDestroy() {
  WSChat& hub = WSChat::Instance();
  hub.OnBeginMatchPreparingMessage.Remove(
      engine::MakeDelegate(this, &PvpRoomPage::WSChatOnBeginMatchPreparingMessage));
  hub.OnBeginMatchMessage.Remove(engine::MakeDelegate(this, &PvpRoomPage::WSChatOnBeginMatchMessage));
  hub.OnDisconnected.Remove(engine::MakeDelegate(this, &PvpRoomPage::WSChatOnOnDisconnected));
  GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &PvpRoomPage::OnTikTak));
  search_.Release();
  EchelonsFieldHost::ClearRoom(NavigationPageTypes::MatchPrepare, this);
  // Cleared only while it still points here: if a newer page has already run Awake, its entry must
  // survive the end of this one.
  if (InstanceHandle().Get() == this) InstanceHandle() = {};
}

NavigationPageTypes PvpRoomPage::ShownPage() const {
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  return navigator ? navigator->SelectedPage() : NavigationPageTypes::None;
}

// Leaving Matches hides the overlays and ends an open swap, but keeps _match. Coming back uses
// that held match first and turns to the server and the room list only when it is no longer worth
// entering.
void PvpRoomPage::OnPageChanged(NavigationPageTypes selected, NavigationPageTypes) {
  if (selected != NavigationPageTypes::Matches) {
    if (_rooms.mainCloseOverlay && _rooms.mainCloseOverlay->activeSelf()) _rooms.mainCloseOverlay->SetActive(false);
    if (_mainCloseOverlayDark && _mainCloseOverlayDark->activeSelf()) _mainCloseOverlayDark->SetActive(false);
    if (_isCastling) OnHideCastlingView();
    return;
  }
  if (_rooms.roomsBlock) _rooms.roomsBlock->SetActive(true);
  if (_match) {
    // The last second counts as over: with 2 seconds left a match in progress is re-entered, with
    // 1 it is dropped below and the room list is loaded. A preparing match is re-entered without
    // looking at its end time.
    const bool running = _match->State == MatchState::InProgress && GameTimer::TimeLeftSeconds(_match->EndBattleTime) > 1;
    if (running || _match->State == MatchState::Preparing) {
      HoldAndReenter(_match);
      return;
    }
    _match.reset();
  }
  // The held match is gone at this point, but the server may still know a running one; its reply
  // then hides the rooms block again through HoldAndReenter.
  CheckCurrentMatch(true);
  search_.PlayAnim();
  LoadRooms();
}

void PvpRoomPage::LoadRooms() {
  // With cards already on screen the list is refreshed in the background; the first load, with
  // nothing to show yet, is not.
  const bool background = !search_.Cards().empty();
  Requests::PvpGetRoomsList(
      [handle = engine::Handle<PvpRoomPage>(this)](const auto& reply) {
        // A failed or empty reply leaves the present cards as they are.
        if (!handle || !reply.IsSuccess() || !reply.Data) return;
        handle->search_.FillRooms(*reply.Data, handle->_team);
      },
      background);
}

void PvpRoomPage::SwitchToOnline(bool on) { search_.SwitchToOnline(on); }

void PvpRoomPage::SwitchToSolo(bool on) { search_.SwitchToSolo(on); }

// The first button sends the request that breaks the queue, the second has no callback. A failed
// request shows the network alert without a retry action.
void PvpRoomPage::BreakQueueAlert(std::string_view titleKey, bool upperCase) {
  auto* popups = Popups();
  auto* popup = popups ? popups->AddPopup(PopupType::AlertPopup) : nullptr;
  if (!popup) return;
  popup->SetTitle(titleKey)
      .SetButtonLabels("battle.solo.break_queue", "game.common.closebutton", upperCase)
      .SetCallbacks([] {
        Requests::BreakMatchesQueue([](const auto& reply) {
          if (!reply.IsSuccess()) RoomSearch::NetworkErrorAlert(false, {});
        });
      });
}

// The room is looked up again by number, because the list may have been refilled since the card
// was drawn. A room that is no longer listed gets the same popup as one outside the club's power
// band.
void PvpRoomPage::OnJoinRoom(int roomNumber, RoomRenderer* card) {
  const BattleRoomDto* room = search_.FindRoom(roomNumber);
  if (!room || !RoomRenderer::InBand(*room, RoomRenderer::ClubPower(_team))) {
    RoomSearch::NotEnoughMediaPopup();
    return;
  }
  if (!_team) return;
  // Energy is brought up to date before the cost is compared, so the check in
  // OnJoinRoomAfterEnergy does not rest on an old amount.
  _team->UpdateEnergy(GameData::GSConstData().PvpMatchEnergyCost(), [this, roomNumber, card] {
    OnJoinRoomAfterEnergy(roomNumber, card);
  });
}

// Relies on OnJoinRoom having returned early for a null _team; it is used here without a test.
void PvpRoomPage::OnJoinRoomAfterEnergy(int roomNumber, RoomRenderer* card) {
  if (!_team->CanBuyForEnergy(GameData::GSConstData().PvpMatchEnergyCost())) {
    if (auto* popups = Popups()) popups->AddPopup(PopupType::NotEnoughEnergy);
    return;
  }
  IsInSearch(true);
  // Until the hub is up the search's own deadline is unknown, so the latest
  // one it can have holds: a hub that never returns still ends the search.
  search_.HoldLatestGiveUp();
  search_.AnimateJoinLobby(card, _team);
  search_.WhenHubConnected([this, roomNumber] { OnJoinRoomInternal(roomNumber); });
}

// The request goes out from the scheduled callback and not at once, which leaves the player time
// to cancel in the lobby.
void PvpRoomPage::OnJoinRoomInternal(int roomNumber) {
  search_.ScheduleSearch([this, roomNumber] { OnFindRivals(roomNumber); });
  Requests::GetTimestamp();
}

// Runs when the scheduled delay ends. Success needs no further step, as the lobby stays up until a
// hub message brings the match. The error codes are tested in order and the first hit decides: a
// reply with both "not_enough_media_power" and "already_queue" shows just the media popup.
void PvpRoomPage::OnFindRivals(int roomNumber) {
  if (_rooms.lobbySpinner) _rooms.lobbySpinner->SetActive(true);
  Requests::PvpFindMatch(roomNumber, [this, roomNumber, handle = engine::Handle<PvpRoomPage>(this)](const auto& reply) {
    if (!handle) return;
    IsInSearch(false);
    if (reply.IsSuccess()) return;
    const std::vector<std::string> codes = CodesOf(reply);
    if (HasCode(codes, "user_not_connected_to_the_hub")) {
      ReloadGame();
    } else if (HasCode(codes, "not_enough_media_power")) {
      RoomSearch::NotEnoughMediaPopup();
    } else if (HasCode(codes, "already_queue")) {
      // The running match (preparing or not) goes straight to the match begin.
      CheckCurrentMatch(false, [this](const std::shared_ptr<Match>& match) { WSChatOnBeginMatchMessage(match); });
    } else if (HasCode(codes, "match_already_exist")) {
      // The match is held but not entered, and may be null if the server reports none. A later
      // return to the Matches page picks it up in OnPageChanged.
      CheckCurrentMatch(false, [this](const std::shared_ptr<Match>& match) { _match = match; });
      search_.AnimateLeaveLobby();
    } else {
      // The card is read before the lobby is left, so the retry does not depend on what leaving
      // does to the search's state.
      RoomRenderer* card = search_.SourceCard();
      search_.AnimateLeaveLobby();
      RoomSearch::NetworkErrorAlert(true, [this, roomNumber, card] { OnJoinRoom(roomNumber, card); });
    }
  });
}

// The flag and the local search are stopped before the server is told, so the player's choice
// holds while the request is under way. The lobby closes on any reply, a failed one included.
void PvpRoomPage::OnCancelSearching() {
  IsInSearch(false);
  search_.StopSearch();
  Requests::PvpCancelSearchingMatch([this, handle = engine::Handle<PvpRoomPage>(this)](const auto& reply) {
    if (!handle) return;
    search_.AnimateLeaveLobby();
    if (!reply.IsSuccess() && HasCode(CodesOf(reply), "user_not_connected_to_the_hub")) ReloadGame();
  });
}

// The card plays no part in solo play, so the retry in OnPlayRoomInternal can pass a null one.
void PvpRoomPage::OnPlaySoloRoom(int roomNumber, RoomRenderer* card) {
  (void)card;
  const BattleRoomDto* room = search_.FindRoom(roomNumber);
  if (!room || !RoomRenderer::InBand(*room, RoomRenderer::ClubPower(_team))) {
    RoomSearch::NotEnoughMediaPopup();
    return;
  }
  // Free and paid tokens are added up: 2 free and 1 paid cover a cost of 3 but not of 4. Missing
  // team or user data counts as no tokens.
  int tokens = 0;
  if (_team && _team->TeamData() && _team->TeamData()->TeamInfo().UserInfo()) {
    const auto& view = *_team->TeamData()->TeamInfo().UserInfo();
    tokens = view.CurrentSingleModeTokens + view.CurrentSingleModeTokensPayed;
  }
  // A room without a solo cost is refused here whatever the balance, while a cost of 0 passes even
  // with no tokens.
  if (room->SingleMatchCost && tokens >= *room->SingleMatchCost) {
    search_.WhenHubConnected([this, roomNumber] { OnPlayRoomInternal(roomNumber); });
    return;
  }
  RoomSearch::NotEnoughTokensPopup();
}

// Plays one match in the given room, so the count is left empty; OnPlaySoloRoomQueue does the
// reverse with room 0 and a count.
void PvpRoomPage::OnPlayRoomInternal(int roomNumber) {
  Requests::GetTimestamp();
  Requests::PvpSinglePlayMatch(roomNumber, std::nullopt,
                               [this, roomNumber, handle = engine::Handle<PvpRoomPage>(this)](const auto& reply) {
    if (!handle) return;
    IsInSearch(false);
    if (reply.IsSuccess()) return;
    const std::vector<std::string> codes = CodesOf(reply);
    if (HasCode(codes, "user_not_connected_to_the_hub")) {
      ReloadGame();
    } else if (HasCode(codes, "not_enough_media_power")) {
      RoomSearch::NotEnoughMediaPopup();
    } else if (HasCode(codes, "match_already_exist")) {
      // Unlike the online search, which just holds the match, solo play enters the existing one
      // straight away.
      CheckCurrentMatch(false, [this](const std::shared_ptr<Match>& match) {
        if (!match) return;
        _match = match;
        Reenter();
      });
    } else if (HasCode(codes, "already_queue")) {
      BreakQueueAlert("battle.solo.wrong_queue2", true);
    } else {
      CheckCurrentMatch(true);
      RoomSearch::NetworkErrorAlert(true, [this, roomNumber] { OnPlaySoloRoom(roomNumber, nullptr); });
    }
  });
}

// The same request as for a single solo match, with its own error codes for coins and queue. No
// tokens are checked beforehand; a shortage shows up as "not_enough_coins". Success tells the home
// page to update its queue display.
void PvpRoomPage::OnPlaySoloRoomQueue(int count) {
  search_.WhenHubConnected([this, count] {
    Requests::GetTimestamp();
    Requests::PvpSinglePlayMatch(0, count, [this, count, handle = engine::Handle<PvpRoomPage>(this)](const auto& reply) {
      if (!handle) return;
      IsInSearch(false);
      if (reply.IsSuccess()) {
        ZRTools::EventsSystem::EventsManager::Instance().Call("HomePage.UpdateQueue");
        return;
      }
      const std::vector<std::string> codes = CodesOf(reply);
      if (HasCode(codes, "user_not_connected_to_the_hub")) {
        ReloadGame();
      } else if (HasCode(codes, "not_enough_media_power")) {
        RoomSearch::NotEnoughMediaPopup();
      } else if (HasCode(codes, "not_enough_coins")) {
        RoomSearch::NotEnoughTokensPopup();
      } else if (HasCode(codes, "wrong_queue")) {
        BreakQueueAlert("battle.solo.wrong_queue", false);
      } else if (HasCode(codes, "match_already_exist")) {
        CheckCurrentMatch(false, [this](const std::shared_ptr<Match>& match) { _match = match; });
      } else {
        CheckCurrentMatch(true);
        RoomSearch::NetworkErrorAlert(true, [this, count] { OnPlaySoloRoomQueue(count); });
      }
    });
  });
}

// Works in two ways. With onMatch the caller decides what to do with the answer, and must cope
// with a null match. Without it a match that can still be followed is held and entered. A failed
// request calls nothing, so callers cannot count on onMatch to finish a step.
void PvpRoomPage::CheckCurrentMatch(bool background, std::function<void(const std::shared_ptr<Match>&)> onMatch) {
  Requests::PvpCurrentState(
      [this, handle = engine::Handle<PvpRoomPage>(this), onMatch = std::move(onMatch)](const auto& reply) {
        if (!handle || !reply.IsSuccess()) return;
        // The error steps take the answer as it is, no match included.
        if (onMatch) {
          onMatch(reply.Data);
          return;
        }
        if (!reply.Data) return;
        // A match about to end (or without an end: 0 counts as past) is not
        // re-entered, whatever its state.
        if (!RoomSearch::Followable(reply.Data->EndBattleTime)) return;
        HoldAndReenter(reply.Data);
      },
      background);
}

void PvpRoomPage::OnGameUnpausedInner() { CheckCurrentMatch(true); }

void PvpRoomPage::OnGameUnpaused() { OnGameUnpausedInner(); }

// Reentry waits one frame because OnPageChanged calls this from inside a page change, and Reenter
// may itself ask the navigator for another page. The timer is tied to this object's Id.
void PvpRoomPage::HoldAndReenter(std::shared_ptr<Match> match) {
  _match = std::move(match);
  if (_rooms.roomsBlock) _rooms.roomsBlock->SetActive(false);
  engine::Timers::NextFrame(1, [this] { Reenter(); }, engine::FramePoint::DelayedCalls, gameObject().Id());
}

// Tests _match again, since it can be replaced or reset during the frame of waiting. Every state
// other than Preparing goes to the match handler.
void PvpRoomPage::Reenter() {
  if (!_match) return;
  if (_match->State == MatchState::Preparing) {
    WSChatOnBeginMatchPreparingMessage(_match);
  } else {
    WSChatOnBeginMatchMessage(_match);
  }
}

// Takes the pointer by value because Reenter passes _match itself: the copy keeps the match alive
// while _match is assigned.
void PvpRoomPage::WSChatOnBeginMatchPreparingMessage(std::shared_ptr<Match> match) {
  if (!match) return;
  // Has to come before ClearGiveUp, because a set give-up time is the sign that a search led here.
  // Only then is the temporary tactic taken from the team's own; on a re-entry without a search
  // the player's earlier choice in _tactic is kept.
  if (search_.GiveUpTime() && _epsController) _tactic = _epsController->Tactic.Id;
  search_.ClearGiveUp();
  _match = std::move(match);
  if (_rooms.mainCloseOverlay) _rooms.mainCloseOverlay->SetActive(false);
  if (_mainCloseOverlayDark) _mainCloseOverlayDark->SetActive(false);
  if (_rooms.lobby) _rooms.lobby->SetActive(false);
  search_.StopSpinner();
  if (_rooms.tabs) _rooms.tabs->SetActive(true);
  // The player is moved only from the Matches page. On another page the preparation is still set
  // up below, without pulling the player away.
  if (ShownPage() == NavigationPageTypes::Matches) {
    if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(NavigationPageTypes::MatchPrepare);
  }
  EnterPreparation();
}

// The match is stored before the page is looked at, so a player who is elsewhere is not
// interrupted, yet OnPageChanged can enter the match on the next visit to Matches.
void PvpRoomPage::WSChatOnBeginMatchMessage(std::shared_ptr<Match> match) {
  if (!match) return;
  _match = std::move(match);
  search_.ClearGiveUp();
  CloseTacticView();
  if (_rooms.tabs) _rooms.tabs->SetActive(true);
  const NavigationPageTypes shown = ShownPage();
  if (shown != NavigationPageTypes::Matches && shown != NavigationPageTypes::MatchPrepare) return;
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  if (!navigator) return;
  navigator->GotoPage(NavigationPageTypes::Match);
  auto* page = engine::GameObject::FindObjectOfType<PvpMatchPage>(true);
  if (!page) return;
  // The first participant is taken as the attacker. If nobody is signed in, or that entry has no
  // user id, the comparison yields false.
  const std::optional<engine::Guid> me = PvpMatchPage::SignedInUserId();
  // A null list (JSON null) reads as no participants: nobody attacks as this club.
  const bool isMeAttacker = _match->Players && !_match->Players->empty() && _match->Players->front() &&
                            _match->Players->front()->UserId && me && *_match->Players->front()->UserId == *me;
  // The match page receives its own Match object, so replacing or resetting _match here does not
  // touch what it shows.
  page->SetMatchData(std::make_shared<Match>(*_match), isMeAttacker, false, {});
}

// A visible lobby stands for a running search, which cannot get its match without the hub, so it
// is cancelled. With the lobby hidden the disconnect is ignored here.
void PvpRoomPage::WSChatOnOnDisconnected() {
  if (_rooms.lobby && _rooms.lobby->activeInHierarchy()) OnCancelSearching();
}

}  // namespace Tamvire::Game::Views::Pages

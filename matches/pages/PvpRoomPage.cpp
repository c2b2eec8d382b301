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

engine::Handle<PvpRoomPage>& InstanceHandle() {
  static engine::Handle<PvpRoomPage> instance;
  return instance;
}

bool HasCode(const std::vector<std::string>& codes, std::string_view code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The error codes of a failed reply: the strings of every list of its error
// map, whatever the key, since the rooms' answers may file a code under any.
template <typename Reply>
std::vector<std::string> CodesOf(const Reply& reply) {
  std::vector<std::string> codes;
  for (const auto& [key, list] : reply.ErrorMessages()) codes.insert(codes.end(), list.begin(), list.end());
  return codes;
}

Popups::PopupsManager* Popups() { return Popups::PopupsManager::Instance(); }

void ReloadGame() { GameRoot::ReloadGame(false); }

bool HubConnected() { return WSChat::State() == Network::Hub::HubConnectionState::Connected; }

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

void PvpRoomPage::IsInSearch(bool value) { Popups::MatchRoomSearch::Active(value); }

void PvpRoomPage::Awake() {
  InstanceHandle() = engine::Handle<PvpRoomPage>(this);
  if (Controllers::IGameRoot* root = GameRoot::Instance()) {
    _team = root->GetController<Controllers::TeamController>();
    _epsController = root->GetController<Controllers::EPSController>();
  }
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->AddPageChangeHandler(this);
  EchelonsFieldHost::SetRoom(NavigationPageTypes::MatchPrepare, this);
  Subscribe();
  if (_roomsContainer) {
    for (engine::GameObject* child : _roomsContainer->gameObject().Children()) engine::Destroy(child);
  }
  if (_lobbyCancel) _lobbyCancel->onClick().AddListener([this] { OnCancelSearching(); });
  if (_onlineTab) _onlineTab->onValueChanged().AddListener([this](bool on) { SwitchToOnline(on); });
  if (_soloTab) _soloTab->onValueChanged().AddListener([this](bool on) { SwitchToSolo(on); });
}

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

void PvpRoomPage::Start() {
  prepare_ = engine::GameObject::FindObjectOfType<MatchPreparePage>(true);
  if (prepare_) {
    if (prepare_->_prepareReady) prepare_->_prepareReady->onClick().AddListener([this] { OnReadyClicked(); });
    if (prepare_->_prepareTacticButton) {
      prepare_->_prepareTacticButton->onClick().AddListener([this] { ShowTacticView(); });
    }
    if (prepare_->_closeTacticButton) prepare_->_closeTacticButton->onClick().AddListener([this] { CloseTacticView(); });
  }
  CheckCurrentMatch(true);
}

void PvpRoomPage::OnDestroy() {
  WSChat& hub = WSChat::Instance();
  hub.OnBeginMatchPreparingMessage.Remove(
      engine::MakeDelegate(this, &PvpRoomPage::WSChatOnBeginMatchPreparingMessage));
  hub.OnBeginMatchMessage.Remove(engine::MakeDelegate(this, &PvpRoomPage::WSChatOnBeginMatchMessage));
  hub.OnDisconnected.Remove(engine::MakeDelegate(this, &PvpRoomPage::WSChatOnOnDisconnected));
  GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &PvpRoomPage::OnTikTak));
  _delayJoinTween.Cancel();
  hubWait_.Cancel();
  EchelonsFieldHost::ClearRoom(NavigationPageTypes::MatchPrepare, this);
  if (InstanceHandle().Get() == this) InstanceHandle() = {};
}

NavigationPageTypes PvpRoomPage::ShownPage() const {
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  return navigator ? navigator->SelectedPage() : NavigationPageTypes::None;
}

void PvpRoomPage::OnPageChanged(NavigationPageTypes selected, NavigationPageTypes) {
  if (selected != NavigationPageTypes::Matches) {
    if (_mainCloseOverlay && _mainCloseOverlay->activeSelf()) _mainCloseOverlay->SetActive(false);
    if (_mainCloseOverlayDark && _mainCloseOverlayDark->activeSelf()) _mainCloseOverlayDark->SetActive(false);
    if (_isCastling) OnHideCastlingView();
    return;
  }
  if (_roomsBlock) _roomsBlock->SetActive(true);
  if (_match) {
    const bool running = _match->State == MatchState::InProgress && GameTimer::TimeLeftSeconds(_match->EndBattleTime) > 1;
    if (running || _match->State == MatchState::Preparing) {
      HoldAndReenter(_match);
      return;
    }
    _match.reset();
  }
  CheckCurrentMatch(true);
  PlayAnim();
  LoadRooms();
}

void PvpRoomPage::LoadRooms() {
  const bool background = !_rooms.empty();
  Requests::PvpGetRoomsList(
      [handle = engine::Handle<PvpRoomPage>(this)](const auto& reply) {
        if (!handle || !reply.IsSuccess() || !reply.Data) return;
        handle->FillRooms(*reply.Data);
      },
      background);
}

void PvpRoomPage::FillRooms(const std::vector<BattleRoomDto>& rooms) {
  _roomDtos = rooms;
  const bool first = _roomsAnim.empty();
  if (_rooms.empty() && _roomsContainer) {
    for (engine::GameObject* child : _roomsContainer->gameObject().Children()) engine::Destroy(child);
    _roomsAnim.clear();
  }
  const bool reuse = _rooms.size() == rooms.size();
  if (!reuse) {
    for (RoomRenderer* card : _rooms) engine::Destroy(&card->gameObject());
    _rooms.clear();
    _roomsAnim.clear();
  }
  int position = 0;
  for (int i = static_cast<int>(rooms.size()) - 1; i >= 0; --i, ++position) {
    RoomRenderer* card = nullptr;
    if (reuse) {
      card = _rooms[static_cast<std::size_t>(i)];
      card->gameObject().SetAsLastSibling();
    } else if (_roomsContainer) {
      engine::GameObject* copy = engine::Instantiate(_roomTemplate, &_roomsContainer->gameObject()).Get();
      card = copy ? copy->GetComponent<RoomRenderer>() : nullptr;
      if (!card) continue;
      _rooms.insert(_rooms.begin(), card);
      _roomsAnim.insert(_roomsAnim.begin(), nullptr);
    }
    if (!card) continue;
    card->SetData(rooms[static_cast<std::size_t>(i)], false, _team);
    if (first) {
      card->gameObject().localScale({0, 0, 1});
      engine::TweenPtr appear = engine::TweenScale(&card->gameObject(), {1, 1, 1}, Style::RoomAppearSeconds);
      appear->SetDelay(Style::RoomAppearStagger * static_cast<float>(position));
    }
  }
  if (_onlineTab && _onlineTab->isOn()) {
    SwitchToOnline(true);
  } else if (_soloTab && _soloTab->isOn()) {
    SwitchToSolo(true);
  } else if (_onlineTab) {
    _onlineTab->isOn(true);
    SwitchToOnline(true);
  }
  engine::Timers::After(0.2f, [this] { ScrollToAvailable(); }, engine::TimeKind::Scaled, gameObject().Id());
}

void PvpRoomPage::ScrollToAvailable() {
  std::optional<int> smallestMax;
  for (const BattleRoomDto& room : _roomDtos) {
    if (room.MaxMediaPower) smallestMax = std::min(smallestMax.value_or(*room.MaxMediaPower), *room.MaxMediaPower);
  }
  if (smallestMax && RoomRenderer::ClubPower(_team) < *smallestMax) return;
  if (!_roomsScroll || !_roomsContainer) return;
  for (engine::GameObject* child : _roomsContainer->gameObject().Children()) {
    auto* card = child->GetComponent<RoomRenderer>();
    if (!card || !card->IsAvailableVal()) continue;
    auto* view = engine::RectTransform::Of(&_roomsScroll->gameObject());
    auto* content = _roomsContainer;
    const float overflow = content->rect().height - view->rect().height;
    if (overflow <= 0) return;
    const float centre = -engine::RectTransform::Of(child)->anchoredPosition().y;
    const float target = std::clamp(centre - view->rect().height / 2, 0.0f, overflow);
    _roomsScroll->verticalNormalizedPosition(1 - target / overflow);
    return;
  }
}

void PvpRoomPage::PlayAnim() {
  for (std::size_t i = 0; i < _rooms.size(); ++i) {
    engine::GameObject& card = _rooms[i]->gameObject();
    card.localScale({0, 0, 1});
    engine::TweenScale(&card, {1, 1, 1}, Style::RoomAppearSeconds)->SetDelay(Style::RoomAppearStagger * static_cast<float>(i));
  }
}

void PvpRoomPage::SwitchToOnline(bool on) {
  if (!on || _rooms.empty()) return;
  for (RoomRenderer* card : _rooms) card->SwitchToOnline();
  if (_soloTokens) _soloTokens->SetActive(false);
  if (auto* list = _roomsScroll ? engine::RectTransform::Of(&_roomsScroll->gameObject()) : nullptr) {
    list->anchoredPosition({0, 0});
    list->sizeDelta({list->sizeDelta().x, 0});
  }
  PlayAnim();
}

void PvpRoomPage::SwitchToSolo(bool on) {
  if (!on || _rooms.empty()) return;
  for (RoomRenderer* card : _rooms) card->SwitchToSolo();
  if (_soloTokens) _soloTokens->SetActive(true);
  if (auto* list = _roomsScroll ? engine::RectTransform::Of(&_roomsScroll->gameObject()) : nullptr) {
    list->anchoredPosition({0, -Style::SoloListShift});
    list->sizeDelta({list->sizeDelta().x, -Style::SoloListShift});
  }
  PlayAnim();
}

void PvpRoomPage::AnimateJoinLobby(RoomRenderer* card) {
  _srcRoomRenderer = card;
  if (_lobbyRenderer && card) {
    _lobbyRenderer->SetData(card->Data(), false, _team);
    auto* lobby = engine::RectTransform::Of(&_lobbyRenderer->gameObject());
    auto* source = engine::RectTransform::Of(&card->gameObject());
    lobby->pivot({0.5f, 1});
    lobby->sizeDelta(source->rect().size());
    lobby->gameObject().position(source->gameObject().position());
    if (_lobbyReference) {
      engine::TweenSizeDelta(lobby, {lobby->sizeDelta().x, _lobbyReference->rect().height}, 0.5f);
      engine::TweenMoveY(&lobby->gameObject(), _lobbyReference->gameObject().position().y, 0.4f);
    }
  }
  if (_roomsBlock) _roomsBlock->SetActive(false);
  if (_tabs) _tabs->SetActive(false);
  if (_lobby) _lobby->SetActive(true);
  if (_mainCloseOverlay) _mainCloseOverlay->SetActive(true);
  if (_lobbySpinner) {
    if (spinner_) spinner_->Kill();
    spinner_ = engine::TweenShakeRotation(_lobbySpinner, 3, {0, 0, 90}, 2, 20);
    spinner_->SetLoops(-1, engine::LoopType::Yoyo);
  }
}

void PvpRoomPage::StopSpinner() {
  if (spinner_) spinner_->Kill();
  spinner_ = nullptr;
}

void PvpRoomPage::AnimateLeaveLobby() {
  if (_roomsBlock) _roomsBlock->SetActive(true);
  if (_tabs) _tabs->SetActive(true);
  RoomRenderer* source = _srcRoomRenderer;
  if (!source && _roomsContainer) {
    for (engine::GameObject* child : _roomsContainer->gameObject().Children()) {
      if ((source = child->GetComponent<RoomRenderer>())) break;
    }
  }
  auto hide = [this] {
    if (_lobby) _lobby->SetActive(false);
    if (_mainCloseOverlay) _mainCloseOverlay->SetActive(false);
    _srcRoomRenderer = nullptr;
    StopSpinner();
  };
  if (!source || !_lobbyRenderer) {
    hide();
    return;
  }
  auto* lobby = engine::RectTransform::Of(&_lobbyRenderer->gameObject());
  engine::TweenPivot(lobby, {0.5f, 0.5f}, 0.4f);
  engine::TweenSizeDelta(lobby, engine::RectTransform::Of(&source->gameObject())->rect().size(), 0.5f);
  engine::TweenMoveY(&lobby->gameObject(), source->gameObject().position().y, 0.4f)->OnComplete(hide);
}

const PvpRoomPage::BattleRoomDto* PvpRoomPage::FindRoom(int roomNumber) const {
  for (const BattleRoomDto& room : _roomDtos) {
    if (room.RoomNumber == roomNumber) return &room;
  }
  return nullptr;
}

void PvpRoomPage::NotEnoughMediaPopup() {
  if (auto* popups = Popups()) {
    if (auto* popup = popups->AddPopup(PopupType::NotEnoughFansCoinsPopup)) {
      popup->SetTitle("jqw.popup.title.notEnoughMedia").HideButtons(true, false);
    }
  }
}

void PvpRoomPage::NetworkErrorAlert(bool withRetry, std::function<void()> retry) {
  auto* popups = Popups();
  auto* popup = popups ? popups->AddPopup(PopupType::AlertPopup) : nullptr;
  if (!popup) return;
  popup->SetTitle("jqw.popups.rooms.networkError");
  if (withRetry) {
    popup->SetButtonLabels("game.popups.sms.buttons.repeat", "game.common.closebutton").SetCallbacks(
        [retry = std::move(retry)] {
          if (retry) retry();
        });
  } else {
    popup->SetButtonLabels({}, "game.common.closebutton").HideButtons(true, false);
  }
}

void PvpRoomPage::BreakQueueAlert(std::string_view titleKey, bool upperCase) {
  auto* popups = Popups();
  auto* popup = popups ? popups->AddPopup(PopupType::AlertPopup) : nullptr;
  if (!popup) return;
  popup->SetTitle(titleKey)
      .SetButtonLabels("battle.solo.break_queue", "game.common.closebutton", upperCase)
      .SetCallbacks([this] {
        Requests::BreakMatchesQueue([this](const auto& reply) {
          if (!reply.IsSuccess()) NetworkErrorAlert(false, {});
        });
      });
}

void PvpRoomPage::OnJoinRoom(int roomNumber, RoomRenderer* card) {
  const BattleRoomDto* room = FindRoom(roomNumber);
  if (!room || !RoomRenderer::InBand(*room, RoomRenderer::ClubPower(_team))) {
    NotEnoughMediaPopup();
    return;
  }
  if (!_team) return;
  _team->UpdateEnergy(GameData::GSConstData().PvpMatchEnergyCost(), [this, roomNumber, card] {
    OnJoinRoomAfterEnergy(roomNumber, card);
  });
}

void PvpRoomPage::OnJoinRoomAfterEnergy(int roomNumber, RoomRenderer* card) {
  if (!_team->CanBuyForEnergy(GameData::GSConstData().PvpMatchEnergyCost())) {
    if (auto* popups = Popups()) popups->AddPopup(PopupType::NotEnoughEnergy);
    return;
  }
  IsInSearch(true);
  // Until the hub is up the search's own deadline is unknown, so the latest
  // one it can have holds: a hub that never returns still ends the search.
  _leaveRoomDelay = engine::Time::realtimeSinceStartup() + GiveUpAfter + SearchDelayMax;
  AnimateJoinLobby(card);
  WhenHubConnected([this, roomNumber] { OnJoinRoomInternal(roomNumber); });
}

void PvpRoomPage::WhenHubConnected(std::function<void()> action) {
  hubWait_.Cancel();
  if (HubConnected()) {
    action();
    return;
  }
  WSChat::StartConnect(
      [this, handle = engine::Handle<PvpRoomPage>(this), action = std::move(action), search = searchNumber_] {
        // A search given up while the hub was away sends nothing more.
        if (!handle || search != searchNumber_) return;
        hubWait_ = engine::Timers::After(HubRestartWait, action, engine::TimeKind::Scaled, gameObject().Id());
      },
      {});
}

void PvpRoomPage::OnJoinRoomInternal(int roomNumber) {
  const float r = engine::Random::Range(SearchDelayMin, SearchDelayMax);
  _delayJoinTween.Cancel();
  _delayJoinTween = engine::Timers::After(r + SearchSendAfter, [this, roomNumber] { OnFindRivals(roomNumber); },
                                          engine::TimeKind::Scaled, gameObject().Id());
  _leaveRoomDelay = engine::Time::realtimeSinceStartup() + GiveUpAfter + r;
  Requests::GetTimestamp();
}

void PvpRoomPage::OnFindRivals(int roomNumber) {
  if (_lobbySpinner) _lobbySpinner->SetActive(true);
  Requests::PvpFindMatch(roomNumber, [this, roomNumber, handle = engine::Handle<PvpRoomPage>(this)](const auto& reply) {
    if (!handle) return;
    IsInSearch(false);
    if (reply.IsSuccess()) return;
    const std::vector<std::string> codes = CodesOf(reply);
    if (HasCode(codes, "user_not_connected_to_the_hub")) {
      ReloadGame();
    } else if (HasCode(codes, "not_enough_media_power")) {
      NotEnoughMediaPopup();
    } else if (HasCode(codes, "already_queue")) {
      // The running match (preparing or not) goes straight to the match begin.
      CheckCurrentMatch(false, [this](const std::shared_ptr<Match>& match) { WSChatOnBeginMatchMessage(match); });
    } else if (HasCode(codes, "match_already_exist")) {
      CheckCurrentMatch(false, [this](const std::shared_ptr<Match>& match) { _match = match; });
      AnimateLeaveLobby();
    } else {
      AnimateLeaveLobby();
      RoomRenderer* card = _srcRoomRenderer;
      NetworkErrorAlert(true, [this, roomNumber, card] { OnJoinRoom(roomNumber, card); });
    }
  });
}

void PvpRoomPage::OnCancelSearching() {
  ++searchNumber_;
  IsInSearch(false);
  _leaveRoomDelay.reset();
  _delayJoinTween.Cancel();
  hubWait_.Cancel();
  Requests::PvpCancelSearchingMatch([this, handle = engine::Handle<PvpRoomPage>(this)](const auto& reply) {
    if (!handle) return;
    AnimateLeaveLobby();
    if (!reply.IsSuccess() && HasCode(CodesOf(reply), "user_not_connected_to_the_hub")) ReloadGame();
  });
}

void PvpRoomPage::OnPlaySoloRoom(int roomNumber, RoomRenderer* card) {
  (void)card;
  const BattleRoomDto* room = FindRoom(roomNumber);
  if (!room || !RoomRenderer::InBand(*room, RoomRenderer::ClubPower(_team))) {
    NotEnoughMediaPopup();
    return;
  }
  int tokens = 0;
  if (_team && _team->TeamData() && _team->TeamData()->TeamInfo().UserInfo()) {
    const auto& view = *_team->TeamData()->TeamInfo().UserInfo();
    tokens = view.CurrentSingleModeTokens + view.CurrentSingleModeTokensPayed;
  }
  if (room->SingleMatchCost && tokens >= *room->SingleMatchCost) {
    WhenHubConnected([this, roomNumber] { OnPlayRoomInternal(roomNumber); });
    return;
  }
  if (auto* popups = Popups()) {
    if (auto* popup = popups->AddPopup(PopupType::AlertPopup)) {
      popup->SetTitle("battle.solo.no_tokens").SetButtonLabels({}, "game.common.closebutton").HideButtons(true, false);
    }
  }
}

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
      NotEnoughMediaPopup();
    } else if (HasCode(codes, "match_already_exist")) {
      CheckCurrentMatch(false, [this](const std::shared_ptr<Match>& match) {
        if (!match) return;
        _match = match;
        Reenter();
      });
    } else if (HasCode(codes, "already_queue")) {
      BreakQueueAlert("battle.solo.wrong_queue2", true);
    } else {
      CheckCurrentMatch(true);
      NetworkErrorAlert(true, [this, roomNumber] { OnPlaySoloRoom(roomNumber, nullptr); });
    }
  });
}

void PvpRoomPage::OnPlaySoloRoomQueue(int count) {
  WhenHubConnected([this, count] {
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
        NotEnoughMediaPopup();
      } else if (HasCode(codes, "not_enough_coins")) {
        if (auto* popups = Popups()) {
          if (auto* popup = popups->AddPopup(PopupType::AlertPopup)) {
            popup->SetTitle("battle.solo.no_tokens").SetButtonLabels({}, "game.common.closebutton").HideButtons(true, false);
          }
        }
      } else if (HasCode(codes, "wrong_queue")) {
        BreakQueueAlert("battle.solo.wrong_queue", false);
      } else if (HasCode(codes, "match_already_exist")) {
        CheckCurrentMatch(false, [this](const std::shared_ptr<Match>& match) { _match = match; });
      } else {
        CheckCurrentMatch(true);
        NetworkErrorAlert(true, [this, count] { OnPlaySoloRoomQueue(count); });
      }
    });
  });
}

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
        if (GameTimer::TimeLeftSeconds(reply.Data->EndBattleTime) < 2) return;
        HoldAndReenter(reply.Data);
      },
      background);
}

void PvpRoomPage::OnGameUnpausedInner() { CheckCurrentMatch(true); }

void PvpRoomPage::OnGameUnpaused() { OnGameUnpausedInner(); }

void PvpRoomPage::HoldAndReenter(std::shared_ptr<Match> match) {
  _match = std::move(match);
  if (_roomsBlock) _roomsBlock->SetActive(false);
  engine::Timers::NextFrame(1, [this] { Reenter(); }, engine::FramePoint::DelayedCalls, gameObject().Id());
}

void PvpRoomPage::Reenter() {
  if (!_match) return;
  if (_match->State == MatchState::Preparing) {
    WSChatOnBeginMatchPreparingMessage(_match);
  } else {
    WSChatOnBeginMatchMessage(_match);
  }
}

void PvpRoomPage::WSChatOnBeginMatchPreparingMessage(std::shared_ptr<Match> match) {
  if (!match) return;
  if (_leaveRoomDelay && _epsController) _tactic = _epsController->Tactic.Id;
  _leaveRoomDelay.reset();
  _match = std::move(match);
  if (_mainCloseOverlay) _mainCloseOverlay->SetActive(false);
  if (_mainCloseOverlayDark) _mainCloseOverlayDark->SetActive(false);
  if (_lobby) _lobby->SetActive(false);
  StopSpinner();
  if (_tabs) _tabs->SetActive(true);
  if (ShownPage() == NavigationPageTypes::Matches) {
    if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(NavigationPageTypes::MatchPrepare);
  }
  EnterPreparation();
}

void PvpRoomPage::WSChatOnBeginMatchMessage(std::shared_ptr<Match> match) {
  if (!match) return;
  _match = std::move(match);
  _leaveRoomDelay.reset();
  CloseTacticView();
  if (_tabs) _tabs->SetActive(true);
  const NavigationPageTypes shown = ShownPage();
  if (shown != NavigationPageTypes::Matches && shown != NavigationPageTypes::MatchPrepare) return;
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  if (!navigator) return;
  navigator->GotoPage(NavigationPageTypes::Match);
  auto* page = engine::GameObject::FindObjectOfType<PvpMatchPage>(true);
  if (!page) return;
  const std::optional<engine::Guid> me = PvpMatchPage::SignedInUserId();
  // A null list (JSON null) reads as no participants: nobody attacks as this club.
  const bool isMeAttacker = _match->Players && !_match->Players->empty() && _match->Players->front() &&
                            _match->Players->front()->UserId && me && *_match->Players->front()->UserId == *me;
  page->SetMatchData(std::make_shared<Match>(*_match), isMeAttacker, false, {});
}

void PvpRoomPage::WSChatOnOnDisconnected() {
  if (_lobby && _lobby->activeInHierarchy()) OnCancelSearching();
}

}  // namespace Tamvire::Game::Views::Pages

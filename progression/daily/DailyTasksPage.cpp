/*
 * Shows the daily tasks, counts down to their reset and takes their rewards one after another.
 * Data comes in through UpdateData: the controller's answer leads to FillList, which creates or
 * redraws the rows and announces the available rewards through SetNotif. A take starts from a
 * row's event in OnGainRewardClicked, waits in the queue, is sent by SendTake, answered in
 * OnRewardGained and closed by FinishTake, after the reward's flight if there is one. The row
 * events are heard only between OnShow and OnHide, while ticks and data updates are heard from
 * Awake to OnDestroy.
 */
#include "progression/daily/DailyTasksPage.h"

#include <algorithm>
#include <utility>

#include "common/VisualEffectsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Timers.h"
#include "engine/events/Delegate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "net/realtime/hub/WSChat.h"
#include "progression/daily/DailyTaskItemRenderer.h"
#include "progression/pages/TutorialTasksPage.h"
#include "progression/rush/RushPage.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/navigation/SwipePages.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Controllers::DailyTasksController;
using Type = DailyTasksPage::DailyTaskType;
using ZRTools::EventsSystem::EventsManager;

Navigation::IPageNavigator* Navigator() { return Navigation::PageNavigatorManager::Instance(); }

// The object is scaled to nothing and jumps to full size after the delay, on unscaled time, so a
// slowed or paused game clock does not hold it back. The handle keeps the timer from touching an
// object destroyed in the meantime.
void PlayAppear(engine::GameObject& object, float delay) {
  object.localScale({0, 0, 1});
  engine::Handle<engine::GameObject> handle(&object);
  engine::Timers::After(delay, [handle] {
    if (handle) handle->localScale({1, 1, 1});
  }, engine::TimeKind::Unscaled);
}

void SetActive(engine::GameObject* object, bool on) {
  if (object) object->SetActive(on);
}

std::string TwoDigits(std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

// Hours are not wrapped into days: 3725 gives 01:02:05 (3725 / 3600 = 1, 62 % 60 = 2, 3725 % 60 =
// 5) and 90000 gives 25:00:00. The early return also keeps negative values away from TwoDigits,
// which would put a zero before the minus sign.
std::string DailyTasksPage::CountdownText(std::int64_t secondsLeft) {
  if (secondsLeft < 1) return "00:00:00";
  return TwoDigits(secondsLeft / 3600) + ":" + TwoDigits(secondsLeft / 60 % 60) + ":" + TwoDigits(secondsLeft % 60);
}

void DailyTasksPage::Awake() {
  _items.reserve(8);
  if (Controllers::IGameRoot* root = GameRoot::Instance()) _controller = root->GetController<DailyTasksController>();
  // The summary row and the timer stay hidden until FillList has data to show in them.
  SetActive(_summary ? &_summary->gameObject() : nullptr, false);
  SetActive(_timerHolder, false);
  if (auto* navigator = Navigator()) navigator->AddPageChangeHandler(this);
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &DailyTasksPage::OnSecondsTick));
  EventsManager::Instance().Add(DailyTasksController::UpdateTasksList, this, &DailyTasksPage::UpdateDataInBackground);
  WSChat::Instance().RushStarted.Add(engine::MakeDelegate(this, &DailyTasksPage::UpdateDataInBackground));
  _subscribed = true;
  if (auto* page = gameObject().GetComponent<Navigation::BasePage>()) {
    page->OnShow.Add(engine::MakeDelegate(this, &DailyTasksPage::OnShow));
    page->OnHide.Add(engine::MakeDelegate(this, &DailyTasksPage::OnHide));
  }
  if (_tgTasks) _tgTasks->onValueChanged().AddListener([this](bool on) { OnTasksToggle(on); });
  if (_tgRush) _tgRush->onValueChanged().AddListener([this](bool on) { OnRushToggle(on); });
  if (_rushPage) _rushPage->dailyPage = this;
}

// OnHide and StopListening drop the handlers that come and go with showing and with a take; the
// rest mirrors Awake, so a handler added there needs its removal here.
void DailyTasksPage::OnDestroy() {
  OnHide();
  StopListening();
  if (auto* navigator = Navigator()) navigator->RemovePageChangeHandler(this);
  if (_subscribed) {
    GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &DailyTasksPage::OnSecondsTick));
    EventsManager::Instance().Remove(DailyTasksController::UpdateTasksList, this,
                                     &DailyTasksPage::UpdateDataInBackground);
    WSChat::Instance().RushStarted.Remove(engine::MakeDelegate(this, &DailyTasksPage::UpdateDataInBackground));
  }
}

void DailyTasksPage::UpdateData(bool isBackgroundRequest) {
  if (_controller == nullptr) return;
  // The answer can come after the page is destroyed, so the callback holds a handle and checks it.
  engine::Handle<DailyTasksPage> self(this);
  _controller->GetTasksData([self] {
    if (self) self->FillList();
  }, isBackgroundRequest);
}

void DailyTasksPage::OnShow() {
  // Keeps the row handlers from being registered twice when the page is already shown. Callers
  // that want to replay the appearance therefore run OnHide first.
  if (_shown) return;
  _shown = true;
  auto& bus = EventsManager::Instance();
  bus.Add(Row::GainRewardEvent, this, &DailyTasksPage::OnGainRewardClicked);
  bus.Add(Row::GoToEvent, this, &DailyTasksPage::OnGoTo);
  if (_summary) PlayAppear(_summary->gameObject(), AppearStep);
  for (std::size_t i = 0; i < _items.size(); ++i) {
    PlayAppear(_items[i]->gameObject(), static_cast<float>(i + 2) * AppearStep);
  }
}

void DailyTasksPage::OnHide() {
  if (!_shown) return;
  _shown = false;
  auto& bus = EventsManager::Instance();
  bus.Remove(Row::GainRewardEvent, this, &DailyTasksPage::OnGainRewardClicked);
  bus.Remove(Row::GoToEvent, this, &DailyTasksPage::OnGoTo);
}

void DailyTasksPage::ShowTab(bool rush) {
  // While this is set, OnTasksToggle and OnRushToggle ignore changes, so moving the toggles from
  // code does not replay the appearance or refill the rush panel.
  _ignoreToggles = true;
  if (_tgTasks) _tgTasks->SetIsOnWithoutNotify(!rush);
  if (_tgRush) _tgRush->SetIsOnWithoutNotify(rush);
  _ignoreToggles = false;
  SetActive(_panelTasks, !rush);
  SetActive(_panelRush, rush);
}

void DailyTasksPage::OnPageChanged(NavigationPageTypes selected, NavigationPageTypes prev) {
  if (selected != _page || selected == prev) return;
  ShowTab(selected == NavigationPageTypes::DailyTasksActiv);
  OnHide();
  OnShow();
  // Draws the countdown at once instead of waiting for the next second; on the rush page the tick
  // returns early.
  OnSecondsTick();
  UpdateData(true);
  if (selected == NavigationPageTypes::DailyTasksActiv && _rushPage) _rushPage->FillPage();
}

void DailyTasksPage::OnTasksToggle(bool isOn) {
  if (_ignoreToggles || !isOn) return;
  SetActive(_panelTasks, true);
  SetActive(_panelRush, false);
  OnHide();
  OnShow();
}

void DailyTasksPage::OnRushToggle(bool isOn) {
  if (_ignoreToggles || !isOn) return;
  SetActive(_panelTasks, false);
  SetActive(_panelRush, true);
  if (_rushPage) _rushPage->FillPage();
}

void DailyTasksPage::DisableRush() {
  // The flag is cleared in the controller's model, not just on this page, so later redraws pass
  // the rows the same state as the headers set below.
  if (_controller && _controller->Model()) _controller->Model()->IsRushActive = false;
  SetActive(_headerNoRush, true);
  SetActive(_headerRush, false);
  ShowTab(false);
  OnHide();
  OnShow();
}

void DailyTasksPage::OnSecondsTick() {
  auto* navigator = Navigator();
  // Only the page built for DailyTasks counts down, and only while it is selected, so the rush
  // page does not ask for a second refresh at zero.
  if (navigator == nullptr || navigator->SelectedPage() != NavigationPageTypes::DailyTasks) return;
  if (_page != NavigationPageTypes::DailyTasks || _controller == nullptr || !_controller->Model()) return;
  const std::int64_t time = _controller->Model()->Time;
  // A time of zero or less counts as run out, and max does the same for a moment already past:
  // left becomes 0 and the code below asks for fresh data.
  const std::int64_t left = time > 0 ? std::max<std::int64_t>(0, GameTimer::TimeLeftSeconds(time)) : 0;
  if (_timer) _timer->text(CountdownText(left));
  if (left >= 1 || _isUpdating) return;
  // Set before the request, so that the ticks of the next seconds do not send it again; FillList
  // clears it when data arrives.
  _isUpdating = true;
  // A refresh that fails never reaches FillList: the mark goes after a while
  // so that the countdown can ask again.
  engine::Handle<DailyTasksPage> self(this);
  engine::Timers::After(RefreshRetrySeconds, [self] {
    if (self) self->_isUpdating = false;
  });
  UpdateData(false);
}

// Callers must have checked the controller and its model. With create and no rows yet, rows are
// made for the tasks other than the summary one. Otherwise existing rows get the task with the
// same Id; a task without a row is passed over, and a row without a task keeps its old model.
void DailyTasksPage::RefreshRows(bool create) {
  const auto& model = _controller->Model();
  const bool rush = model->IsRushActive;
  if (create && _items.empty() && _container != nullptr) {
    for (const auto& task : model->Tasks) {
      if (!task || task->Id == Type::CompleteAllDailyQuests) continue;
      engine::Handle<engine::GameObject> object = engine::Instantiate(_rowTemplate, &_container->gameObject());
      Row* row = object ? object->GetComponent<Row>() : nullptr;
      if (row == nullptr) break;
      _items.push_back(row);
      row->SetModel(task, rush, false);
    }
    return;
  }
  for (const auto& task : model->Tasks) {
    if (!task || task->Id == Type::CompleteAllDailyQuests) continue;
    for (Row* row : _items) {
      if (row->Model() && row->Model()->Id == task->Id) row->SetModel(task, rush, false);
    }
  }
}

void DailyTasksPage::FillList() {
  if (_controller == nullptr || !_controller->Model()) return;
  const auto& model = _controller->Model();
  SetActive(_headerNoRush, !model->IsRushActive);
  SetActive(_headerRush, model->IsRushActive);
  _isUpdating = false;
  SetActive(_summary ? &_summary->gameObject() : nullptr, true);
  SetActive(_timerHolder, true);
  // Read before RefreshRows fills the list: afterwards a first fill could not be told from a
  // refresh, and the rows would not get their staggered entry.
  const bool created = _items.empty();
  RefreshRows(true);
  if (_summary) {
    auto summary = model->GetItem(Type::CompleteAllDailyQuests);
    if (summary) {
      _summary->SetModel(summary, model->IsRushActive, false);
      if (summary->IsComplete()) TutorialTasksPage::AddProgress(TutorialTasksPage::TutorialStepType::AllDailyTasks);
    }
  }
  if (!created) {
    RefreshRows(false);
  } else if (!_items.empty()) {
    if (_summary) PlayAppear(_summary->gameObject(), 0);
    for (std::size_t i = 0; i < _items.size(); ++i) {
      PlayAppear(_items[i]->gameObject(), static_cast<float>(i + 1) * AppearStep);
    }
  }
  SetNotif();
}

// Redraws the rows and the summary before the call, so listeners of UpdateAvailableRewards run
// when this page already shows the new state.
void DailyTasksPage::SetNotif() {
  if (_controller == nullptr || !_controller->Model()) return;
  RefreshRows(false);
  if (_summary) {
    if (auto summary = _controller->Model()->GetItem(Type::CompleteAllDailyQuests)) {
      _summary->SetModel(summary, _controller->Model()->IsRushActive, false);
    }
  }
  EventsManager::Instance().Call(DailyTasksController::UpdateAvailableRewards);
}

void DailyTasksPage::OnGoTo(DailyTaskType type) {
  // Go-tos are ignored while a take is queued or under way, so that a row cannot lead off the page
  // in the middle of one.
  if (!_gainRewardsQueue.empty()) return;
  auto* navigator = Navigator();
  if (navigator == nullptr) return;
  switch (type) {
    case Type::TeamActivity: navigator->GotoPage(NavigationPageTypes::Training); break;
    case Type::MatchPlay:
    case Type::MatchWin: navigator->GotoPage(NavigationPageTypes::Matches); break;
    case Type::RatingMatchPlay:
    case Type::RatingMatchWin: navigator->GotoPage(NavigationPageTypes::Olimp); break;
    case Type::TournamentPlay:
    case Type::TournamentWin: navigator->GotoPage(NavigationPageTypes::CupRooms); break;
    case Type::OpenPack: navigator->GotoPage(NavigationPageTypes::Collection); break;
    case Type::OpenFreePack: navigator->GotoPage(NavigationPageTypes::Home); break;
    case Type::CompleteRegularQuest:
      navigator->GotoPage(NavigationPageTypes::Home);
      if (auto* swipe = Navigation::SwipePages::Instance()) swipe->SetVisible(false);
      if (auto* popups = Popups::PopupsManager::Instance()) popups->AddPopup(PopupType::QuestInfoPopup, true, true, true);
      break;
    default: break;
  }
}

void DailyTasksPage::OnGainRewardClicked(RTE kind, Row* row, bool isActiv) {
  // Both tabs' pages hear the row events; each takes only its own rows.
  if (row == nullptr || !row->Model()) return;
  if (row != _summary && std::find(_items.begin(), _items.end(), row) == _items.end()) return;
  // SendTake runs here only when Push answers true; a take that has to wait is sent through the
  // callback FinishTake gives the queue.
  if (_gainRewardsQueue.Push({kind, engine::Handle<Row>(row), isActiv}, _closeButton)) SendTake();
}

void DailyTasksPage::SendTake() {
  if (_gainRewardsQueue.empty()) return;
  Row* row = _gainRewardsQueue.front().Renderer.Get();
  // The row may be gone by the time its take comes up. Finishing it as failed lets the queue move
  // on, where a plain return would leave this item at the front.
  if (row == nullptr || !row->Model() || _controller == nullptr) {
    FinishTake(false);
    return;
  }
  engine::Handle<DailyTasksPage> self(this);
  _controller->TakeReward(row->Model()->Id, false, [self](bool success) {
    if (self) self->OnRewardGained(success);
  });
}

void DailyTasksPage::OnRewardGained(bool success) {
  if (_gainRewardsQueue.empty()) return;
  const QueueItem item = _gainRewardsQueue.front();
  Row* row = item.Renderer.Get();
  bool flying = false;
  if (success && row && row->Model()) {
    if (auto* effects = VisualEffectsManager::Instance()) {
      // Added before the flight starts, so that its landing cannot be missed; _listening lets
      // StopListening remove it once.
      effects->OnFlyRewardCompleteEvent.Add(engine::MakeDelegate(this, &DailyTasksPage::OnFlyComplete));
      _listening = true;
      Network::Data::ResultModels::Dtos::RewardData reward;
      // One currency flies per take: with the kind Gold, a task granting 5 gold and 100 coins
      // flies only the 5 gold.
      if (item.RewardType == RTE::Gold) {
        reward.Gold = row->Model()->RewardGold;
      } else {
        reward.Money = row->Model()->RewardMoney;
      }
      flying = effects->FlyRewards(row->SpinnerRect().center(), reward, false);
    }
  }
  SetNotif();
  // Nothing flew (a failure, or a task without coins or gold): no landing
  // will follow, so the queue goes on at once.
  if (!flying) FinishTake(success);
}

void DailyTasksPage::OnFlyComplete() { FinishTake(true); }

void DailyTasksPage::StopListening() {
  if (!_listening) return;
  _listening = false;
  if (auto* effects = VisualEffectsManager::Instance()) {
    effects->OnFlyRewardCompleteEvent.Remove(engine::MakeDelegate(this, &DailyTasksPage::OnFlyComplete));
  }
}

void DailyTasksPage::FinishTake(bool success) {
  // The event belongs to the shared effects manager, and Finish may start the next take. The
  // handler goes first, so that a stray landing does not finish a take it does not belong to.
  StopListening();
  _gainRewardsQueue.Finish(success, _closeButton, [](Row& row) { row.UpdateButtons(); }, [this] { SendTake(); });
}

}  // namespace Tamvire::Game::Views::Pages

/*
 * Loads the tutorial checklist, shows one half of it as rows and takes the rewards of finished
 * steps. A load runs through the bool UpdateData, which replaces _dto, and then FillList, which
 * draws the half chosen by CurMode and sets that half's button and badge. A take runs from
 * OnGainRewardClicked through SendCollect, OnCollectResult and the icon flight to FinishCollect,
 * which gives the queue SendCollect for the next item. Until the first load _dto is null, and the
 * home button and badge follow the static _count. Server replies hold the page by handle, since it
 * may be gone when they arrive.
 */
#include "progression/pages/TutorialTasksPage.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "common/VisualEffectsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Timers.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "net/rest/facade/KVServerRequests.h"
#include "progression/renderers/TutorialTaskItemRenderer.h"
#include "progression/views/TutorialTasksButton.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Assets::Scripts::Network::KVServerRequests;
using Type = TutorialTasksPage::TutorialStepType;
using ZRTools::EventsSystem::EventsManager;

Navigation::IPageNavigator* Navigator() { return Navigation::PageNavigatorManager::Instance(); }

bool InHalf(Type type, TutorialTasksPage::Mode mode) {
  // Comparing the two answers puts each type in exactly one half: type 1000 gives false == false
  // for Main, so it belongs there, while 1001 gives true == false for Main and true == true for
  // City.
  return TutorialTasksPage::IsCity(type) == (mode == TutorialTasksPage::Mode::City);
}

// FillList keeps these types out of the list and shows them in the separate summary row.
bool IsSummary(Type type) { return type == Type::AllTutorial || type == Type::CityAll; }

void PlayAppear(engine::GameObject& object, float delay) {
  // The object is invisible at scale 0 until the timer restores it, even with a delay of 0. The
  // handle guards against an object destroyed in the meantime, and unscaled time lets the timer
  // run while game time is stopped.
  object.localScale({0, 0, 1});
  engine::Handle<engine::GameObject> handle(&object);
  engine::Timers::After(delay, [handle] {
    if (handle) handle->localScale({1, 1, 1});
  }, engine::TimeKind::Unscaled);
}

}  // namespace

bool TutorialTasksPage::GetIsAllCompleted(const Steps& steps, Mode mode) {
  return std::all_of(steps.begin(), steps.end(), [mode](const auto& step) {
    // Null entries and steps of the other half count as done, so they cannot keep this half's
    // button on screen.
    return !step || !InHalf(step->Type, mode) || step->IsRewardCollected;
  });
}

std::optional<int> TutorialTasksPage::BadgeOf(const Steps* steps, std::optional<int> count, Mode mode) {
  if (steps == nullptr) {
    // The sign-in count serves the home badge alone; the city half has no number before a load. A
    // count of 0 hides the badge like a missing one.
    if (mode == Mode::Main && count.value_or(0) > 0) return count;
    return std::nullopt;
  }
  if (GetIsAllCompleted(*steps, mode)) return std::nullopt;
  // Only done steps with an untaken reward count: of one open step, one completed and one
  // completed and collected, the badge shows 1.
  const auto waiting = std::count_if(steps->begin(), steps->end(), [mode](const auto& step) {
    return step && InHalf(step->Type, mode) && step->IsCompleted && !step->IsRewardCollected;
  });
  if (waiting == 0) return std::nullopt;
  return static_cast<int>(waiting);
}

void TutorialTasksPage::Reorder(Steps& steps) {
  const auto find = [&steps](Type type) {
    return std::find_if(steps.begin(), steps.end(), [type](const auto& step) { return step && step->Type == type; });
  };
  // Takes the step out and puts it in at the index (the end when beyond it).
  const auto move = [&](Type type, std::ptrdiff_t index) {
    auto found = find(type);
    if (found == steps.end()) return;
    // The pointer is copied out first because erase invalidates the iterator. The index is then
    // clamped to the shortened list, so a move to 1 in a list of one step puts it back at 0.
    auto step = *found;
    steps.erase(found);
    index = std::min<std::ptrdiff_t>(std::max<std::ptrdiff_t>(index, 0), static_cast<std::ptrdiff_t>(steps.size()));
    steps.insert(steps.begin() + index, std::move(step));
  };
  // Example: paid pack, X, e-mail, daily tasks, daily pack, captain. The daily tasks go to index
  // 2, before the e-mail; the moves below then give captain, daily pack, paid pack, X, daily
  // tasks, e-mail.
  const auto email = find(Type::LinkEmail);
  if (email != steps.end()) move(Type::AllDailyTasks, email - steps.begin());
  move(Type::OpenDailyPack, 0);
  move(Type::OpenPaidPack, 1);
  // The captain must move last: it pushes the two packs to places 1 and 2, whereas a later move to
  // the front would displace it.
  move(Type::CreateCaptain, 0);
}

void TutorialTasksPage::Awake() {
  _instance = engine::Handle<TutorialTasksPage>(this);
  _items.reserve(8);
  if (_summary) _summary->gameObject().SetActive(false);
  if (auto* navigator = Navigator()) navigator->AddPageChangeHandler(this);
  if (auto* page = gameObject().GetComponent<Navigation::BasePage>()) {
    page->OnShow.Add(engine::MakeDelegate(this, &TutorialTasksPage::OnShow));
    page->OnHide.Add(engine::MakeDelegate(this, &TutorialTasksPage::OnHide));
  }
  engine::Handle<TutorialTasksPage> self(this);
  // The reporter is kept outside the page, so it holds a handle and does nothing once the page is
  // gone.
  Controllers::TutorialProgress::SetReporter([self](TutorialStepType type) {
    if (self) self->Report(type);
  });
}

void TutorialTasksPage::UpdateData(std::optional<int> count) {
  // The count is static and is stored even when no page exists; Start applies it later. Once the
  // page has steps, the count no longer affects button or badge.
  _count = count;
  TutorialTasksPage* page = Instance();
  if (page == nullptr || page->_dto) return;
  page->SetButtonShown(Mode::Main, _count.has_value());
  EventsManager::Instance().Call(ChatSeparatorEvent);
  page->UpdateBadge(Mode::Main);
}

void TutorialTasksPage::Start() {
  SetButtonShown(Mode::Main, _count.has_value());
  EventsManager::Instance().Call(ChatSeparatorEvent);
  UpdateBadge(Mode::Main);
}

void TutorialTasksPage::OnDestroy() {
  // Only the page that is still the current instance clears the instance and the reporter, so a
  // page that has taken over keeps its own.
  if (_instance.Get() == this) {
    _instance = {};
    Controllers::TutorialProgress::SetReporter({});
  }
  OnHide();
  StopListening();
  if (auto* navigator = Navigator()) navigator->RemovePageChangeHandler(this);
}

void TutorialTasksPage::OnShow() {
  // Both the BasePage event and OnPageChanged lead here. The flag keeps the click handler
  // registered once, however they interleave.
  if (_shown) return;
  _shown = true;
  EventsManager::Instance().Add(Row::OnGainRewardClicked, this, &TutorialTasksPage::OnGainRewardClicked);
  if (_summary && !_items.empty()) {
    PlayAppear(_summary->gameObject(), 0);
    // Rows appear one after another: with AppearStep 0.02 the third row (i = 2) waits 0.06
    // seconds. On a first opening there are no rows yet, and FillList plays this when it makes
    // them.
    for (std::size_t i = 0; i < _items.size(); ++i) {
      PlayAppear(_items[i]->gameObject(), static_cast<float>(i + 1) * AppearStep);
    }
  }
}

void TutorialTasksPage::OnHide() {
  if (!_shown) return;
  _shown = false;
  EventsManager::Instance().Remove(Row::OnGainRewardClicked, this, &TutorialTasksPage::OnGainRewardClicked);
}

void TutorialTasksPage::OnPageChanged(NavigationPageTypes selected, NavigationPageTypes prev) {
  if (selected != NavigationPageTypes::TutorialTasks || prev == selected) return;
  // Hiding first resets _shown, so OnShow replays the appearance even if the page already counted
  // as shown.
  OnHide();
  OnShow();
  // The bool argument matches the loading overload exactly, so this does not reach the static one
  // that takes a count.
  UpdateData(true);
}

void TutorialTasksPage::UpdateData(bool isBackgroundRequest, std::function<void()> callback) {
  using Reply = KVServerRequests::Result<KVServerRequests::Ptr<TutorialDto>>;
  engine::Handle<TutorialTasksPage> self(this);
  KVServerRequests::TutorialGetInfo(isBackgroundRequest, [self, callback = std::move(callback)](Reply result) {
    // On failure the old steps and rows stay, and the callback is not run, so callers must not
    // rely on it to learn that a request ended.
    if (!self || !result.IsSuccess() || !result.Data) return;
    auto steps = std::make_shared<Steps>();
    if (result.Data->Steps) {
      for (const auto& step : *result.Data->Steps) steps->push_back(std::make_shared<TutorialStepDto>(step));
    }
    Reorder(*steps);
    // The new list is stored before FillList and the callback run, because both read _dto.
    // UpdateCity and Report call themselves again from that callback and end there only because
    // _dto is now set.
    self->_dto = std::move(steps);
    self->FillList();
    if (callback) callback();
  });
}

TutorialTasksPage::Steps TutorialTasksPage::HalfOf(Mode mode) const {
  Steps half;
  if (!_dto) return half;
  for (const auto& step : *_dto) {
    // The result shares its steps with _dto, so a change to a step is seen through both.
    if (step && InHalf(step->Type, mode)) half.push_back(step);
  }
  return half;
}

std::shared_ptr<TutorialTasksPage::TutorialStepDto> TutorialTasksPage::StepOf(TutorialStepType type) const {
  if (!_dto) return nullptr;
  for (const auto& step : *_dto) {
    if (step && step->Type == type) return step;
  }
  return nullptr;
}

void TutorialTasksPage::FillList() {
  _isUpdating = false;
  if (_summary) _summary->gameObject().SetActive(true);
  if (_dto) {
    SetButtonShown(CurMode, !GetIsAllCompleted(*_dto, CurMode));
    if (CurMode == Mode::Main) EventsManager::Instance().Call(ChatSeparatorEvent);
  }
  const Steps half = HalfOf(CurMode);
  Steps shown;
  std::shared_ptr<TutorialStepDto> summary;
  for (const auto& step : half) {
    if (IsSummary(step->Type)) {
      summary = step;
    } else {
      shown.push_back(step);
    }
  }
  const bool first = _items.empty();
  if (first && _summary) PlayAppear(_summary->gameObject(), 0);
  // Rows are made as a half needs them and reused by position; extra rows hide.
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // A row is made only when the list is longer than before; a missing container or a failed row
    // stops the loop, so _items may be shorter than shown. Later loops therefore use the size of
    // _items as well.
    if (i >= _items.size()) {
      if (_container == nullptr) break;
      engine::Handle<engine::GameObject> object = engine::Instantiate(_rowTemplate, &_container->gameObject());
      Row* row = object ? object->GetComponent<Row>() : nullptr;
      if (row == nullptr) break;
      _items.push_back(row);
      PlayAppear(row->gameObject(), static_cast<float>(i + 1) * AppearStep);
    }
    _items[i]->gameObject().SetActive(true);
    _items[i]->SetModel(shown[i], false);
  }
  for (std::size_t i = shown.size(); i < _items.size(); ++i) _items[i]->gameObject().SetActive(false);
  if (_summary) {
    _summary->gameObject().SetActive(summary != nullptr);
    if (summary) _summary->SetModel(summary, false);
  }
  UpdateBadge(CurMode);
  if (CurMode == Mode::City) {
    // The city rows stand in the order of their types.
    std::vector<Row*> order(_items.begin(), _items.begin() + static_cast<std::ptrdiff_t>(std::min(shown.size(), _items.size())));
    // Only rows filled above are sorted, as the comparison reads each row's step without a null
    // check. Steps of equal type keep their display order.
    std::stable_sort(order.begin(), order.end(), [](Row* a, Row* b) {
      return static_cast<int>(a->Step()->Type) < static_cast<int>(b->Step()->Type);
    });
    for (std::size_t i = 0; i < order.size(); ++i) order[i]->gameObject().SetSiblingIndex(static_cast<int>(i));
  }
}

void TutorialTasksPage::UpdateCity() {
  if (!_dto) {
    engine::Handle<TutorialTasksPage> self(this);
    UpdateData(true, [self] {
      if (self) self->UpdateCity();
    });
    return;
  }
  CurMode = Mode::City;
  SetButtonShown(Mode::City, !GetIsAllCompleted(*_dto, Mode::City));
  UpdateBadge(Mode::City);
}

void TutorialTasksPage::SetButtonShown(Mode mode, bool shown) {
  (mode == Mode::City ? _cityButtonShown : _homeButtonShown) = shown;
  if (TutorialTasksButton* button = TutorialTasksButton::Of(mode == Mode::City)) ApplyButton(*button);
}

void TutorialTasksPage::ApplyButton(TutorialTasksButton& button) {
  const Mode mode = button.city ? Mode::City : Mode::Main;
  button.gameObject().SetActive(ButtonShown(mode));
  const std::optional<int> badge = BadgeOf(_dto.get(), _count, mode);
  button.SetBadge(badge.value_or(0));
}

void TutorialTasksPage::UpdateBadge(Mode mode) {
  if (TutorialTasksButton* button = TutorialTasksButton::Of(mode == Mode::City)) {
    button->SetBadge(BadgeOf(_dto.get(), _count, mode).value_or(0));
  }
}

void TutorialTasksPage::Report(TutorialStepType type) {
  try {
    const Mode mode = IsCity(type) ? Mode::City : Mode::Main;
    // A half whose button is hidden takes no reports, which also drops those sent before the
    // sign-in count or a load has shown it.
    if (!ButtonShown(mode)) return;
    if (!_dto) {
      // Without steps the report starts one load and repeats itself when that succeeds. The flag
      // is not reset in this class, so a failed load is not repeated by further reports.
      if (_reloadAttempt) return;
      _reloadAttempt = true;
      engine::Handle<TutorialTasksPage> self(this);
      UpdateData(true, [self, type] {
        if (self) self->Report(type);
      });
      return;
    }
    if (GetIsAllCompleted(*_dto, mode)) return;
    const auto step = StepOf(type);
    // A type absent from the list is still sent; only a step known to be completed is skipped.
    if (step && step->IsCompleted) return;
    using Reply = KVServerRequests::Result<KVServerRequests::Ptr<TutorialDto>>;
    engine::Handle<TutorialTasksPage> self(this);
    KVServerRequests::TutorialAddProgress(type, [self](Reply result) {
      if (self && result.IsSuccess()) self->UpdateData(true);
    });
  } catch (const std::exception& error) {
    engine::Log::Error("TutorialTasksPage.AddProgress {}: {}", static_cast<int>(type), error.what());
  } catch (...) {
    engine::Log::Error("TutorialTasksPage.AddProgress {}: an unknown error", static_cast<int>(type));
  }
}

void TutorialTasksPage::OnGainRewardClicked(RTE kind, Row* row, bool isActiv) {
  if (row == nullptr || !row->Step()) return;
  // Sends only when Push says so; the items behind the first are started by FinishCollect.
  if (_gainRewardsQueue.Push({kind, engine::Handle<Row>(row), isActiv}, _closeButton)) SendCollect();
}

void TutorialTasksPage::SendCollect() {
  if (_gainRewardsQueue.empty()) return;
  Row* row = _gainRewardsQueue.front().Renderer.Get();
  if (row == nullptr || !row->Step()) {
    // A row that is gone or empty is finished as a failure, so that it does not block the takes
    // queued behind it.
    FinishCollect(false);
    return;
  }
  using Reply = KVServerRequests::Result<KVServerRequests::Ptr<TutorialDto>>;
  engine::Handle<TutorialTasksPage> self(this);
  KVServerRequests::TutorialCollectRewards(row->Step()->Type, [self](Reply result) {
    if (self) self->OnCollectResult(result.IsSuccess());
  });
}

void TutorialTasksPage::OnCollectResult(bool success) {
  if (_gainRewardsQueue.empty()) return;
  const QueueItem& item = _gainRewardsQueue.front();
  Row* row = item.Renderer.Get();
  if (success && row && row->Step()) {
    // The page's step and the row's step may be different objects after a reload, so both are
    // marked; the badge below counts the page's.
    if (auto step = StepOf(row->Step()->Type)) step->IsRewardCollected = true;
    row->Step()->IsRewardCollected = true;
  }
  UpdateBadge(CurMode);
  if (!success || row == nullptr) {
    FinishCollect(false);
    return;
  }
  auto* effects = VisualEffectsManager::Instance();
  if (effects == nullptr) {
    FinishCollect(true);
    return;
  }
  // Listening starts before the flight, so a landing reported at once is not missed. item and step
  // refer to the queue's front and its row, so they must not be read after FinishCollect.
  effects->OnFlyRewardCompleteEvent.Add(engine::MakeDelegate(this, &TutorialTasksPage::OnFlyComplete));
  _listening = true;
  const engine::Vector2 from = row->SpinnerRect().center();
  const TutorialStepDto& step = *row->Step();
  bool flying = false;
  if (item.RewardType == RTE::CityMoney) {
    // A missing reward counts as 0 and starts no flight, so the take finishes straight away below.
    const int amount = step.CityReward.value_or(0);
    if (amount > 0) {
      effects->FlyRewardsCityMoney(from, amount, true);
      flying = true;
    }
  } else {
    Network::Data::ResultModels::Dtos::RewardData reward;
    if (item.RewardType == RTE::Gold) {
      reward.Gold = step.GoldReward.value_or(0);
    } else {
      reward.Money = step.MoneyReward.value_or(0);
    }
    flying = effects->FlyRewards(from, reward, false);
  }
  // A step without that reward flies nothing, so no landing follows: go on at once.
  if (!flying) FinishCollect(true);
}

void TutorialTasksPage::OnFlyComplete() { FinishCollect(true); }

void TutorialTasksPage::StopListening() {
  if (!_listening) return;
  _listening = false;
  if (auto* effects = VisualEffectsManager::Instance()) {
    effects->OnFlyRewardCompleteEvent.Remove(engine::MakeDelegate(this, &TutorialTasksPage::OnFlyComplete));
  }
}

void TutorialTasksPage::FinishCollect(bool success) {
  // Listening must end before the queue moves on, since Finish may start the next take, which adds
  // the delegate again; two of them would finish two takes on one landing.
  StopListening();
  _gainRewardsQueue.Finish(success, _closeButton, {}, [this] { SendCollect(); });
}

}  // namespace Tamvire::Game::Views::Pages

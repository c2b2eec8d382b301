/*
 * Shows the current rush and keeps it up to date while the panel is on screen. FillPage asks the
 * controller for the rush, and its callback draws the progress, the stage marks and the reward
 * rows. A tick each second updates the countdown and asks again once it reaches zero, with
 * isUpdating holding back repeats until the answer comes. A take event goes to the controller, and
 * its result is granted and the rows redrawn. The callbacks hold the page through a handle, since
 * it may be destroyed before they run.
 */
#include "progression/rush/RushPage.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Timers.h"
#include "engine/events/Delegate.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "progression/daily/DailyTasksPage.h"
#include "progression/rush/RushRewardRenderer.h"
#include "progression/rush/TrackRewardGrant.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/root/GameRoot.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using ZRTools::EventsSystem::EventsManager;
using Renderers::RushRewardRenderer;
constexpr std::string_view kTakeEvent = "Rush.TakeReward";
constexpr float kFillSeconds = 0.5F;
constexpr float kRowStep = 0.02F;

// The final entry counts as the end of the track, so the thresholds must be in ascending order. A
// missing or empty list gives 0, which callers check before dividing.
int LastOf(const Controllers::RushController::Dto& rush) {
  return rush.RewardLevels && !rush.RewardLevels->empty() ? rush.RewardLevels->back() : 0;
}

// The object is shrunk to nothing but stays active, then jumps to full size after the delay. The
// handle covers a row destroyed in the meantime.
void PlayAppear(engine::GameObject& object, float delay) {
  object.localScale({0, 0, 1});
  engine::Handle<engine::GameObject> handle(&object);
  engine::Timers::After(delay, [handle] {
    if (handle) handle->localScale({1, 1, 1});
  }, engine::TimeKind::Unscaled);
}

}  // namespace

std::string RushPage::ProgressText(const Controllers::RushController::Dto& rush) {
  return "<b>" + std::to_string(rush.Points) + "</b>/<size=27>" + std::to_string(LastOf(rush)) + "</size>";
}

// The ratio is not capped here: 150 points of 200 give 0.75, and 250 of 200 give 1.25.
float RushPage::FillOf(const Controllers::RushController::Dto& rush) {
  const int last = LastOf(rush);
  return last > 0 ? static_cast<float>(rush.Points) / static_cast<float>(last) : 0.0F;
}

// The label's parent is what gets hidden and shown, so everything placed beside the label goes
// with it.
engine::GameObject* RushPage::ProgressHolder() const {
  return progressLabel ? progressLabel->gameObject().parent() : nullptr;
}

void RushPage::Awake() {
  EventsManager::Instance().Add(kTakeEvent, this, &RushPage::OnTakeReward);
  if (progressFill) progressFill->fillAmount(0);
}

// The progress block stays hidden until a rush arrives, so no placeholder numbers show. _ticking
// records that the tick was added, because OnDestroy may run for a page that never started.
void RushPage::Start() {
  if (Controllers::IGameRoot* root = GameRoot::Instance()) _controller = root->GetController<Controllers::RushController>();
  if (engine::GameObject* holder = ProgressHolder()) holder->SetActive(false);
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &RushPage::OnSecondsTick));
  _ticking = true;
}

// Both subscriptions point at this page and have to end with it. The tween is killed as well, so
// that it stops driving the bar.
void RushPage::OnDestroy() {
  EventsManager::Instance().Remove(kTakeEvent, this, &RushPage::OnTakeReward);
  if (_ticking) GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &RushPage::OnSecondsTick));
  if (_fillTween) _fillTween->Kill();
}

void RushPage::FillPage() {
  // Start may not have run yet, or may have found no game root, so the lookup is tried again.
  if (_controller == nullptr) {
    if (Controllers::IGameRoot* root = GameRoot::Instance()) _controller = root->GetController<Controllers::RushController>();
  }
  if (_controller == nullptr) return;
  engine::Handle<RushPage> self(this);
  _controller->GetRush([self](std::shared_ptr<Controllers::RushController::Dto> rush) {
    if (!self) return;
    // Cleared before the result is checked; otherwise an empty answer would block every later
    // refresh from the tick.
    self->isUpdating = false;
    if (!rush) {
      if (self->dailyPage) self->dailyPage->DisableRush();
      return;
    }
    if (engine::GameObject* holder = self->ProgressHolder()) holder->SetActive(true);
    self->FillProgress(*rush);
    if (self->stage2) self->stage2->SetActive(rush->Stage2Unlocked);
    if (self->stage3) self->stage3->SetActive(rush->Stage3Unlocked);
    // FillRewards reads the controller's RushDto, not the rush passed to this callback.
    self->FillRewards(true);
  });
}

void RushPage::FillProgress(const Controllers::RushController::Dto& rush) {
  const int last = LastOf(rush);
  if (progressLabel) progressLabel->text(ProgressText(rush));
  if (progressFill) {
    // A running tween would compete with the new one for the same fill amount.
    if (_fillTween) _fillTween->Kill();
    _fillTween = engine::TweenFillAmount(progressFill, FillOf(rush), kFillSeconds);
  }
  // The first mark's parent supplies the width for all marks, so they are expected to share it.
  // Without a first mark, none of them is updated.
  if (marks.empty() || marks.front().Transform == nullptr) return;
  engine::GameObject* parent = marks.front().Transform->gameObject().parent();
  const engine::RectTransform* holder = parent ? engine::RectTransform::Of(parent) : nullptr;
  const float width = holder ? holder->rect().width : 0.0F;
  const std::size_t levels = rush.RewardLevels ? rush.RewardLevels->size() : 0;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    Mark& mark = marks[i];
    if (mark.Transform == nullptr) continue;
    // The last mark stands for the end of the track however many thresholds there are. With 4
    // marks and 5 thresholds, the first three marks show thresholds 1 to 3, the last shows the
    // 5th, and the 4th has no mark.
    const bool isLast = i + 1 == marks.size();
    // Marks beyond the thresholds have nothing to show.
    const bool shown = isLast ? levels > 0 : i < levels;
    mark.Transform->gameObject().SetActive(shown);
    if (!shown) continue;
    if (isLast) {
      if (mark.Points) mark.Points->text(std::to_string(last));
      continue;
    }
    const int level = (*rush.RewardLevels)[i];
    const engine::Vector2 at = mark.Transform->anchoredPosition();
    // With a width of 800 and a last threshold of 400, a threshold of 50 lands at x = 100. The
    // last mark skips this step and keeps the position it was given.
    const float x = last > 0 ? width * static_cast<float>(level) / static_cast<float>(last) : 0.0F;
    mark.Transform->anchoredPosition({x, at.y});
    if (mark.Points) mark.Points->text(std::to_string(level));
  }
}

void RushPage::FillRewards(bool animate) {
  if (_controller == nullptr || !_controller->RushDto) return;
  const auto& rush = *_controller->RushDto;
  std::vector<Network::Data::ResultModels::Dtos::RushRewardDto> sorted;
  if (rush.Rewards) sorted = *rush.Rewards;
  // A copy is sorted, which leaves the controller's list alone. The fixed order matters because a
  // row draws its look only once: row i has to receive the same reward on every refill.
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
  // A row per reward: missing rows are made, surplus rows hidden.
  while (rewards.size() < sorted.size() && rowsContainer != nullptr) {
    engine::Handle<engine::GameObject> object = engine::Instantiate(rowTemplate, &rowsContainer->gameObject());
    auto* row = object ? object->GetComponent<RushRewardRenderer>() : nullptr;
    // Leaving the loop is necessary here: without a new row the count would not grow and the loop
    // would not end.
    if (row == nullptr) break;
    rewards.push_back(row);
  }
  const std::vector<int> levels = rush.RewardLevels ? *rush.RewardLevels : std::vector<int>{};
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    RushRewardRenderer* row = rewards[i];
    if (row == nullptr) continue;
    row->gameObject().SetActive(i < sorted.size());
    if (i >= sorted.size()) continue;
    row->SetData(sorted[i], rush.Stage2Unlocked, rush.Stage3Unlocked, levels, rush.Points);
    // The first row appears after 0.04 s, the second after 0.06 s, and so on.
    if (animate) PlayAppear(row->gameObject(), static_cast<float>(i + 2) * kRowStep);
  }
}

void RushPage::OnSecondsTick() {
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  if (navigator == nullptr || _controller == nullptr || !_controller->RushDto) return;
  const NavigationPageTypes page = navigator->SelectedPage();
  // Ticks are ignored away from the two daily pages, so an expired rush is not requested again
  // from other screens.
  if (page != NavigationPageTypes::DailyTasks && page != NavigationPageTypes::DailyTasksActiv) return;
  if (!gameObject().activeInHierarchy()) return;
  const std::int64_t left =
      std::max<std::int64_t>(0, GameTimer::TimeLeftSeconds(GameTimer::ToUnixTimeStamp(_controller->RushDto->EndAt)));
  if (timer) timer->text(GameTimer::GetGameTimeStringLong(left));
  // One request at a time: while an answer is pending, further ticks only redraw the countdown.
  if (left < 1 && !isUpdating) {
    isUpdating = true;
    FillPage();
  }
}

void RushPage::OnTakeReward(int id, engine::Rect point) {
  // Each daily page has its rush panel; only the one on screen takes.
  if (_controller == nullptr || !gameObject().activeInHierarchy()) return;
  engine::Handle<RushPage> self(this);
  _controller->TakeReward(id, [self, point](std::shared_ptr<Controllers::RushController::TakenDto> result) {
    // A failed take leaves the rows as they are.
    if (!self || !result) return;
    const engine::RectTransform* own = engine::RectTransform::Of(&self->gameObject());
    GrantTrackReward(*result, point, own ? engine::RectTransformUtility::GetScreenRect(*own) : engine::Rect{}, true);
    // The rows are already on screen, so their states are refreshed without the appear effect.
    self->FillRewards(false);
  });
}

}  // namespace Tamvire::Game::Views::Pages

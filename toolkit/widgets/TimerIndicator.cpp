/*
 * Shows the progress of a timed period as an image's fill. StartTimer records the period, and
 * Update recomputes the fill from the time left, so no elapsed time is accumulated here. A period
 * that runs out leaves the image full and visible, while StopTimer empties and hides it.
 */
#include "toolkit/widgets/TimerIndicator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/widgets/ShellFacts.h"

namespace Tamvire::Gam::UI::Components {

void TimerIndicator::Awake() { Init(); }

void TimerIndicator::Init() {
  indicator = GetComponent<engine::Image>();
  if (engine::Image* image = indicator.Get()) {
    image->fillClockwise(false);
    image->fillAmount(0);
  }
}

void TimerIndicator::StartTimer(std::int64_t endTime, int seconds) {
  // Fetches the image if the timer is started before Awake has done so.
  if (!indicator) Init();
  if (timerStarted) return;
  _endTime = endTime;
  timeSeconds = seconds;
  if (engine::Image* image = indicator.Get()) {
    image->enabled(true);
    image->fillAmount(1);
  }
  timerStarted = true;
}

void TimerIndicator::Update() {
  if (!timerStarted) return;
  const auto left = static_cast<std::int32_t>(GameTimer::TimeLeftSeconds(_endTime));
  // A period without length is over as soon as it starts.
  const float fill =
      timeSeconds > 0 ? static_cast<float>(timeSeconds - left) / static_cast<float>(timeSeconds) : 1.0f;
  // With 15 s left of 60 the fill is 45/60 = 0.75. Clamping covers an end already passed or
  // further away than the period's length.
  const float held = std::clamp(fill, 0.0f, 1.0f);
  if (engine::Image* image = indicator.Get()) image->fillAmount(held);
  // Time left is in whole seconds: a 300 s period acts at 299/300 = 0.997, one second early, but a
  // 60 s period only when full, as 59/60 = 0.983.
  if (EndTimerMode != TimerMode::None && held >= kEndActionFill) RunEndAction();
  if (held >= 1.0f) timerStarted = false;
}

void TimerIndicator::RunEndAction() {
  switch (EndTimerMode) {
    case TimerMode::MatchWait:
      // Cleared before the call, so later frames above the threshold do not repeat the action.
      EndTimerMode = TimerMode::None;
      Tamvire::Game::UI::ShellFacts::MatchTimerManualUpdate("accept");
      break;
    case TimerMode::MatchRun:
      EndTimerMode = TimerMode::None;
      Tamvire::Game::UI::ShellFacts::MatchTimerManualUpdate("finish");
      break;
    default:
      break;
  }
}

void TimerIndicator::StopTimer() {
  if (!timerStarted) return;
  timerStarted = false;
  if (engine::Image* image = indicator.Get()) {
    image->fillAmount(0);
    image->enabled(false);
  }
  EndTimerMode = TimerMode::None;
}

}  // namespace Tamvire::Gam::UI::Components

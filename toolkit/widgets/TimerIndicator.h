#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace Tamvire::Gam::UI::Components {

// What a timer tells the match controller when its period is over.
enum class TimerMode : std::int32_t { None = 0, MatchWait = 1, MatchRun = 2, TempCampaign = 3 };

// A radial fill, counter-clockwise, of how much of a server-timed period has
// passed (the home bar's match and cup timers). When a match timer is all but
// full it tells the match controller once: "accept" while waiting for the
// opponent, "finish" while the match runs. The fill follows the game timer's
// server clock.
class TimerIndicator : public engine::Component {
 public:
  // The fill at which the end action runs.
  static constexpr float kEndActionFill = 0.995f;

  // Callers set it directly too; it returns to None after the end action.
  TimerMode EndTimerMode = TimerMode::None;

  // Fills for a period of `seconds` ending at `endTime` (Unix seconds of the
  // server clock). Ignored while a period runs. A period of 0 or less is
  // complete on the first frame.
  void StartTimer(std::int64_t endTime, int seconds);
  // Stops and clears the fill; a stopped timer ignores it.
  void StopTimer();
  void SetEndTimerMode(TimerMode mode) { EndTimerMode = mode; }

  bool TimerStarted() const { return timerStarted; }
  // The running period: its end and its length.
  std::int64_t EndTime() const { return _endTime; }
  int PeriodSeconds() const { return timeSeconds; }
  engine::Image* Indicator() const { return indicator.Get(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Init();
  void RunEndAction();

  engine::Handle<engine::Image> indicator;
  std::int64_t _endTime = 0;
  int timeSeconds = 0;
  bool timerStarted = false;
};

}  // namespace Tamvire::Gam::UI::Components

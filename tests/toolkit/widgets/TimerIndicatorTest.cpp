/*
 * Checks a radial time indicator against a server clock that the tests set themselves. SetUp
 * installs a callback that records the word sent when a period ends, so the tests can see which
 * end action ran and how often. The fill is worked out in frames after StartTimer, from the clock,
 * the end time and the length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../LogCapture.h"
#include "WidgetFixture.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/widgets/TimerIndicator.h"

namespace Tamvire::Gam::UI::Components {
namespace {

using Tamvire::Game::UI::ShellFacts;

// Cases give their end time as an offset from this, so the offset -kNow produces an end time of 0.
constexpr std::int64_t kNow = 1'700'000'000;

class TimerIndicatorTest : public toolkit_test::WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    GameTimer::TimeStamp(kNow);
    ShellFacts::SetMatchTimerManualUpdate([this](std::string_view mode) { calls_.emplace_back(mode); });
  }

  TimerIndicator* MakeTimer() {
    engine::RectTransform* rect = Make("Timer", nullptr);
    // Set to Filled first, since other image types do not draw a fill amount.
    rect->gameObject().AddComponent<engine::Image>()->type(engine::Image::Type::Filled);
    return rect->gameObject().AddComponent<TimerIndicator>();
  }

  std::vector<std::string> calls_;
};

TEST_F(TimerIndicatorTest, FillEndActionAndStopAfterTheFirstFrame) {
  struct Case {
    const char* name;
    std::int64_t endOffset;
    int length;
    TimerMode mode;
    float fill;
    std::vector<std::string> calls;
    bool running;
  };
  // The fill is the elapsed share: 30 of 60 left gives 0.5, 4 of 1000 left gives 0.996. The end
  // action comes slightly early, somewhere between 0.994 and 0.996, while the timer still runs on.
  // A length of 0 or below counts as already over even with 10 left, so it never serves as a
  // divisor.
  const Case cases[] = {
      {"half way", 30, 60, TimerMode::MatchWait, 0.5f, {}, true},
      {"deadline passed while closed", -5, 60, TimerMode::MatchWait, 1.0f, {"accept"}, false},
      {"match over", 0, 600, TimerMode::MatchRun, 1.0f, {"finish"}, false},
      {"all but full", 4, 1000, TimerMode::MatchWait, 0.996f, {"accept"}, true},
      {"not yet all but full", 6, 1000, TimerMode::MatchRun, 0.994f, {}, true},
      {"campaign: no end action", -5, 60, TimerMode::TempCampaign, 1.0f, {}, false},
      {"no end time", -kNow, 60, TimerMode::None, 1.0f, {}, false},
      {"length 0", 10, 0, TimerMode::MatchWait, 1.0f, {"accept"}, false},
      {"negative length", 10, -3, TimerMode::MatchRun, 1.0f, {"finish"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls_.clear();
    TimerIndicator* timer = MakeTimer();
    EXPECT_EQ(timer->Indicator()->fillAmount(), 0);
    EXPECT_FALSE(timer->Indicator()->fillClockwise());
    timer->SetEndTimerMode(c.mode);
    timer->StartTimer(kNow + c.endOffset, c.length);
    EXPECT_EQ(timer->Indicator()->fillAmount(), 1) << "full until the first frame";
    Frames(1);
    EXPECT_NEAR(timer->Indicator()->fillAmount(), c.fill, 1e-5);
    EXPECT_EQ(calls_, c.calls);
    EXPECT_EQ(timer->TimerStarted(), c.running);
    // The "all but full" timer is still running in these frames; the action is not repeated
    // because the mode has gone back to None.
    Frames(2);
    EXPECT_EQ(calls_, c.calls) << "told once";
    if (!c.calls.empty()) {
      EXPECT_EQ(timer->EndTimerMode, TimerMode::None);
    }
    // A period that runs out leaves the image visible, unlike StopTimer.
    EXPECT_TRUE(timer->Indicator()->enabled());
  }
}

TEST_F(TimerIndicatorTest, RunsToFullWithTheServerClockAndStopsOnRequest) {
  TimerIndicator* timer = MakeTimer();
  timer->StartTimer(kNow + 30, 60);
  timer->StartTimer(kNow + 5, 10);  // ignored: the first period goes on
  Frames(1);
  EXPECT_FLOAT_EQ(timer->Indicator()->fillAmount(), 0.5f);
  // The first frame cannot tell the two periods apart, as 30 of 60 and 5 of 10 both give 0.5. Now
  // the first has 15 of 60 left, 0.75, while the second would be full.
  GameTimer::TimeStamp(kNow + 15);
  Frames(1);
  EXPECT_FLOAT_EQ(timer->Indicator()->fillAmount(), 0.75f);
  GameTimer::TimeStamp(kNow + 30);
  Frames(1);
  EXPECT_FLOAT_EQ(timer->Indicator()->fillAmount(), 1.0f);
  EXPECT_FALSE(timer->TimerStarted());

  // A finished timer accepts a new period, and here the mode is set after the start.
  timer->StartTimer(kNow + 60, 60);
  timer->SetEndTimerMode(TimerMode::MatchRun);
  Frames(1);
  timer->StopTimer();
  EXPECT_EQ(timer->Indicator()->fillAmount(), 0);
  EXPECT_FALSE(timer->Indicator()->enabled());
  EXPECT_EQ(timer->EndTimerMode, TimerMode::None);
  // Set while stopped, to see that a second StopTimer leaves it alone.
  timer->SetEndTimerMode(TimerMode::MatchWait);
  timer->StopTimer();
  EXPECT_EQ(timer->EndTimerMode, TimerMode::MatchWait) << "a stopped timer ignores StopTimer";
}

TEST_F(TimerIndicatorTest, WithoutAMatchControllerTheEndActionOnlyWarns) {
  // Drops the recorder installed by SetUp, so the end action finds no receiver. The timer still
  // has to stop, with one warning.
  ShellFacts::Reset();
  toolkit_test::LogCapture log;
  TimerIndicator* timer = MakeTimer();
  timer->SetEndTimerMode(TimerMode::MatchWait);
  timer->StartTimer(kNow - 1, 60);
  Frames(1);
  EXPECT_FALSE(timer->TimerStarted());
  EXPECT_EQ(log.Warnings(), std::vector<std::string>{"MatchTimerManualUpdate(accept): no match controller"});
}

}  // namespace
}  // namespace Tamvire::Gam::UI::Components

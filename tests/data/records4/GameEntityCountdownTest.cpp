/*
 * Drives upgrade countdowns on a hand-moved game clock and checks what they report, when they end
 * and whether they leave the clock again. Starting a countdown subscribes the model to the clock's
 * seconds event; each tick then reports the seconds left, and reaching zero calls the end hook and
 * unsubscribes. The clock and its event are static and shared by all models, so the subscriber
 * count shows whether a model is still attached. That count means something only if the event
 * starts empty, which the fixture ensures.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "data/models/BaseGameEntityModel.h"
#include "toolkit/timer/GameTimer.h"

namespace {

using Tamvire::Game::Models::Base::BaseGameEntityModel;
using Tamvire::Game::Models::Base::EntityType;

// A fixed start time keeps the seconds left independent of the real clock.
constexpr std::int64_t kNow = 1'700'000'000;

// An upgrade that ends at a fixed server time, counting the end hook.
class UpgradingModel final : public BaseGameEntityModel {
 public:
  UpgradingModel() : BaseGameEntityModel(EntityType::Equipment) {}

  // No value means that there is no upgrade; StartUpgradeTimer then refuses to start.
  std::optional<engine::DateTime> EndUpgradeTime() const override { return end; }
  void OnEndTimer() override { ++endCalls; }

  std::optional<engine::DateTime> end;
  int endCalls = 0;
};

class CountdownTest : public ::testing::Test {
 protected:
  // Listeners are removed on both sides of a test, since one left behind would distort Count() and
  // could refer to locals that are gone.
  void SetUp() override {
    GameTimer::OnSecondsChanged().RemoveAll();
    GameTimer::TimeStamp(kNow);
  }
  void TearDown() override { GameTimer::OnSecondsChanged().RemoveAll(); }

  static void EndIn(UpgradingModel& model, std::int64_t seconds) {
    model.end = engine::DateTime::FromUnixTimeSeconds(kNow + seconds);
  }
  // One whole second of frames on the game clock.
  static void AdvanceSecond() {
    // 0.25 is exact in binary, so four frames add up to exactly one second without rounding and
    // give one tick.
    for (int frame = 0; frame < 4; ++frame) GameTimer::Update(0.25F);
  }
};

TEST_F(CountdownTest, ReportsEverySecondThenEndsOnceAndUnsubscribes) {
  UpgradingModel model;
  EndIn(model, 3);
  std::vector<std::int64_t> reported;
  model.OnTimerLeftSecondsEvent().Add([&](std::int64_t left) { reported.push_back(left); });

  ASSERT_TRUE(model.StartUpgradeTimer());
  EXPECT_EQ(GameTimer::OnSecondsChanged().Count(), 1U);
  // The start itself reports 3 and the next three ticks report 2, 1 and 0. The other three seconds
  // show that nothing more is reported and that the end hook is not called again.
  for (int second = 0; second < 6; ++second) AdvanceSecond();

  EXPECT_EQ(reported, (std::vector<std::int64_t>{3, 2, 1, 0}));
  EXPECT_EQ(model.endCalls, 1);
  EXPECT_TRUE(model.UpgradeTimerComplete());
  EXPECT_EQ(GameTimer::OnSecondsChanged().Count(), 0U);
}

TEST_F(CountdownTest, CountdownWithoutListenersStillEndsAndUnsubscribes) {
  UpgradingModel model;
  EndIn(model, 2);
  ASSERT_TRUE(model.StartUpgradeTimer());
  for (int second = 0; second < 4; ++second) AdvanceSecond();

  EXPECT_EQ(model.endCalls, 1);
  EXPECT_TRUE(model.UpgradeTimerComplete());
  EXPECT_EQ(GameTimer::OnSecondsChanged().Count(), 0U);
}

TEST_F(CountdownTest, StartRefusedWhenEndedAlreadyRunningOrNoUpgrade) {
  UpgradingModel none;
  EXPECT_FALSE(none.StartUpgradeTimer());

  UpgradingModel ended;
  // An end equal to the current time leaves 0 seconds, which counts as already ended.
  EndIn(ended, 0);
  EXPECT_FALSE(ended.StartUpgradeTimer());
  EXPECT_EQ(GameTimer::OnSecondsChanged().Count(), 0U);

  UpgradingModel running;
  EndIn(running, 10);
  EXPECT_TRUE(running.StartUpgradeTimer());
  // The refused second start must not subscribe again, or each second would be handled twice.
  EXPECT_FALSE(running.StartUpgradeTimer());
  EXPECT_EQ(GameTimer::OnSecondsChanged().Count(), 1U);
}

TEST_F(CountdownTest, StoppedCountdownDropsItsListenersAndANewOneStartsClean) {
  UpgradingModel model;
  EndIn(model, 1);
  int oldCalls = 0;
  model.OnTimerLeftSecondsEvent().Add([&](std::int64_t) { ++oldCalls; });
  ASSERT_TRUE(model.StartUpgradeTimer());
  AdvanceSecond();
  ASSERT_EQ(model.endCalls, 1);
  // The count is taken after the first countdown has ended, so any later increase would come from
  // the second one.
  const int callsAtEnd = oldCalls;

  EndIn(model, 5);
  ASSERT_TRUE(model.StartUpgradeTimer());
  EXPECT_FALSE(model.UpgradeTimerComplete());
  AdvanceSecond();
  EXPECT_EQ(oldCalls, callsAtEnd);
  // A listener lasts for one countdown only. Code that restarts an upgrade has to add its
  // listeners again.
  EXPECT_EQ(model.OnTimerLeftSecondsEvent().Count(), 0U);
}

TEST_F(CountdownTest, UpdateStopsACountdownOnlyOnceTheUpgradeIsGone) {
  UpgradingModel model;
  EndIn(model, 100);
  int changes = 0;
  model.OnModelChangedEvent().Add([&] { ++changes; });
  ASSERT_TRUE(model.StartUpgradeTimer());

  // The end is still 100 seconds away, so a refresh leaves the running countdown subscribed.
  model.Update();
  EXPECT_EQ(GameTimer::OnSecondsChanged().Count(), 1U);

  model.end.reset();
  model.Parse(data::json::ValueRecord{});
  EXPECT_TRUE(model.UpgradeTimerComplete());
  // The upgrade was withdrawn and did not run out, so the countdown stops without the end hook.
  // The two changes are one from Update and one from Parse.
  EXPECT_EQ(model.endCalls, 0);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(GameTimer::OnSecondsChanged().Count(), 0U);
}

TEST_F(CountdownTest, ListenerThatRefreshesTheModelDuringATickIsSafe) {
  UpgradingModel model;
  EndIn(model, 5);
  // The first report is made inside StartUpgradeTimer, so this listener removes the upgrade while
  // the start is still running. The start still returns true, but no subscription may remain.
  model.OnTimerLeftSecondsEvent().Add([&](std::int64_t) {
    model.end.reset();
    model.Update();
  });
  ASSERT_TRUE(model.StartUpgradeTimer());
  EXPECT_EQ(GameTimer::OnSecondsChanged().Count(), 0U);
}

TEST_F(CountdownTest, DestroyingARunningModelLeavesTheClock) {
  {
    UpgradingModel model;
    EndIn(model, 10);
    ASSERT_TRUE(model.StartUpgradeTimer());
  }
  EXPECT_EQ(GameTimer::OnSecondsChanged().Count(), 0U);
  // A subscription left behind would be called on the destroyed model by this tick.
  AdvanceSecond();
}

TEST(GameTimerTest, OneTickPerFrameAndSecondsLeft) {
  GameTimer::OnSecondsChanged().RemoveAll();
  GameTimer::TimeStamp(kNow);
  int ticks = 0;
  GameTimer::OnSecondsChanged().Add([&] { ++ticks; });
  // A frame of 3 seconds still gives a single tick and moves the time stamp by 1, not by 3.
  GameTimer::Update(3.0F);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(GameTimer::TimeStamp(), kNow + 1);
  // A time of 0 gives 0 and not a large negative number, while kNow, now one second past, gives
  // -1.
  EXPECT_EQ(GameTimer::TimeLeftSeconds(0), 0);
  EXPECT_EQ(GameTimer::TimeLeftSeconds(kNow), -1);
  EXPECT_EQ(GameTimer::ToUnixTimeStamp(engine::DateTime::FromUnixTimeSeconds(kNow)), kNow);
  // This test has no fixture to clean up, and the listener refers to the local ticks.
  GameTimer::OnSecondsChanged().RemoveAll();
}

}  // namespace

/*
 * Pauses and resumes the application and checks how the root reacts in each state. In the running
 * game a short pause raises both events, resets the controllers and asks the server for fresh
 * energy and time, while a long one ends in a reload. Before the game has started, no refresh
 * follows. Pause length comes from moving the driver's clocks between the two Pause calls, and the
 * controllers' work is read from the composition's call record.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "tests/shell/root/LoopClient.h"
#include "toolkit/timer/GameTimer.h"

namespace shell_test {
namespace {

using namespace std::chrono_literals;
using Tamvire::Game::GameRoot;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

GameRoot* Root() { return static_cast<GameRoot*>(GameRoot::Instance()); }

// Pauses the application, lets `pause` of wall-clock time pass (the zone's
// offset changing to `offsetAfter`), and resumes it.
void PauseFor(LoopClient& loop, std::chrono::seconds pause, std::chrono::minutes offsetAfter = {}) {
  engine::TestDriver& driver = loop.Harness().Driver();
  driver.Pause(true);
  // The clock moves while the application is paused, so the whole jump counts as pause. Leaving
  // out offsetAfter sets the zone offset to zero.
  driver.WallClock(driver.WallClockNow() + pause, offsetAfter);
  driver.Pause(false);
}

TEST(GameRootPauseTest, ResumeInMainRefreshesAfterAShortPauseAndReloadsAfterALongOne) {
  struct Case {
    const char* what;
    std::chrono::seconds pause;
    std::chrono::minutes offsetBefore;
    std::chrono::minutes offsetAfter;
    bool reloads;
  };
  // The limit is inclusive: 15 minutes 29 seconds still refreshes and 15 minutes 30 seconds
  // reloads. In the zone row local time moves 70 minutes, 10 of pause and 60 of offset, so a
  // measurement by local time would end in a reload.
  for (const Case& c : {Case{"15:29", 15min + 29s, {}, {}, false}, Case{"15:30", 15min + 30s, {}, {}, true},
                        // An hour of zone change during ten minutes: still a short pause.
                        Case{"zone change", 10min, 120min, 180min, false}}) {
    SCOPED_TRACE(c.what);
    LoopClient loop;
    ASSERT_TRUE(loop.StartPastLoadingScreen());
    loop.Harness().Driver().WallClock(loop.Harness().Driver().WallClockNow(), c.offsetBefore);
    PlainEvents events({"gamePaused", "gameUnpaused"});
    const auto& record = *loop.client.composition->record;
    // Remembered so that record.calls[before] is the first call the pause itself causes, after
    // everything the sign-in recorded.
    const std::size_t before = record.calls.size();

    PauseFor(loop, c.pause, c.offsetAfter);
    EXPECT_TRUE(loop.Harness().Driver().LogContains("Start restart timer"));
    // The settings controller's kind saves on pause.
    ASSERT_GT(record.calls.size(), before);
    EXPECT_EQ(record.calls[before].what, "Bravo.OnPaused");
    if (c.reloads) {
      EXPECT_THAT(events.raised, ElementsAre("gamePaused"));
      EXPECT_TRUE(GameRoot::IsReloading());
      EXPECT_EQ(loop.hub->Count("CloseAll"), 1);
      // IsReloading is static, so the reload is run to its end before this row's client is
      // destroyed and the next one starts.
      ASSERT_TRUE(loop.Harness().StepUntil([] { return !GameRoot::IsReloading(); }));
      continue;
    }
    EXPECT_THAT(events.raised, ElementsAre("gamePaused", "gameUnpaused"));
    EXPECT_THAT(record.Names(".Reset"), ElementsAre("Alpha.Reset", "Bravo.Reset", "Charlie.Reset", "Delta.Reset"));
    EXPECT_FALSE(GameRoot::IsReloading());
    EXPECT_FALSE(Root()->IsPaused());
    // The sign-in handed over the same energy once already.
    const auto energyCalls = [&] {
      const auto names = record.Names();
      return std::count(names.begin(), names.end(), "UpdateEnergyValue 37");
    };
    // The game clock ticks after the main-thread queue in a frame, so the
    // frame that applies the answer may already count one second on from it.
    int secondsAfterAnswer = 0;
    GameTimer::OnSecondsChanged().Add(engine::Delegate<void()>([&] {
      // The sign-in accounts for the first of the two energy calls, so ticks are counted only once
      // the unpause answer has been applied.
      if (energyCalls() == 2) ++secondsAfterAnswer;
    }));
    ASSERT_TRUE(loop.Harness().StepUntil([&] { return energyCalls() == 2; }));
    const auto names = record.Names();
    // Searches from the back for the latest batch, skipping any earlier one. base() points one
    // past the match, so a match at index 5 gives 6 and the subtraction returns to 5.
    const auto chats = std::find(names.rbegin(), names.rend(), "SetAllHistories").base() - 1;
    EXPECT_THAT(std::vector<std::string>(chats, names.end()),
                ElementsAre("SetAllHistories", "SetQuestInfo", "SetDailyTasksModel", "UpdateEnergyValue 37"));
    // With one tick in the answer's frame the clock reads 1798625401, without one 1798625400.
    EXPECT_EQ(GameTimer::TimeStamp(), 1798625400 + secondsAfterAnswer);
    EXPECT_LE(secondsAfterAnswer, 1);
  }
}

TEST(GameRootPauseTest, APauseOutsideTheGameOnlyRecordsTheState) {
  struct Case {
    const char* what;
    hockey_test::HarnessOptions options;
    const char* scene;
  };
  for (const Case& c : {Case{"preload scene", {}, "PreloadScene"}, Case{"game not started", WithScenario("new-account"), "StartOnceScene"}}) {
    SCOPED_TRACE(c.what);
    LoopClient loop(c.options);
    ASSERT_TRUE(loop.Harness().Start());
    ASSERT_TRUE(loop.Harness().StepUntilScene(c.scene));
    PlainEvents events({"gamePaused", "gameUnpaused"});
    loop.Harness().Driver().Pause(true);
    EXPECT_TRUE(Root()->IsPaused());
    loop.Harness().Driver().AdvanceRealTime(60);
    loop.Harness().Driver().Pause(false);
    EXPECT_FALSE(Root()->IsPaused());
    EXPECT_THAT(loop.client.composition->record->Names(".Reset"), IsEmpty());
    loop.StepSeconds(1);
    EXPECT_TRUE(loop.Harness().Peer().Requests("Account/OnUnpause").empty());
    if (std::string(c.scene) == "PreloadScene") {
      EXPECT_THAT(events.raised, IsEmpty());
      EXPECT_FALSE(loop.Harness().Driver().LogContains("Start restart timer"));
    } else {
      EXPECT_THAT(events.raised, ElementsAre("gamePaused"));
    }
  }
}

TEST(GameRootPauseTest, TheUnpauseAnswerReachesTheControllersOnlyWithData) {
  struct Case {
    const char* what;
    peer::ScriptedAnswer answer;
    bool applied;
  };
  for (const Case& c : {Case{"energy and time", peer::ScriptedAnswer::Json(200, R"({"Energy":42,"Timestamp":1999000000})"), true},
                  Case{"no data", peer::ScriptedAnswer::Json(200, "null"), false},
                  Case{"failure", peer::ScriptedAnswer::Json(500, "{}"), false}}) {
    SCOPED_TRACE(c.what);
    LoopClient loop;
    ASSERT_TRUE(loop.StartPastLoadingScreen());
    loop.Harness().Peer().Script("Account/OnUnpause", {c.answer});
    const auto& record = *loop.client.composition->record;
    const std::int64_t clock = GameTimer::TimeStamp();
    PauseFor(loop, 60s);
    ASSERT_TRUE(loop.Harness().StepUntil(
        [&] { return loop.Harness().Peer().Requests("Account/OnUnpause").size() == 1 && loop.Harness().Answered(); }));
    loop.StepSeconds(1);
    if (c.applied) {
      // 42 differs from the 37 handed over at sign-in, so a match can come only from this answer.
      EXPECT_NE(record.Find("UpdateEnergyValue 42"), nullptr);
      EXPECT_GE(GameTimer::TimeStamp(), 1999000000);
    } else {
      EXPECT_EQ(record.Find("UpdateEnergyValue 42"), nullptr);
      // The slack covers ticks while frames are stepped, yet is too small for the 60 seconds of
      // pause to have been added to the game clock.
      EXPECT_LT(GameTimer::TimeStamp(), clock + 10);
    }
  }
}

}  // namespace
}  // namespace shell_test

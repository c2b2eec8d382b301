/*
 * Checks pure rules from tables of inputs and expected results: which threshold a reward id
 * belongs to, whether its row is locked, which event a take raises, what state a fuss step is in
 * and what the VIP bar shows. Nothing is signed in or stepped, and no state passes from one test
 * to the next.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/progression/FussController.h"
#include "game/progression/RushTrack.h"
#include "game/progression/VipBar.h"

// The track rules shared by the rush, fuss, 3x3 and party rows, the fuss
// step states and the VIP bar, without a server.
namespace progression_rush_track_test {
namespace {

namespace RushTrack = Tamvire::Game::Models::RushTrack;
using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::Controllers::FussController;
using Tamvire::Game::Models::VipBar;

TEST(RushTrackTest, IdsMapToThresholdsOverTheThreeRanges) {
  struct Row {
    int id;
    std::optional<std::size_t> index;
  };
  // In these rows the tens digit less one is the index, whatever hundreds or thousands stand
  // before it: 25, 125 and 1025 give 1. With three thresholds 41 would give 3, which is out of
  // range, and 3 has no tens digit, so both have no index.
  for (const Row& row : {Row{12, 0}, Row{112, 0}, Row{1012, 0}, Row{25, 1}, Row{125, 1}, Row{1025, 1},
                         Row{31, 2}, Row{41, std::nullopt}, Row{1041, std::nullopt}, Row{3, std::nullopt},
                         Row{-5, std::nullopt}}) {
    EXPECT_EQ(RushTrack::ThresholdIndex(row.id, 3), row.index) << row.id;
  }
}

TEST(RushTrackTest, StagesAndThresholdsLockRows) {
  const std::vector<int> levels{100, 200, 300};
  struct Row {
    int id;
    bool stage2, stage3;
    double points;
    bool locked;
  };
  // Reaching a threshold is enough: id 11 opens at exactly 100, while id 21 is locked at 199 of
  // 200. An id ending in 2 also needs stage2 and one ending in 3 needs stage3; neither flag stands
  // in for the other, as 12 with stage3 alone stays locked.
  for (const Row& row : {Row{11, false, false, 100, false}, Row{21, false, false, 199, true},
                         Row{12, false, true, 300, true}, Row{12, true, false, 300, false},
                         Row{13, true, false, 300, true}, Row{113, false, true, 100, false},
                         Row{41, true, true, 1000, true}}) {
    EXPECT_EQ(RushTrack::IsLocked(row.id, row.stage2, row.stage3, levels, row.points), row.locked) << row.id;
  }
  // No thresholds at all: every row is locked.
  EXPECT_TRUE(RushTrack::IsLocked(11, true, true, {}, 1000));
}

TEST(RushTrackTest, ThePressedRowRaisesTheEventOfItsPageOrTheFussOne) {
  EXPECT_EQ(RushTrack::TakeEventKey(false, NavigationPageTypes::Season3X3), "Page3X3.TakeReward");
  EXPECT_EQ(RushTrack::TakeEventKey(false, NavigationPageTypes::Party), "Party.TakeRushReward");
  EXPECT_EQ(RushTrack::TakeEventKey(false, NavigationPageTypes::DailyTasksActiv), "Rush.TakeReward");
  // With the first argument true the page no longer matters.
  EXPECT_EQ(RushTrack::TakeEventKey(true, NavigationPageTypes::Party), "Quest.TakeReward");
  EXPECT_EQ(RushTrack::TakeEventKey(true, NavigationPageTypes::Season3X3), "Quest.TakeReward");
}

TEST(FussStepStateTest, DoneCurrentAndLockedFollowTheLastCompletedStep) {
  using S = FussController::StepState;
  // The arguments are the step and the last completed step. A step up to the last one is done, the
  // next is current and later ones are locked, so with nothing completed (0) step 1 is current.
  EXPECT_EQ(FussController::StateOf(1, 1), S::Done);
  EXPECT_EQ(FussController::StateOf(1, 5), S::Done);
  EXPECT_EQ(FussController::StateOf(2, 1), S::Current);
  EXPECT_EQ(FussController::StateOf(1, 0), S::Current);
  EXPECT_EQ(FussController::StateOf(3, 1), S::Locked);
}

TEST(VipBarTest, ClampsTheTextNotTheFillAndNeverDividesByNothing) {
  JQW::Application::Managers::DTOs::VipStatusDto status;
  struct Row {
    std::optional<int> experience, next;
    std::string text;
    float fill;
  };
  for (const Row& row : {Row{1200, 2000, "1200/<size=27>2000</size>", 0.6F},
                         Row{2500, 2000, "2000/<size=27>2000</size>", 1.25F},
                         Row{-10, 2000, "0/<size=27>2000</size>", -0.005F},
                         Row{1200, 0, "0/<size=27>0</size>", 0.0F},
                         Row{1200, std::nullopt, "0/<size=27></size>", 0.0F},
                         Row{std::nullopt, std::nullopt, "0/<size=27></size>", 0.0F}}) {
    // The status object is shared by the rows, so both fields are set on each pass, empty ones
    // included. 2500 of 2000 shows 2000 but fills 2500 / 2000 = 1.25; a next level of zero or none
    // gives 0 for both the shown experience and the fill.
    status.Experience = row.experience;
    status.NextLevelExperience = row.next;
    const VipBar bar = VipBar::Of(status);
    EXPECT_EQ(bar.progressText, row.text);
    EXPECT_FLOAT_EQ(bar.fill, row.fill) << row.text;
  }
}

}  // namespace
}  // namespace progression_rush_track_test

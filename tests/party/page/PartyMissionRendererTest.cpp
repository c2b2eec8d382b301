#include <gtest/gtest.h>

#include <string>

#include "party/page/PartyMissionRenderer.h"

// The mission card's figures: boosted amounts, durations and task goals.
namespace party_test {
namespace {

using Tamvire::Game::Views::Renderers::PartyMissionRenderer;
using Tamvire::Game::Views::Renderers::PartyMissionTaskRenderer;

TEST(PartyMissionFigures, BoostedAmountsRoundUpInWholeNumbers) {
  struct Case {
    int value, boosted, percent, shown;
  };
  const Case cases[] = {
      {100, 1, 10, 110},  // in doubles 1.1 * 100 comes out above 110 and rounded to 111
      {120, 1, 25, 150},  // the second booster's experience example
      {5, 2, 10, 6},      // factor 1.2, 6.0
      {9, 2, 10, 11},     // 10.8 shows as 11
      {7, 0, 10, 7},      // no booster: the figure as it is
      {0, 3, 50, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PartyMissionRenderer::Boosted(c.value, c.boosted, c.percent), c.shown)
        << c.value << " x" << c.boosted << " @" << c.percent;
  }
}

TEST(PartyMissionFigures, DurationsUseTheConstantTimeSpanForm) {
  EXPECT_EQ(PartyMissionRenderer::DurationText(90), "01:30:00");
  EXPECT_EQ(PartyMissionRenderer::DurationText(1500), "1.01:00:00");
  EXPECT_EQ(PartyMissionRenderer::DurationText(0), "00:00:00");
  EXPECT_EQ(PartyMissionRenderer::DurationText(2880), "2.00:00:00");
}

TEST(PartyMissionFigures, TheGoalIsTheFirstCounterAboveZeroInTheTablesOrder) {
  PartyMissionTaskRenderer::PartyMissionTaskDto task;
  EXPECT_FALSE(PartyMissionTaskRenderer::GoalOf(task).has_value()) << "all zero";
  task.MatchPlays = 5;
  task.Goals = 10;
  task.RatingMatchWins = 2;
  auto goal = PartyMissionTaskRenderer::GoalOf(task);
  ASSERT_TRUE(goal.has_value());
  EXPECT_EQ(goal->key, "party.campaign.requireGoals") << "goals come before matches";
  EXPECT_EQ(goal->amount, 10);
  task = {};
  task.RatingMatchWins = 2;
  EXPECT_EQ(PartyMissionTaskRenderer::GoalOf(task)->key, "party.campaign.requireRatingWin");
}

TEST(PartyMissionFigures, TheRewardsHelpListsTheKindsAboveZeroTwoToALine) {
  PartyMissionRenderer::MissionDto mission;
  mission.Money = 500;
  mission.Gold = 0;
  mission.SoloTokens = 3;
  mission.CityBucks = 7;
  mission.CityFans = -2;
  const std::string text = PartyMissionRenderer::RewardsInfoText(mission);
  const std::string lines = "<align=\"left\">\n\n<pos=25%><sprite name=\"money\">500<pos=50%><sprite name=\"soloToken\">3\n"
                            "<pos=25%><sprite name=\"cityBucks\">7";
  ASSERT_GE(text.size(), lines.size());
  EXPECT_EQ(text.substr(0, 27), "<size=130%><align=\"center\">");
  EXPECT_EQ(text.substr(text.size() - lines.size()), lines) << "gold at zero and negative fans left out";
}

}  // namespace
}  // namespace party_test

/*
 * Checks the figures and texts of the party page's mission card, its tasks and the weekly prizes
 * by calling static functions directly, with no client or server running. Plain numbers or records
 * go in, and the amount or text that comes out is compared, rich-text tags included.
 */
#include <gtest/gtest.h>

#include <string>

#include "party/page/PartyMissionRenderer.h"
#include "party/page/PartyPage.h"
#include "toolkit/locale/LocaleManager.h"

// The mission card's figures: boosted amounts, durations and task goals.
namespace party_test {
namespace {

using Tamvire::Game::Views::Renderers::PartyMissionRenderer;
using Tamvire::Game::Views::Renderers::PartyMissionTaskRenderer;

TEST(PartyMissionFigures, BoostedAmountsRoundUpInWholeNumbers) {
  struct Case {
    int value, boosted, percent, shown;
  };
  // The percentage counts once per booster: 9 with two boosters of 10 is 9 * 120 / 100 = 10.8, and
  // the fraction is rounded up.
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
  // The argument is in minutes: 1500 is one day of 1440 plus 60, and the day part with its dot
  // appears only once there is a whole day.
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
  // Goals has to be zero again, since it would win over RatingMatchWins.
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
  // Kinds alternate between the 25% and 50% positions, so the third one, cityBucks, opens a new
  // line.
  const std::string lines = "<align=\"left\">\n\n<pos=25%><sprite name=\"money\">500<pos=50%><sprite name=\"soloToken\">3\n"
                            "<pos=25%><sprite name=\"cityBucks\">7";
  // Without this check the unsigned subtraction below could wrap on a short text, and substr would
  // throw.
  ASSERT_GE(text.size(), lines.size());
  EXPECT_EQ(text.substr(0, 27), "<size=130%><align=\"center\">");
  EXPECT_EQ(text.substr(text.size() - lines.size()), lines) << "gold at zero and negative fans left out";
}

TEST(PartyWeekPrizes, SinglePlacesAndBandsInPlaceOrder) {
  using Tamvire::Game::Views::Pages::PartyPage;
  const auto& locale = ZRTools::Localization::LocaleManager::Instance();
  // Out of order on purpose: the text follows the places.
  const std::string text = PartyPage::PrizesText({{10, 5}, {1, 50}, {3, 20}, {2, 30}});
  // Place 10 follows place 3, so its prize covers the band from 4 to 10 and is passed as first
  // place, prize, last place. Places 1 to 3 have no gap before them and take the single-place
  // line.
  const std::string expected = "<align=\"left\">" + locale.GetText("party.week.prizesLine0") + "\n\n" +
                               locale.GetText("party.week.prizesLine1", {1, 50}) + "\n" +
                               locale.GetText("party.week.prizesLine1", {2, 30}) + "\n" +
                               locale.GetText("party.week.prizesLine1", {3, 20}) + "\n" +
                               locale.GetText("party.week.prizesLine2", {4, 5, 10});
  EXPECT_EQ(text, expected);
  EXPECT_EQ(PartyPage::PrizesText({}), "<align=\"left\">" + locale.GetText("party.week.prizesLine0") + "\n");
}

}  // namespace
}  // namespace party_test

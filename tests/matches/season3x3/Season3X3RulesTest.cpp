/*
 * Pins the rules behind the 3x3 page's numbers and texts without signing in or opening the page.
 * Most checks call static functions with plain values: when a pushed power replaces the shown one,
 * how a result reads from either side, and what the next slot level costs. Taking a reward depends
 * on state, so that check feeds a bare row one case after another and asks it for its decision.
 * Table rows carry a description that names the failing case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matches/season3x3/Page3X3.h"
#include "engine/core/GameObject.h"
#include "matches/season3x3/Season3X3RewardRow.h"
#include "matches/season3x3/Season3X3SlotRenderer.h"

namespace matches_test {
namespace {

using Tamvire::Game::Views::Pages::Page3X3;
using Result = Page3X3::CompleteMatchResultModel;

TEST(Season3X3RulesTest, PowerPushThresholds) {
  struct Row {
    const char* what;
    bool (*changed)(double, double);
    double shown, pushed;
    bool expected;
  };
  const Row rows[] = {
      {"power + 0.8", Page3X3::FootballPowerChanged, 2400, 2400.8, false},
      {"power + 1 after rounding", Page3X3::FootballPowerChanged, 2400.4, 2401.4, false},
      {"power + 2 after rounding", Page3X3::FootballPowerChanged, 2400, 2401.6, true},
      {"power - 2", Page3X3::FootballPowerChanged, 2400, 2398, true},
      // Halves to even: 2.5 -> 2 and 3.5 -> 4 differ by 2.
      {"power halves to even", Page3X3::FootballPowerChanged, 2.5, 3.5, true},
      {"form + 0.1", Page3X3::MediaPowerChanged, 88.5, 88.6, true},
      {"form - 0.1", Page3X3::MediaPowerChanged, 88.5, 88.4, true},
      {"form + 0.05", Page3X3::MediaPowerChanged, 88.5, 88.55, false},
      {"courage within one decimal", Page3X3::CourageChanged, 51.0, 51.04, false},
      {"courage up a decimal", Page3X3::CourageChanged, 51.0, 51.06, true},
      {"courage down", Page3X3::CourageChanged, 51.0, 50.9, true},
  };
  for (const Row& row : rows) EXPECT_EQ(row.changed(row.shown, row.pushed), row.expected) << row.what;
}

// The flag says whether the club was the first player; it selects both the order of the goals and
// which rating and delta are used. The delta loses its fraction, 12.4 becoming 12, and gets a plus
// sign only above zero.
TEST(Season3X3RulesTest, ResultAndRatingTexts) {
  Result win;
  win.FirstPlayerGoals = 3;
  win.SecondPlayerGoals = 2;
  win.Rating = 1512;
  win.Delta = 12.4;
  win.RatingOp = 1488;
  win.DeltaOp = -12.4;
  EXPECT_EQ(Page3X3::ScoreText(win, true), "3 : 2");
  EXPECT_EQ(Page3X3::RatingText(win, true), "1512 (+12)");

  // A shootout lost by the club as the second player: its goals come first.
  Result shootout = win;
  // A shootout adds a two-byte UTF-8 suffix directly after the second number, with no space.
  shootout.IsBullites = true;
  EXPECT_EQ(Page3X3::ScoreText(shootout, false), "2 : 3\xD0\x91");
  EXPECT_EQ(Page3X3::RatingText(shootout, false), "1488 (-12)");

  Result level;
  level.Rating = 1500;
  EXPECT_EQ(Page3X3::RatingText(level, true), "1500 (0)");
  EXPECT_EQ(Page3X3::ScoreText(level, true), "0 : 0");
}

TEST(Season3X3RulesTest, PowerTextDropsLeadingBlanks) {
  EXPECT_EQ(Page3X3::PowerText(2400), "2 400");
  EXPECT_EQ(Page3X3::PowerText(500), "500");
  EXPECT_EQ(Page3X3::PowerText(1234567.4), "1 234 567");
}

TEST(Season3X3RulesTest, NextUpgradePriceIsTheRowOfTheNextLevel) {
  using Info = Network::Data::DataModels::Season3x3SlotInfo;
  // Each row holds level, bonus and price. The price belongs to reaching that level, so a slot at
  // level 1 pays the 100 of row 2, and level 4 has no following row to pay for.
  const auto table = std::make_shared<std::vector<Info>>(
      std::vector<Info>{{1, 5, 0}, {2, 10, 100}, {3, 15, 250}, {4, 20, 500}});
  EXPECT_EQ(Season3X3SlotRenderer::NextPrice(table, 1), 100);
  EXPECT_EQ(Season3X3SlotRenderer::NextPrice(table, 3), 500);
  EXPECT_EQ(Season3X3SlotRenderer::NextPrice(table, 4), std::nullopt) << "the last level";
  EXPECT_EQ(Season3X3SlotRenderer::NextPrice(table, std::nullopt), std::nullopt) << "no level from the server";
  EXPECT_EQ(Season3X3SlotRenderer::NextPrice(nullptr, 1), std::nullopt) << "no table";
}

// A reward can be taken only when it is not collected, the points reach the
// level of its step and its stage is open; its Id names step and stage.
TEST(Season3X3RulesTest, ARewardIsTakenOnlyWhenReachedAndInAnOpenStage) {
  using Row = Tamvire::Game::Views::Renderers::Season3X3RewardRow;
  // The last digit of an Id is the stage and the digit before it the step, counted from 1; higher
  // digits are ignored. So 1031 is step 3 of stage 1 and gives index 2.
  EXPECT_EQ(Row::LevelIndex(11), 0);
  EXPECT_EQ(Row::LevelIndex(23), 1);
  EXPECT_EQ(Row::LevelIndex(121), 1);
  EXPECT_EQ(Row::LevelIndex(1031), 2);
  struct Case {
    const char* what;
    int id;
    bool collected, stage2, stage3;
    double points;
    bool levels;
    bool takeable;
  };
  // Reaching a level exactly is enough: 100 points open step 1, 199 do not open step 2. The stage
  // flags are independent, so 33 can be taken with stage 2 closed. Id 41 points past the three
  // levels and Id 2 has step 0, and both must be refused without reading outside the list.
  const Case cases[] = {
      {"stage 1, level reached", 11, false, false, false, 100, true, true},
      {"stage 1, level not reached", 21, false, true, true, 199, true, false},
      {"stage 1, collected", 11, true, true, true, 300, true, false},
      {"stage 2 closed", 12, false, false, true, 300, true, false},
      {"stage 2 open", 12, false, true, false, 100, true, true},
      {"stage 3 closed", 33, false, true, false, 300, true, false},
      {"stage 3 open, level reached", 33, false, false, true, 300, true, true},
      {"a step past the levels", 41, false, true, true, 1000, true, false},
      {"an Id without a step", 2, false, true, true, 1000, true, false},
      {"no levels", 11, false, true, true, 1000, false, false},
  };
  // One row serves all cases, so SetData must replace everything the case before it left behind.
  auto* row = engine::GameObject::Create("Row")->AddComponent<Row>();
  const auto levels = std::make_shared<std::vector<int>>(std::vector<int>{100, 200, 300});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto reward = std::make_shared<Row::RushRewardDto>();
    reward->Id = c.id;
    reward->IsCollected = c.collected;
    row->SetData(reward, c.stage2, c.stage3, c.levels ? levels : nullptr, c.points);
    EXPECT_EQ(row->CanTake(), c.takeable);
  }
  engine::DestroyImmediate(&row->gameObject());
}

}  // namespace
}  // namespace matches_test

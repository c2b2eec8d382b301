/*
 * Parses bot-round records into a model and checks which fields arrive, in which order, and what a
 * missing key or a second parse does. Each test goes from JSON text through the Record helper into
 * Parse. Leaderboard rows keep the order of the input, while rewards are sorted by place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/json/ValueRecord.h"
#include "game/matches/MatchBotModeModel.h"

namespace matches_test {
namespace {

using Tamvire::Game::Models::MatchBotModeModel;

// Reports a parse error as a test failure with the parser's message, then returns an empty record,
// so the test continues without dereferencing an empty optional.
data::json::ValueRecord Record(const std::string& text) {
  std::string error;
  auto record = data::json::ValueRecord::Parse(text, &error);
  EXPECT_TRUE(record) << error;
  return record.value_or(data::json::ValueRecord{});
}

TEST(MatchBotModeModelTest, ReadsTheRoundItsLeaderboardInOrderAndTheRewardsByPlace) {
  MatchBotModeModel model;
  model.Parse(Record(R"({"botNum":7,"hardness":3,"roundEnd":1900000000,
      "logo":{"logoId":12,"logoSaturation":0.5,"logoColor":0.25},
      "leaderboard":[
        {"n":2,"name":"Second","goals":4,"goalsPassed":6,"wins":1,"matches":3,"logoId":5,"logoColor":0.1,"logoSaturation":0.9},
        {"n":1,"name":"First","goals":9,"goalsPassed":2,"matches":3,"logoId":6,"logoColor":0.2,"logoSaturation":0.8}],
      "rewards":[{"place":3},{"place":1},{"place":2}]})"));
  EXPECT_EQ(model.BotNum, 7);
  EXPECT_EQ(model.Hardness, 3);
  EXPECT_EQ(model.NextBattle, 1900000000);
  ASSERT_NE(model.Logo, nullptr);
  EXPECT_EQ(model.Logo->Id, 12);
  EXPECT_FLOAT_EQ(model.Logo->Saturation, 0.5f);
  EXPECT_FLOAT_EQ(model.Logo->Color, 0.25f);

  ASSERT_EQ(model.Leaderboard.size(), 2u);
  // The row with "n":2 comes first in the JSON and stays first: n is stored, not used for sorting.
  EXPECT_EQ(model.Leaderboard[0].Name, "Second");
  EXPECT_EQ(model.Leaderboard[0].Wins, 1);
  EXPECT_EQ(model.Leaderboard[1].Num, 1);
  EXPECT_EQ(model.Leaderboard[1].Goals, 9);
  EXPECT_EQ(model.Leaderboard[1].GoalsPassed, 2);
  // This row has no "wins" key, so the count stays 0.
  EXPECT_EQ(model.Leaderboard[1].Wins, 0);
  EXPECT_FLOAT_EQ(model.Leaderboard[1].LogoSaturation, 0.8f);
  for (const auto& row : model.Leaderboard) EXPECT_EQ(row.Id, engine::Guid::Empty());

  // The input lists places 3, 1, 2, so this order can only come from sorting.
  std::vector<int> places;
  for (const auto& reward : model.Rewards) places.push_back(reward.Place);
  EXPECT_EQ(places, (std::vector<int>{1, 2, 3}));

  // A second round keeps the logo object and replaces the lists.
  const auto* logo = model.Logo.get();
  model.Parse(Record(R"({"botNum":8,"hardness":1,"roundEnd":5,"logo":{"logoId":1,"logoSaturation":1,"logoColor":0},
      "leaderboard":[],"rewards":[{"place":4}]})"));
  // The same object is refilled, its id going from 12 to 1, so a pointer taken before the second
  // parse sees the new values.
  EXPECT_EQ(model.Logo.get(), logo);
  EXPECT_EQ(model.Logo->Id, 1);
  EXPECT_TRUE(model.Leaderboard.empty());
  // One reward and not four: the earlier three are dropped, not added to.
  ASSERT_EQ(model.Rewards.size(), 1u);
}

TEST(MatchBotModeModelTest, AMissingKeyKeepsItsDefaultAndTheRestIsRead) {
  MatchBotModeModel model;
  model.Parse(Record(R"({"botNum":"seven","roundEnd":99,
      "logo":{"logoId":3,"logoSaturation":0.5},
      "leaderboard":[{"n":1,"name":"NoGoals","goalsPassed":2,"matches":1,"logoId":6,"logoColor":0.2,"logoSaturation":0.8}],
      "rewards":[{"prize":10},{"place":2}]})"));
  // The key is present but holds text; a value of the wrong type is treated like a missing one.
  EXPECT_EQ(model.BotNum, 0);
  EXPECT_EQ(model.Hardness, 0);
  EXPECT_EQ(model.NextBattle, 99);
  ASSERT_NE(model.Logo, nullptr);
  EXPECT_EQ(model.Logo->Id, 3);
  EXPECT_FLOAT_EQ(model.Logo->Color, 0);
  ASSERT_EQ(model.Leaderboard.size(), 1u);
  // The missing "goals" costs the row just that one field: the name and the logo id are still
  // read.
  EXPECT_EQ(model.Leaderboard[0].Goals, 0);
  EXPECT_EQ(model.Leaderboard[0].Name, "NoGoals");
  EXPECT_EQ(model.Leaderboard[0].LogoId, 6);
  ASSERT_EQ(model.Rewards.size(), 2u);
  // A reward without a place is kept with place 0, and so comes before place 2.
  EXPECT_EQ(model.Rewards[0].Place, 0);
  EXPECT_EQ(model.Rewards[1].Place, 2);

  MatchBotModeModel empty;
  empty.Parse(Record("{}"));
  // The logo object is created only when the record has one, so callers must expect null.
  EXPECT_EQ(empty.Logo, nullptr);
  EXPECT_TRUE(empty.Leaderboard.empty());
  EXPECT_TRUE(empty.Rewards.empty());
}

}  // namespace
}  // namespace matches_test

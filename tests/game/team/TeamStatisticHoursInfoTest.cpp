/*
 * Checks that the hours statistics are read from a JSON record, and that a record lacking a key
 * gives no result at all. One complete text serves both halves: it is read whole, then with one
 * key cut out.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/json/ValueRecord.h"
#include "game/team/TeamStatisticHoursInfo.h"

namespace team_test {
namespace {

TEST(TeamStatisticHoursInfoTest, ReadsEveryKeyAndDropsAnIncompleteRecord) {
  std::string text =
      R"({"match_hard_wins":1,"match_equal_wins":2,"match_weak_wins":3,"match_bullites_wins":4,)"
      R"("match_bullites_loss":5,"trainings":6,"cup_wins":7,"cup_loss":8,"tournament_wins":9,)"
      R"("tournament_medalist":10,"competitions_win":11,"competitions_medalist":12,"goals":13,)"
      R"("missed_goals":14,"match_loss":15,"battleWinner":16,"battlePrizer":17,"effectiveBonus":2.5,)"
      R"("effectiveBonusAttack":1,"effectiveBonusDeffence":0.5})";
  // Text that fails to parse is read as an empty record.
  const auto read = [](const std::string& json) {
    return Tamvire::Game::Models::TeamStatisticHoursInfo::FromRecord(
        data::json::ValueRecord::Parse(json).value_or(data::json::ValueRecord()));
  };
  const auto info = read(text);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->match_hard_wins, 1);
  EXPECT_EQ(info->battlePrizer, 17);
  EXPECT_FLOAT_EQ(info->effectiveBonus, 2.5f);
  EXPECT_FLOAT_EQ(info->effectiveBonusAttack, 1.0f);
  // One whole-number key and one fractional key are tried. Each pattern includes its trailing
  // comma, so the shortened text stays valid JSON and the missing key is the sole difference.
  for (const char* key : {"\"goals\":13,", "\"effectiveBonusAttack\":1,"}) {
    std::string missing = text;
    missing.erase(missing.find(key), std::string(key).size());
    EXPECT_FALSE(read(missing)) << key;
  }
}

}  // namespace
}  // namespace team_test

/*
 * Checks how settings are read from a list of string pairs and how numeric lists are turned into
 * prices, factors and view stages. The typed number readers return a value together with a state,
 * so a missing key can be told from text that does not parse. The rarity look-ups and the view
 * stages work on integer lists and fall back to 0 when nothing matches. Tests that expect warnings
 * create a TestDriver first and search its log afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/ConfigurationLoadingExtensions.h"
#include "data/records/EquipmentViewStages.h"
#include "engine/core/TestDriver.h"

namespace {

using namespace BrelloqDraskel::Data::InfoModels;
using JQW::Domain::Models::Enums::Rarity;
using Config = ConfigurationLoadingExtensions;
using State = ConfigurationValueState;

TEST(ConfigurationLoadingExtensions, KeysMatchExactlyAndTheFirstPairWins) {
  // The entries are a list, not a map, so a key can repeat: "Limit" gives 5 and the later 9 is
  // ignored, while "limit" is a separate key.
  const Config::Entries entries = {{"Limit", "5"}, {"limit", "7"}, {"Limit", "9"}, {"Text", "hello"}};
  EXPECT_EQ(Config::GetInt(entries, "Limit").Value, 5);
  EXPECT_TRUE(Config::GetInt(entries, "LIMIT").IsAbsent());
  EXPECT_TRUE(Config::ContainsKey(entries, "limit"));
  EXPECT_FALSE(Config::ContainsKey(entries, "LIMIT"));
  EXPECT_EQ(Config::GetString(entries, "Text"), "hello");
  EXPECT_FALSE(Config::GetString(entries, "text"));
}

TEST(ConfigurationLoadingExtensions, EachReaderTellsReadAbsentAndUnreadable) {
  engine::TestDriver driver;
  const Config::Entries entries = {
      {"Whole", " 42 "},    {"Huge", "9000000000"}, {"Real", "0.25"},     {"Comma", "0,25"},
      {"List", "3, 1 ,2"},  {"Stray", "12a"},       {"BadList", "1,,2"},  {"Empty", ""},
      {"Negative", "-7"},   {"Exponent", "1e3"},    {"TwoSigns", "+-5"},  {"Plus", "+0.5"},
  };
  struct Case {
    const char* key;
    State intState, longState, doubleState, listState;
  };
  // Outer spaces are ignored, and a single number also reads as a list of one. 9000000000 is above
  // the int limit of 2147483647 but fits a long. The comma is no decimal separator, so "0,25"
  // fails as a double yet reads as the list 0, 25. One empty element spoils the whole list, and an
  // empty text is Unreadable, not Absent.
  const Case cases[] = {
      {"Whole", State::Read, State::Read, State::Read, State::Read},
      {"Huge", State::Unreadable, State::Read, State::Read, State::Unreadable},
      {"Real", State::Unreadable, State::Unreadable, State::Read, State::Unreadable},
      {"List", State::Unreadable, State::Unreadable, State::Unreadable, State::Read},
      {"Comma", State::Unreadable, State::Unreadable, State::Unreadable, State::Read},
      {"Stray", State::Unreadable, State::Unreadable, State::Unreadable, State::Unreadable},
      {"BadList", State::Unreadable, State::Unreadable, State::Unreadable, State::Unreadable},
      {"Empty", State::Unreadable, State::Unreadable, State::Unreadable, State::Unreadable},
      {"TwoSigns", State::Unreadable, State::Unreadable, State::Unreadable, State::Unreadable},
      {"Plus", State::Unreadable, State::Unreadable, State::Read, State::Unreadable},
      {"Missing", State::Absent, State::Absent, State::Absent, State::Absent},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Config::GetInt(entries, c.key).State, c.intState) << c.key;
    EXPECT_EQ(Config::GetLong(entries, c.key).State, c.longState) << c.key;
    EXPECT_EQ(Config::GetDouble(entries, c.key).State, c.doubleState) << c.key;
    // Floats are expected to accept and refuse the same texts as doubles, so they share that
    // column.
    EXPECT_EQ(Config::GetFloat(entries, c.key).State, c.doubleState) << c.key;
    EXPECT_EQ(Config::GetInts(entries, c.key).State, c.listState) << c.key;
  }
  EXPECT_EQ(Config::GetInt(entries, "Whole").Value, 42);
  EXPECT_EQ(Config::GetInt(entries, "Negative").Value, -7);
  // A failed read leaves 0, which looks like a configured 0 unless the caller also checks State.
  EXPECT_EQ(Config::GetInt(entries, "Stray").Value, 0);
  EXPECT_EQ(Config::GetLong(entries, "Huge").Value, 9000000000);
  EXPECT_EQ(Config::GetDouble(entries, "Real").Value, 0.25);
  EXPECT_EQ(Config::GetFloat(entries, "Real").Value, 0.25f);
  EXPECT_EQ(Config::GetDouble(entries, "Exponent").Value, 1000.0);
  // Spaces around elements are dropped and the order is kept, not sorted.
  EXPECT_EQ(Config::GetInts(entries, "List").Value, (std::vector<int>{3, 1, 2}));
  EXPECT_TRUE(Config::GetInts(entries, "Missing").Value.empty());
  // The warning names the key, never the value the server sent.
  EXPECT_TRUE(driver.LogContains("\"Stray\"", engine::LogType::Warning));
  EXPECT_FALSE(driver.LogContains("12a"));
}

TEST(ConfigurationLoadingExtensions, BooleansAreOneOrTrueInAnyCase) {
  // Unlike the number readers, this one does not trim, so " true" is false. A missing key also
  // gives false, with no state to tell the two apart.
  const Config::Entries entries = {{"a", "1"}, {"b", "TRUE"}, {"c", "True"}, {"d", "yes"},
                                   {"e", "2"}, {"f", " true"}, {"g", ""}};
  for (const char* key : {"a", "b", "c"}) EXPECT_TRUE(Config::GetBoolean(entries, key)) << key;
  for (const char* key : {"d", "e", "f", "g", "missing"}) EXPECT_FALSE(Config::GetBoolean(entries, key)) << key;
}

TEST(ConfigurationLoadingExtensions, ByRarityLookUps) {
  const std::vector<int> six = {10, 20, 40, 80, 160, 320};
  struct Case {
    Rarity rarity;
    int price, factor;
  };
  // Green is position 0 of the list. The price is the element at the rarity's own position and the
  // factor is the one after it, so Blue gives 20 and 40, and Excellence, the last position, gives
  // 320 but has no next element and a factor of 0. Gray and the rarities outside the scale give 0
  // for both, so Gray does not take 10 as its factor.
  const Case cases[] = {
      {Rarity::Gray, 0, 0},          {Rarity::Green, 10, 20},    {Rarity::Blue, 20, 40},
      {Rarity::Yellow, 40, 80},      {Rarity::Violet, 80, 160},  {Rarity::Platinum, 160, 320},
      {Rarity::Excellence, 320, 0},  {Rarity::Lvl15, 0, 0},      {Rarity::Empty, 0, 0},
      {Rarity::EmptyEchelone, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Config::PriceByRarity(six, c.rarity), c.price) << static_cast<int>(c.rarity);
    EXPECT_EQ(Config::FactorByRarity(six, c.rarity), c.factor) << static_cast<int>(c.rarity);
  }
  // A short list from the server answers 0 past its end.
  EXPECT_EQ(Config::PriceByRarity({10, 20}, Rarity::Yellow), 0);
  // Blue's own price is the last element here, so the factor after it is already past the end.
  EXPECT_EQ(Config::FactorByRarity({10, 20}, Rarity::Blue), 0);
  EXPECT_EQ(Config::FactorByRarity({10, 20}, Rarity::Green), 20);
}

// Builds a view whose Range is allocated even when there are no thresholds, which differs from the
// model without a Range tested further down.
EquipmentViewInfoModel View(int maxLevel, std::string op, std::vector<int> thresholds) {
  EquipmentViewInfoModel info;
  info.MaxLevel = maxLevel;
  info.OP = std::move(op);
  info.Range = std::make_shared<std::vector<EquipmentViewRangeInfoModel>>();
  for (int t : thresholds) info.Range->push_back({{t}});
  return info;
}

TEST(ViewStates, ThresholdsByComparison) {
  struct Case {
    const char* op;
    int level, state;
  };
  // The state is the index of the last threshold that passes, or 0 when none does. With 1, 5, 10,
  // level 9 under "gte" passes 1 and 5 and gives 1; level 10 under "gt" does not pass 10 and also
  // gives 1. Operators match by exact case, and an unknown one gives 0 at any level.
  const Case cases[] = {{"gte", 0, 0}, {"gte", 1, 0}, {"gte", 4, 0},  {"gte", 5, 1},  {"gte", 9, 1},
                        {"gte", 10, 2}, {"gte", 12, 2}, {"gt", 5, 0},  {"gt", 6, 1},   {"gt", 10, 1},
                        {"gt", 11, 2}, {"lt", 12, 0},  {"GTE", 12, 0}, {"", 12, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(ViewStateData({1, 5, 10}, c.op).GetViewState(c.level), c.state) << c.op << " " << c.level;
  }
  EXPECT_EQ(ViewStateData({}, ViewStateData::GTE).GetViewState(5), 0);
  // Thresholds out of order: the last one that passes wins.
  EXPECT_EQ(ViewStateData({10, 1}, ViewStateData::GTE).GetViewState(12), 1);
}

TEST(ViewStates, EquipmentStagesByMaximumLevel) {
  engine::TestDriver driver;
  EXPECT_EQ(EquipmentViewStages().Stage(12, 10), 0);
  // The third table would give stage 2 at level 5, since 0, 1 and 2 all pass; the first gives 1,
  // so the checks below show which of the two is used.
  EquipmentViewStages stages({View(10, "gte", {0, 5, 10}), View(20, "gt", {0, 5, 10}), View(10, "gte", {0, 1, 2})});
  EXPECT_EQ(stages.Stage(5, 10), 1) << "a repeated maximum level keeps its first table";
  EXPECT_EQ(stages.Stage(12, 10), 2);
  // The table for 20 uses "gt", so 5 does not pass its own threshold and only 0 does.
  EXPECT_EQ(stages.Stage(5, 20), 0);
  // No table has a maximum level of 40, so the stage falls back to 0.
  EXPECT_EQ(stages.Stage(7, 40), 0);
  EXPECT_TRUE(driver.LogContains("maximum level 10 repeats", engine::LogType::Warning));
  // Range is never assigned here, and the stage must still come out as 0.
  EquipmentViewInfoModel noRange;
  noRange.MaxLevel = 3;
  noRange.OP = "gte";
  EXPECT_EQ(EquipmentViewStages({noRange}).Stage(3, 3), 0);
}

}  // namespace

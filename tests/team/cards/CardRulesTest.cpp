/*
 * Runs the card's static rules on plain values and on records built in memory, with no client
 * started. Captain experience passes through two steps, first the walk over the level thresholds
 * and then the text, while the button rules take a player model and, for the study, a pointer to
 * the table of levels. Two of the tests loop over rows, and a row's name is printed when one of
 * its checks fails.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/PlayerDto.h"
#include "team/cards/CardRules.h"
#include "game/team/PlayerTeamModel.h"

namespace team_cards_test {
namespace {

using JQW::Application::Managers::DTOs::PlayerDto;
using JQW::Domain::Models::Enums::Rarity;
using JQW::Domain::Models::Enums::Skills;
using Tamvire::Game::Models::EPS::PlayerTeamModel;
using Tamvire::Game::Views::CardRules;

// The numbers from exp to percent are Captain's arguments in that order. atTop goes only to
// CaptainExpText; text and fraction are the expected results.
struct ProgressRow {
  const char* name;
  double exp;
  int maxLevel, first, step;
  double percent;
  bool atTop;
  std::string text;
  double fraction;
};

TEST(CardRulesTest, CaptainProgressWalksTheLevelsAndStaysBounded) {
  // Each threshold paid is taken off the experience: 300 - 100 - 160 leaves 40 of 225, and exactly
  // 100 leaves 0 of the next 160. With a top level of 2 the walk stops after paying 260, so 1000
  // leaves 740. Thresholds of 0 use up no experience, so the walk needs another way to end, and
  // the fraction must come out as 0 instead of dividing by 0.
  const ProgressRow rows[] = {
      // Thresholds 100, 160, 225: 300 is 40 into the third level.
      {"the worked example", 300, 50, 100, 50, 10, false, "<b>40</b>/<size=27>225</size>", 40.0 / 225},
      {"less than the first level", 60, 50, 100, 50, 10, false, "<b>60</b>/<size=27>100</size>", 0.6},
      {"exactly the first level", 100, 50, 100, 50, 10, false, "<b>0</b>/<size=27>160</size>", 0},
      {"at the top level", 1000, 2, 100, 50, 10, true, "<b>740</b>/<size=27>∞</size>", 1},
      {"levels that cost nothing", 500, 20, 0, 0, 10, false, "<b>500</b>/<size=27>0</size>", 0},
  };
  for (const auto& row : rows) {
    const CardRules::CaptainProgress progress = CardRules::Captain(row.exp, row.maxLevel, row.first, row.step, row.percent);
    EXPECT_EQ(CardRules::CaptainExpText(progress, row.atTop), row.text) << row.name;
    EXPECT_DOUBLE_EQ(progress.Fraction(), row.fraction) << row.name;
    EXPECT_LE(progress.levels, row.maxLevel) << row.name;
  }
}

TEST(CardRulesTest, GlossNeverGoesNegativeAndPointsTolerateShortLists) {
  // The two positive widths fit 590 times the fill less 30: 59 - 30 = 29 and 590 - 30 = 560. By
  // the same sum a fill of 0.02 gives 11.8 - 30, which is below zero and becomes 0.
  EXPECT_FLOAT_EQ(CardRules::GlossWidth(0.1, 600), 29);
  EXPECT_FLOAT_EQ(CardRules::GlossWidth(0.02, 600), 0) << "a small fill would give a negative width";
  EXPECT_FLOAT_EQ(CardRules::GlossWidth(3, 600), 560) << "the fill is clamped to the bar";

  const std::vector<int> none;
  const std::vector<int> first{3};
  const std::vector<int> full{3, 10, 10, 5, 5};
  EXPECT_EQ(CardRules::PointsAvailable(nullptr), 0);
  EXPECT_EQ(CardRules::PointsDistributed(nullptr), 0);
  EXPECT_EQ(CardRules::PointsAvailable(&none), 0);
  // The first entry is the available count and the rest are summed as distributed: 10 + 10 + 5 + 5
  // = 30. A list with one entry therefore has nothing distributed.
  EXPECT_EQ(CardRules::PointsDistributed(&first), 0);
  EXPECT_EQ(CardRules::PointsAvailable(&full), 3);
  EXPECT_EQ(CardRules::PointsDistributed(&full), 30);
}

// The captain flag changes nothing but CaptainLevel, so a row that differs only in it shows what a
// captain's level does to the buttons.
std::shared_ptr<PlayerTeamModel> Player(Rarity rarity, std::optional<int> study, bool captain) {
  auto record = std::make_shared<PlayerDto>();
  record->Rarity = rarity;
  record->PlatinumStudy = study;
  if (captain) record->CaptainLevel = 3;
  return std::make_shared<PlayerTeamModel>(record);
}

TEST(CardRulesTest, StudyAndExcellenceButtons) {
  CardRules::StudyLevels table;
  // Indexing is enough to insert a key, and the keys are what the rows rely on: 5 is the highest,
  // so study 4 still shows the button and study 5 hides it.
  table[0];
  table[5];
  const CardRules::StudyLevels empty;
  struct Row {
    const char* name;
    Rarity rarity;
    std::optional<int> study;
    bool captain;
    const CardRules::StudyLevels* table;
    bool study_shown;
    bool excellence_shown;
  } rows[] = {
      {"Platinum without a study", Rarity::Platinum, std::nullopt, false, &table, true, false},
      {"Platinum below the top", Rarity::Platinum, 4, false, &table, true, false},
      {"Platinum at the top", Rarity::Platinum, 5, false, &table, false, false},
      {"Platinum captain", Rarity::Platinum, std::nullopt, true, &table, false, false},
      {"Excellence", Rarity::Excellence, 2, false, &table, true, true},
      {"Excellence captain", Rarity::Excellence, 2, true, &table, false, false},
      {"Violet", Rarity::Violet, std::nullopt, false, &table, false, false},
      {"an empty study table", Rarity::Platinum, std::nullopt, false, &empty, false, false},
      {"no study table", Rarity::Platinum, std::nullopt, false, nullptr, false, false},
  };
  for (const auto& row : rows) {
    const auto player = Player(row.rarity, row.study, row.captain);
    EXPECT_EQ(CardRules::StudyShown(*player, row.table), row.study_shown) << row.name;
    EXPECT_EQ(CardRules::ExcellenceShown(*player), row.excellence_shown) << row.name;
  }
}

TEST(CardRulesTest, SkillsAscendWithoutThePhysicalFormAndNumbersRound) {
  using SkillDto = CardRules::SkillDto;
  std::vector<SkillDto> skills{{Skills::PhysicalForm, 0, 90, {}},
                               {Skills::Speed, 1, 30, {}},
                               {Skills::Strength, 1, 10, {}},
                               {std::nullopt, 0, 80, {}},
                               {Skills::Stamina, 1, 20, {}}};
  std::vector<Skills> order;
  // Type is dereferenced without a check, so the list must already have dropped the entry that has
  // no type.
  for (const auto& skill : CardRules::ListedSkills(skills)) order.push_back(*skill.Type);
  EXPECT_EQ(order, (std::vector<Skills>{Skills::Strength, Skills::Stamina, Skills::Speed}));

  // 2.25 is exact in binary and so a true tie; rounding halves up would give 2.3.
  EXPECT_EQ(CardRules::CourageText(CardRules::RoundedCourage(2.25)), "2.2") << "halves to even";
  EXPECT_EQ(CardRules::CourageText(CardRules::RoundedCourage(55)), "55.0");
  EXPECT_EQ(CardRules::RoundedCourage(0.04), 0) << "rounded away: its holder hides";
  EXPECT_EQ(CardRules::MediaPowerText(60.5), "60.5%");
  EXPECT_EQ(CardRules::MediaPowerText(12), "12%");
}

}  // namespace
}  // namespace team_cards_test

/*
 * Decodes card, equipment, contract and consumables JSON and checks what the records make of it:
 * the effect text for a role, the colour for a rarity, and the refresh from another record or from
 * an Id and Count pair. The JSON stands in shared constants, and a test that needs a record
 * decodes its own, so no record passes from test to test. Tests that compare formatted text run in
 * a locale fixture, the others as plain tests. The last two cover a view over a shared record and
 * the speciality flags by role.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/json/Json.h"
#include "data/records/CardDto.h"
#include "data/records/ConsumableItemView.h"
#include "data/records/ConsumableText.h"
#include "data/records/ConsumablesDto.h"
#include "data/records/ContractDto.h"
#include "data/records/EquipmentDto.h"
#include "data/records/RoleSkills.h"
#include "tests/data/records/RecordsTestSupport.h"

namespace {

using namespace JQW::Application::Managers::DTOs;
using Network::Data::ConsumableText;
using Network::Data::RoleSkills;
using Network::Data::ResultModels::Dtos::ConsumablesDto;
using Network::Data::ResultModels::Dtos::ContractDto;
using records_test::DecodeCanonical;
namespace E = JQW::Domain::Models::Enums;

// The two totals make rounding visible in the effect text: 12.26 is shown as "+12.3" and 0.04 as
// "+0".
constexpr std::string_view kCard =
    R"({"a":"6b1e8c5a-7d9f-4e2b-8a3c-5d6e7f8091a2","b":"7c2f9d6b-8e0a-4f3c-9b4d-6e7f8091a2b3","c":1,"d":4,)"
    R"("e":3,"f":2,"g":[{"q":1,"w":12.26,"e":10.0},{"q":8,"w":0.04,"e":0.0}],"h":null,"j":null,"k":null,)"
    R"("IsHidden":null})";
constexpr std::string_view kTalentCard =
    R"({"a":"8d3a0e7c-9f1b-4a4d-8c5e-7f8091a2b3c4","b":null,"c":null,"d":64,"e":null,"f":null,"g":null,)"
    R"("h":128,"j":3.0,"k":null,"IsHidden":true})";
constexpr std::string_view kEquipment =
    R"({"q":"9e4b1f8d-0a2c-4b5e-9d6f-8091a2b3c4d5","w":null,"e":1,"r":32,"t":5,"y":1,)"
    R"("u":[{"a":1,"b":12.0,"c":10.0}],"IsHidden":null})";
constexpr std::string_view kContract =
    R"({"q":"0f5c2a9e-1b3d-4c6f-8e7a-91a2b3c4d5e6","w":"7c2f9d6b-8e0a-4f3c-9b4d-6e7f8091a2b3","e":8,"r":4,)"
    R"("t":2.5,"y":null})";
// Covers a count that is a number, a count that is null and a whole list that is null.
constexpr std::string_view kConsumables =
    R"({"Equipment":[{"Id":"9e4b1f8d-0a2c-4b5e-9d6f-8091a2b3c4d5","Count":4}],)"
    R"("Cards":[{"Id":"6b1e8c5a-7d9f-4e2b-8a3c-5d6e7f8091a2","Count":null}],"Contracts":null})";

// Builds an item whose list exists even when no bonus is passed, unlike EquipmentDto{}, which has
// no list at all. The third value of each entry stays 0, since the texts show the total only.
EquipmentDto WithBonuses(std::vector<std::pair<E::Skills, double>> bonuses) {
  EquipmentDto item;
  item.Bonuses = std::make_shared<std::vector<EquipmentBonusDto>>();
  for (auto [type, total] : bonuses) item.Bonuses->push_back({type, total, 0});
  return item;
}

class ConsumableRecords : public records_test::LocaleFixture {};

TEST_F(ConsumableRecords, FixturesDecodeAndEncodeUnderTheirShortKeys) {
  auto card = DecodeCanonical<CardDto>(kCard);
  EXPECT_EQ(card.Bonuses->size(), 2u);
  auto talent = DecodeCanonical<CardDto>(kTalentCard);
  EXPECT_EQ(talent.TalentRole, E::Role::CentralAttacker);
  EXPECT_EQ(talent.IsHidden, true);
  auto equipment = DecodeCanonical<EquipmentDto>(kEquipment);
  EXPECT_EQ(equipment.Type, E::EquipmentType(1));
  // The helper call is the whole check here, so the decoded record is dropped.
  DecodeCanonical<ContractDto>(kContract);
  auto message = DecodeCanonical<ConsumablesDto>(kConsumables);
  EXPECT_FALSE(message.Contracts);
  EXPECT_EQ((*message.Equipment)[0].Count, 4);
}

// The layout depends on the number of bonuses. A single one stands plain, two stand one below the
// other, and five go in pairs with three spaces between them, which leaves the fifth alone on the
// third line.
TEST_F(ConsumableRecords, EquipmentEffectLinesStandTwoToALine) {
  // Each speciality gets its own tag pair, even when two coloured entries share a line, as Agility
  // and Pass do below.
  const std::string green = "<color='#61BC01'>";
  struct Case {
    const char* what;
    EquipmentDto item;
    // Without a role nothing counts as a speciality, so no entry is coloured.
    std::optional<E::Role> role;
    std::string text;
  };
  const Case cases[] = {
      {"one bonus stays plain even for a speciality", WithBonuses({{E::Skills::Strength, 12.26}}),
       E::Role::RightDefender, "Strength +12.3"},
      {"two bonuses, both specialities", WithBonuses({{E::Skills::Strength, 12}, {E::Skills::Stamina, 0.04}}),
       E::Role::LeftDefender, green + "Strength +12</color>\n" + green + "Stamina +0</color>"},
      {"two bonuses without a role", WithBonuses({{E::Skills::Strength, 1}, {E::Skills::Speed, 2}}),
       std::nullopt, "Strength +1\nSpeed +2"},
      {"five bonuses, three lines",
       WithBonuses({{E::Skills::Strength, 1},
                    {E::Skills::Speed, 2},
                    {E::Skills::Agility, 3},
                    {E::Skills::Pass, 4},
                    {E::Skills::Balance, 5}}),
       E::Role::RightAttacker,
       "Strength +1   " + green + "Speed +2</color>\n" + green + "Agility +3</color>   " + green +
           "Pass +4</color>\nBalance +5"},
      {"no bonus at all", EquipmentDto{}, E::Role::GoalKeeper, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.item.GetTextEffectsMultiline(c.role), c.text) << c.what;
}

TEST_F(ConsumableRecords, CardEffectTextsAndContracts) {
  auto card = data::json::Deserialize<CardDto>(kCard).Value;
  // A card's text ignores specialities: Strength is flag 1 and RightDefender's mask in the role
  // table, 28675, is odd and so contains it, yet the line has no colour tag.
  EXPECT_EQ(card.GetTextEffectsMultiline(E::Role::RightDefender), "Strength +12.3\nSpeed +0");
  card.Bonuses->resize(1);
  EXPECT_EQ(card.GetTextEffectsMultiline(std::nullopt), "Strength +12.3");

  // A card without a bonus list shows its talent instead, as the sum of bonus and upgrade: 3 + 1.5
  // gives "4.5".
  CardDto talent;
  talent.TalentBonus = 3;
  EXPECT_EQ(talent.GetTextEffectsMultiline(std::nullopt), "Talent +3");
  talent.TalentBonusUpgrade = 1.5;
  EXPECT_EQ(talent.GetTextEffectsMultiline(std::nullopt), "Talent +4.5");
  // The upgrade of 1.5 is still set, but an absent bonus makes the whole sum absent instead of
  // counting as 0, so no number follows the plus sign.
  talent.TalentBonus.reset();
  EXPECT_EQ(talent.GetTextEffectsMultiline(std::nullopt), "Talent +");

  EXPECT_EQ(data::json::Deserialize<ContractDto>(kContract).Value.GetTextEffectsMultiline(E::Role::Doctor),
            "");
}

TEST(ConsumableColours, RarityTableWithNeutralFallback) {
  const engine::Color white = engine::Color::White();
  struct Case {
    std::optional<E::Rarity> rarity;
    // Two columns are needed because Excellence is silver on a card but white on equipment.
    // Contracts follow the equipment column.
    engine::Color card, equipment;
  };
  // The constants are not named after the rarities they serve: Violet takes ConsumableRed and
  // Platinum takes ConsumableViolet.
  const Case cases[] = {
      {E::Rarity::Green, ConsumableText::ConsumableBronze.ToColor(),
       ConsumableText::ConsumableBronze.ToColor()},
      {E::Rarity::Blue, ConsumableText::ConsumableSilver.ToColor(),
       ConsumableText::ConsumableSilver.ToColor()},
      {E::Rarity::Yellow, ConsumableText::ConsumableGold.ToColor(), ConsumableText::ConsumableGold.ToColor()},
      {E::Rarity::Violet, ConsumableText::ConsumableRed.ToColor(), ConsumableText::ConsumableRed.ToColor()},
      {E::Rarity::Platinum, ConsumableText::ConsumableViolet.ToColor(),
       ConsumableText::ConsumableViolet.ToColor()},
      {E::Rarity::Excellence, ConsumableText::ConsumableSilver.ToColor(), white},
      {E::Rarity::Gray, white, white},
      {E::Rarity::Lvl15, white, white},
      {std::nullopt, white, white},
  };
  for (const Case& c : cases) {
    CardDto card;
    card.Rarity = c.rarity;
    EquipmentDto equipment;
    equipment.Rarity = c.rarity;
    ContractDto contract;
    contract.Rarity = c.rarity;
    EXPECT_EQ(card.GetColorType(), c.card) << static_cast<int>(c.rarity.value_or(E::Rarity{0}));
    EXPECT_EQ(equipment.GetColorType(), c.equipment);
    EXPECT_EQ(contract.GetColorType(), c.equipment);
  }
  // The table compares constants with themselves and would not notice a changed shade, so one
  // constant is also held to its channel values, bytes divided by 255.
  EXPECT_EQ(ConsumableText::ConsumableRed.ToColor(),
            (engine::Color{247 / 255.0f, 82 / 255.0f, 83 / 255.0f, 1}));
}

TEST(ConsumableRefreshes, CopyTheirListedMembers) {
  auto card = data::json::Deserialize<CardDto>(kCard).Value;
  CardDto target;
  // These three values differ from what kCard holds, so that a copied member can be told from a
  // kept one after the refresh.
  target.TalentRole = E::Role::Doctor;
  target.IsHidden = true;
  target.TalentBonus = 9;
  target.Parse(card);
  EXPECT_EQ(target.Id, card.Id);
  EXPECT_EQ(target.PlayerId, card.PlayerId);
  EXPECT_EQ(target.Slot, card.Slot);
  EXPECT_EQ(target.Level, card.Level);
  EXPECT_FALSE(target.TalentBonus.has_value()) << "copied, absent stays absent";
  EXPECT_EQ(target.TalentRole, E::Role::Doctor) << "kept";
  EXPECT_EQ(target.IsHidden, true) << "kept";
  ASSERT_TRUE(target.Bonuses);
  // This compares pointers: the refresh builds a list of its own, so later changes to the source's
  // list do not reach the target.
  EXPECT_NE(target.Bonuses, card.Bonuses);
  EXPECT_EQ((*target.Bonuses)[0].TotalPoints, 12.26);

  auto equipment = data::json::Deserialize<EquipmentDto>(kEquipment).Value;
  EquipmentDto eqTarget;
  eqTarget.IsHidden = false;
  eqTarget.Bonuses = std::make_shared<std::vector<EquipmentBonusDto>>();
  eqTarget.Parse(equipment);
  EXPECT_EQ(eqTarget.Type, equipment.Type);
  EXPECT_EQ(eqTarget.UsesCount, 5);
  EXPECT_EQ(eqTarget.IsHidden, false);
  EXPECT_EQ(eqTarget.Bonuses->size(), 1u);
  EquipmentDto bare;
  eqTarget.Parse(bare);
  EXPECT_FALSE(eqTarget.Bonuses) << "an absent list stays absent";

  auto contract = data::json::Deserialize<ContractDto>(kContract).Value;
  ContractDto cTarget = ContractDto::CopyOf(contract);
  EXPECT_EQ(cTarget.Points, 2.5);
  EXPECT_EQ(cTarget.PlayerId, contract.PlayerId);

  // A light refresh takes the count only, and an absent count clears it.
  ConsumablesDto::LightModel lm;
  // The new Id differs from the contract's, which lets the check below show that a light refresh
  // leaves the target's Id alone.
  lm.Id = engine::Guid::NewGuid();
  cTarget.Parse(lm);
  EXPECT_FALSE(cTarget.UsesCount.has_value());
  EXPECT_EQ(cTarget.Id, contract.Id);
  lm.Count = 7;
  target.Parse(lm);
  eqTarget.Parse(lm);
  EXPECT_EQ(target.UsesCount, 7);
  EXPECT_EQ(eqTarget.UsesCount, 7);
}

TEST(ConsumableViews, ShareTheRecord) {
  auto card = std::make_shared<CardDto>();
  card->Rarity = E::Rarity::Excellence;
  Network::Data::ConsumableItemView<CardDto> view(card);
  // The setter writes through to the card, and the colour is read from it: Excellence gives
  // silver, the card's answer, not the white of equipment.
  view.UsesCount(3);
  EXPECT_EQ(card->UsesCount, 3);
  EXPECT_EQ(view.GetColorType(), ConsumableText::ConsumableSilver.ToColor());
}

// A combined skill counts as a speciality only if the role has all of its flags. RightAttacker has
// Agility and Speed, so the pair passes, while Agility with Strength fails because Strength is
// missing.
TEST(RoleSkillTable, SpecialitiesNeedEveryFlag) {
  struct Case {
    E::Role role;
    E::Skills skill;
    bool prof;
  };
  const Case cases[] = {
      {E::Role::GoalKeeper, E::Skills::Reaction, true},
      {E::Role::GoalKeeper, E::Skills::Strength, false},
      {E::Role::Doctor, E::Skills::Strength, false},
      {E::Role::MainTrainer, E::Skills::Reaction, false},
      {E::Role::RightAttacker, E::Skills::Agility | E::Skills::Speed, true},
      {E::Role::RightAttacker, E::Skills::Agility | E::Skills::Strength, false},
      {E::Role::LeftDefender, E::Skills::Discipline, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoleSkills::IsProf(c.role, c.skill), c.prof)
        << static_cast<int>(c.role) << " " << static_cast<int>(c.skill);
  }
  // Comparing whole masks also catches a flag too many, which the single questions above could
  // miss. Each of the four holds five flags, for example 28675 = 1 + 2 + 4096 + 8192 + 16384.
  EXPECT_EQ(static_cast<int>(RoleSkills::Table().at(E::Role::GoalKeeper)), 1015808);
  EXPECT_EQ(static_cast<int>(RoleSkills::Table().at(E::Role::RightDefender)), 28675);
  EXPECT_EQ(static_cast<int>(RoleSkills::Table().at(E::Role::CentralAttacker)), 1648);
  EXPECT_EQ(static_cast<int>(RoleSkills::Table().at(E::Role::LeftAttacker)), 2444);
}

}  // namespace

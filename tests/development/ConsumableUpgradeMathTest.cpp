#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "development/popups/ConsumableUpgradeMath.h"

namespace development_test {
namespace {

namespace M = Tamvire::Game::Views::ConsumableUpgradeMath;
using JQW::Application::Managers::DTOs::CardBonusDto;
using JQW::Application::Managers::DTOs::CardDto;
using JQW::Application::Managers::DTOs::EquipmentBonusDto;
using JQW::Application::Managers::DTOs::EquipmentDto;
using Rarity = JQW::Domain::Models::Enums::Rarity;
using Skills = JQW::Domain::Models::Enums::Skills;

// Rows 1 to 15: level k costs 10 k gold and k items and adds 2 k points
// (3 k for physical form, 4 k for equipment); talent rows 1 to 6 cost 100 k
// gold, use k cards and add 10 % each.
M::CardTable Cards() {
  M::CardTable table;
  for (int k = 1; k <= 15; ++k) table[k] = {k, 2 * k, 3 * k, 4 * k, 10 * k, k};
  return table;
}
M::TalentTable Talents() {
  M::TalentTable table;
  for (int k = 1; k <= 6; ++k) table[k] = {k, 10, 100 * k, k};
  return table;
}
CardDto Card(Rarity rarity, std::optional<int> level, Skills type = Skills::Speed) {
  CardDto card;
  card.Rarity = rarity;
  card.Level = level;
  card.Bonuses = std::make_shared<std::vector<CardBonusDto>>(std::vector<CardBonusDto>{{type, 17.9, 7.6}});
  return card;
}

TEST(ConsumableUpgradeMathTest, OffersPricesAndEffectsByKind) {
  struct Row {
    const char* name;
    CardDto card;
    int first, top, subtract, target, price, need;
    double now, after;
    bool percent;
  };
  CardDto talent = Card(Rarity::Excellence, 3);
  talent.TalentBonus = 10;
  talent.TalentBonusUpgrade = 3.31;
  const Row rows[] = {
      // Violet at level 0: 1 to 10, row 1 bought; after = row 1's largest addition + the base points.
      {"violet 0 -> 1", Card(Rarity::Violet, std::nullopt), 1, 10, 0, 1, 10, 1, 17, 2 + 7, false},
      {"violet 0 -> 10", Card(Rarity::Violet, 0), 1, 10, 0, 10, 550, 55, 17, 20 + 7, false},
      // Platinum at level 2 shows 3 to 5 (indices 13 to 15); choosing 5 buys rows 13 to 15.
      {"platinum 2 -> 5", Card(Rarity::Platinum, 2), 13, 15, 10, 15, 420, 42, 17, 30 + 7, false},
      {"physical form uses its column", Card(Rarity::Violet, 1, Skills::PhysicalForm), 2, 10, 0, 3, 50, 5, 17,
       9 + 7, false},
      // A talent card at 3 -> 5 pays rows 4 and 5; the after value compounds rows 1 to 5.
      {"talent 3 -> 5", talent, 4, 6, 0, 5, 900, 9, 13.31, 10 * 1.1 * 1.1 * 1.1 * 1.1 * 1.1, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const M::Offer offer = M::OfferFor(row.card, Talents());
    EXPECT_EQ(offer.first, row.first);
    EXPECT_EQ(offer.top, row.top);
    EXPECT_EQ(offer.subtract, row.subtract);
    EXPECT_EQ(offer.percent, row.percent);
    const M::Effect effect = M::CardEffect(row.card, row.target, Cards(), Talents());
    EXPECT_EQ(effect.price, row.price);
    EXPECT_EQ(effect.needCount, row.need);
    EXPECT_DOUBLE_EQ(effect.nowValue, row.now);
    EXPECT_NEAR(effect.afterValue, row.after, 1e-9);
  }
}

TEST(ConsumableUpgradeMathTest, EquipmentAndATableWithoutRows) {
  EquipmentDto boots;
  boots.Rarity = Rarity::Platinum;
  boots.Level = 4;
  boots.Bonuses = std::make_shared<std::vector<EquipmentBonusDto>>(std::vector<EquipmentBonusDto>{{Skills::Speed, 12, 5}});
  EXPECT_EQ(M::OfferFor(boots).first, 15);
  const M::Effect effect = M::EquipmentEffect(boots, 15, Cards());
  EXPECT_EQ(effect.price, 150);
  EXPECT_DOUBLE_EQ(effect.afterValue, 60 + 5);
  // No rows for the levels offered: nothing to pay or use up.
  const M::Effect none = M::CardEffect(Card(Rarity::Violet, 0), 3, {}, {});
  EXPECT_EQ(none.needCount, 0);
  EXPECT_EQ(none.price, 0);
}

}  // namespace
}  // namespace development_test

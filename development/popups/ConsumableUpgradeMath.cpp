/*
 * Turns an item's rarity and level into the range of table indexes on offer, then adds up the
 * table rows between its present index and a target for the price, the items used up and the
 * effect. Both effect functions start from OfferFor, so the offered range and the charged rows
 * share one base. The target is taken as given: it must be a table index, already shifted for
 * platinum, not the level shown to the player.
 */
#include "development/popups/ConsumableUpgradeMath.h"

#include <algorithm>

namespace Tamvire::Game::Views::ConsumableUpgradeMath {

namespace {

using JQW::Application::Managers::DTOs::CardDto;
using JQW::Application::Managers::DTOs::EquipmentDto;
using Rarity = JQW::Domain::Models::Enums::Rarity;
using Skills = JQW::Domain::Models::Enums::Skills;

constexpr int kPlatinumBase = 10;
constexpr int kPlatinumTop = 15;
constexpr int kVioletTop = 10;

bool Talent(const CardDto& card) { return card.Rarity == Rarity::Excellence; }

// Platinum at level 2 gives base 12, first 13, top 15 and subtract 10, so levels 3 to 5 are shown.
// Any other rarity, or none, takes the violet limits; at level 10 first is 11, above top, and the
// offer is empty.
Offer Ordinary(std::optional<Rarity> rarity, std::optional<int> level) {
  Offer offer;
  offer.nowLevel = level.value_or(0);
  const bool platinum = rarity == Rarity::Platinum;
  const int base = platinum ? offer.nowLevel + kPlatinumBase : offer.nowLevel;
  offer.first = base + 1;
  offer.top = platinum ? kPlatinumTop : kVioletTop;
  offer.subtract = platinum ? kPlatinumBase : 0;
  return offer;
}

// The row at `from` is already paid and is skipped, while `to` is included: from 12 to 14 adds
// rows 13 and 14. Missing rows cost nothing, and a target at or below `from` adds nothing.
template <class Table>
void Sum(const Table& table, int from, int to, Effect& effect) {
  for (auto it = table.upper_bound(from); it != table.end() && it->first <= to; ++it) {
    effect.price += it->second.PriceGold;
    effect.needCount += it->second.PriceConsumables;
  }
}

}  // namespace

Offer OfferFor(const CardDto& card, const TalentTable& talents) {
  if (!Talent(card)) return Ordinary(card.Rarity, card.Level);
  Offer offer;
  offer.nowLevel = card.Level.value_or(0);
  offer.first = offer.nowLevel + 1;
  // The map is ordered, so its last key is the highest level; an empty table gives 0, which leaves
  // the offer empty.
  offer.top = talents.empty() ? 0 : talents.rbegin()->first;
  offer.percent = true;
  return offer;
}

Offer OfferFor(const EquipmentDto& equipment) { return Ordinary(equipment.Rarity, equipment.Level); }

Effect CardEffect(const CardDto& card, int target, const CardTable& cards, const TalentTable& talents) {
  Effect effect;
  const Offer offer = OfferFor(card, talents);
  if (Talent(card)) {
    Sum(talents, offer.nowLevel, target, effect);
    effect.nowValue = card.TalentBonus.value_or(0) + card.TalentBonusUpgrade.value_or(0);
    // The after value compounds every level from 1, not only the new ones.
    double after = card.TalentBonus.value_or(0);
    // With a bonus of 10 and BonusAdd of 10 and 20, target 2 gives 10 * 1.1 * 1.2 = 13.2. A level
    // without a row leaves the value as it is.
    for (int k = 1; k <= target; ++k) {
      const auto row = talents.find(k);
      if (row != talents.end()) after *= 1 + row->second.BonusAdd / 100.0;
    }
    effect.afterValue = after;
    return effect;
  }
  const int base = offer.first - 1;
  Sum(cards, base, target, effect);
  const auto* first = card.Bonuses && !card.Bonuses->empty() ? &card.Bonuses->front() : nullptr;
  effect.nowValue = first != nullptr ? static_cast<int>(first->TotalPoints) : 0;
  // all_of is true for an empty list, so emptiness is ruled out first; one bonus of another type
  // is enough to use the ordinary column.
  const bool physical = card.Bonuses && !card.Bonuses->empty() &&
                        std::all_of(card.Bonuses->begin(), card.Bonuses->end(),
                                    [](const auto& bonus) { return bonus.Type == Skills::PhysicalForm; });
  // Row bonuses are not summed: the largest among the crossed rows is added to BasePoints. With 20
  // base points and rows of 5 and 8 the result is 28.
  int add = 0;
  for (auto it = cards.upper_bound(base); it != cards.end() && it->first <= target; ++it) {
    add = std::max(add, physical ? it->second.BonusAddPhysForm : it->second.BonusAdd);
  }
  effect.afterValue = add + (first != nullptr ? static_cast<int>(first->BasePoints) : 0);
  return effect;
}

Effect EquipmentEffect(const EquipmentDto& equipment, int target, const CardTable& cards) {
  Effect effect;
  // Taking 1 off the first offered index gives back the present one, platinum shift included.
  const int base = OfferFor(equipment).first - 1;
  Sum(cards, base, target, effect);
  const auto* first =
      equipment.Bonuses && !equipment.Bonuses->empty() ? &equipment.Bonuses->front() : nullptr;
  effect.nowValue = first != nullptr ? static_cast<int>(first->TotalPoints) : 0;
  int add = 0;
  for (auto it = cards.upper_bound(base); it != cards.end() && it->first <= target; ++it) {
    add = std::max(add, it->second.BonusAddEquipment);
  }
  effect.afterValue = add + (first != nullptr ? static_cast<int>(first->BasePoints) : 0);
  return effect;
}

}  // namespace Tamvire::Game::Views::ConsumableUpgradeMath

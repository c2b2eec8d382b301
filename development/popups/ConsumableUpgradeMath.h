#pragma once

#include <map>
#include <optional>

#include "data/records/CardDto.h"
#include "data/records/EquipmentDto.h"
#include "data/records/development/UpgradeLevelTables.h"

// The numbers of a consumable upgrade: the levels the drop-down offers, and
// for a target level the gold price, the items used up and the effect before
// and after. Platinum items use the card table's rows 11 to 15 (shown as
// levels 1 to 5); talent cards their own table.
namespace Tamvire::Game::Views::ConsumableUpgradeMath {

using CardTable = std::map<int, Models::EPS::CardUpgradeLevel>;
using TalentTable = std::map<int, Models::EPS::TalentCardUpgradeLevel>;

struct Offer {
  int nowLevel = 0;   // the item's level (0 when absent)
  int first = 0;      // the lowest table index offered
  int top = 0;        // the highest table index offered
  int subtract = 0;   // what the drop-down takes off every shown index
  bool percent = false;
  bool Empty() const { return first > top; }
};

struct Effect {
  int price = 0;
  int needCount = 0;
  double nowValue = 0;
  double afterValue = 0;
};

Offer OfferFor(const JQW::Application::Managers::DTOs::CardDto& card, const TalentTable& talents);
Offer OfferFor(const JQW::Application::Managers::DTOs::EquipmentDto& equipment);
// The effect of raising the item to table index `target`.
Effect CardEffect(const JQW::Application::Managers::DTOs::CardDto& card, int target, const CardTable& cards,
                  const TalentTable& talents);
Effect EquipmentEffect(const JQW::Application::Managers::DTOs::EquipmentDto& equipment, int target,
                       const CardTable& cards);

}  // namespace Tamvire::Game::Views::ConsumableUpgradeMath

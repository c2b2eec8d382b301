#pragma once

#include "data/json/Fields.h"

// The rows of the consumable upgrade tables of the sign-in reply, keyed by Level.
namespace Tamvire::Game::Models::EPS {

// Levels 1 to 10 are those of a Violet item, 11 to 15 levels 1 to 5 of a Platinum item.
struct CardUpgradeLevel {
  int Level = 0;
  int BonusAdd = 0;
  int BonusAddPhysForm = 0;
  int BonusAddEquipment = 0;
  int PriceGold = 0;
  int PriceConsumables = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CardUpgradeLevel;
    return Fields(Field<&T::Level>("Level"), Field<&T::BonusAdd>("BonusAdd"),
                  Field<&T::BonusAddPhysForm>("BonusAddPhysForm"),
                  Field<&T::BonusAddEquipment>("BonusAddEquipment"), Field<&T::PriceGold>("PriceGold"),
                  Field<&T::PriceConsumables>("PriceConsumables"));
  }
};

struct TalentCardUpgradeLevel {
  int Level = 0;
  // Percent by which this level multiplies the talent bonus.
  int BonusAdd = 0;
  int PriceGold = 0;
  int PriceConsumables = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = TalentCardUpgradeLevel;
    return Fields(Field<&T::Level>("Level"), Field<&T::BonusAdd>("BonusAdd"),
                  Field<&T::PriceGold>("PriceGold"), Field<&T::PriceConsumables>("PriceConsumables"));
  }
};

}  // namespace Tamvire::Game::Models::EPS

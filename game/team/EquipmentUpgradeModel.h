#pragma once

namespace Tamvire::Game::Models::EPS {

// One upgrade level of a common equipment item: its price in coins, its
// duration and the bonuses it brings. The equipment row shows the price and
// the duration of the next level.
struct EquipmentUpgradeModel {
  int Level = 0;
  int Price = 0;
  int TimeSeconds = 0;
  int UpgradeGoldPrice = 0;
  int Attack = 0;
  int Deffence = 0;
};

}  // namespace Tamvire::Game::Models::EPS

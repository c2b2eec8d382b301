#pragma once

#include <optional>

#include "data/json/ValueRecord.h"
#include "data/records/RoomRecords.h"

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
  std::optional<JQW::Application::Managers::DTOs::RewardDto> Reward;

  // Reads the older dictionary-of-values record; each key is taken only when
  // present, so a missing one keeps its value. "time" is in minutes: it gives
  // the duration in seconds and the gold price of finishing at once (2 a
  // minute). "reward" holds a reward record as JSON text; text that does not
  // read as one is left out with a warning.
  void Parse(const data::json::ValueRecord& data);
};

}  // namespace Tamvire::Game::Models::EPS

/*
 * Reads one upgrade level from a keyed record, taking each number on its own and the nested reward
 * last, because a missing or unreadable reward ends the read early.
 */
#include "game/team/EquipmentUpgradeModel.h"

#include "data/json/Json.h"
#include "engine/log/Log.h"

namespace Tamvire::Game::Models::EPS {

void EquipmentUpgradeModel::Parse(const data::json::ValueRecord& data) {
  if (const auto level = data.GetInt("level")) Level = *level;
  if (const auto price = data.GetInt("price")) Price = *price;
  if (const auto minutes = data.GetInt("time")) {
    // A time of 30 gives 1800 seconds and a gold price of 60.
    TimeSeconds = *minutes * 60;
    UpgradeGoldPrice = *minutes * 2;
  }
  if (const auto attack = data.GetInt("attack")) Attack = *attack;
  if (const auto defence = data.GetInt("deffence")) Deffence = *defence;
  if (!data.ContainsKey("reward")) return;
  const auto text = data.GetString("reward");
  if (!text) {
    engine::Log::Warning("EquipmentUpgradeModel: \"reward\" is no text; left out");
    return;
  }
  auto reward = data::json::Deserialize<JQW::Application::Managers::DTOs::RewardDto>(*text);
  // An earlier Reward stays in place when the text fails to read.
  if (!reward) {
    engine::Log::Warning("EquipmentUpgradeModel: \"reward\" is no reward record ({}); left out", reward.Error);
    return;
  }
  Reward = reward.Value;
}

}  // namespace Tamvire::Game::Models::EPS

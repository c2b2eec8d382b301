#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "data/enums/DataEnums.h"
#include "data/enums/IRewardableEntry.h"
#include "data/json/Fields.h"

namespace BrelloqDraskel::Data::InfoModels {

struct EmployeeInfoModel;

// One level of a kind of staff member: its bonuses, how long and how much
// the upgrade to the next level costs, and the team level that unlocks it.
struct EmployeeLevelInfoModel final : IRewardableEntry {
  std::int32_t Level = 0;
  Enums::EmployeeTypeEnum EmployeeId{};
  // The catalogue entry this level belongs to, when the server sends it.
  std::shared_ptr<EmployeeInfoModel> Employee;
  std::optional<std::int16_t> TrainingBonus;
  std::optional<std::int16_t> EnergyTimeBonus;
  std::optional<std::int16_t> TacticBonus;
  std::optional<std::int16_t> CashBoxBonus;
  // Minutes.
  std::int32_t UpgradeTime = 0;
  std::int32_t UpgradePrice = 0;
  std::int32_t UnlockLevel = 0;

  // Finishing an upgrade at once costs two gold per minute.
  std::int32_t UpgradeGoldPrice() const { return 2 * UpgradeTime; }
  // The kind taken as an unsigned byte times 10000, plus the level.
  std::int32_t RewardId() const override {
    return static_cast<std::int32_t>(static_cast<std::uint8_t>(EmployeeId)) * 10000 + Level;
  }

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = EmployeeLevelInfoModel;
    return Fields(Field<&M::Level>("Level"), Field<&M::EmployeeId>("EmployeeId"), Field<&M::Employee>("Employee"),
                  Field<&M::TrainingBonus>("TrainingBonus"), Field<&M::EnergyTimeBonus>("EnergyTimeBonus"),
                  Field<&M::TacticBonus>("TacticBonus"), Field<&M::CashBoxBonus>("CashBoxBonus"),
                  Field<&M::UpgradeTime>("UpgradeTime"), Field<&M::UpgradePrice>("UpgradePrice"),
                  Field<&M::UnlockLevel>("UnlockLevel"), Computed<&M::UpgradeGoldPrice>("UpgradeGoldPrice"),
                  Computed<&M::RewardId>("RewardId"));
  }
};

}  // namespace BrelloqDraskel::Data::InfoModels

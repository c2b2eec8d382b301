/*
 * Describes a VIP level by its number, reward, experience target and two bonuses. The members are
 * all optional and start empty, so test each one before use: a missing bonus is not a bonus of 0.
 */
#pragma once

#include <optional>

#include "data/json/Fields.h"

namespace Network::Data::ResultModels::Dtos {

// One VIP level.
struct VipLevelDto {
  std::optional<int> Level;
  std::optional<int> RewardId;
  std::optional<int> TargetExperience;
  std::optional<int> RewardBonus;
  std::optional<int> MediaBonus;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = VipLevelDto;
    return Fields(Field<&T::Level>("Level"), Field<&T::RewardId>("RewardId"),
                  Field<&T::TargetExperience>("TargetExperience"), Field<&T::RewardBonus>("RewardBonus"),
                  Field<&T::MediaBonus>("MediaBonus"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos

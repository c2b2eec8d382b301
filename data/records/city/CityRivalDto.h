#pragma once

#include <optional>

#include "data/json/Fields.h"
#include "engine/types/Guid.h"

namespace Network::Data::DataModels {

// An arena rival of the day; one whose Goals has a value was played today.
struct CityRivalDto {
  engine::Guid Id;
  int LogoId = 0;
  double Power = 0;
  int RewardCurrency = 0;
  int RewardFans = 0;
  std::optional<int> Goals;
  std::optional<int> GoalsPassed;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CityRivalDto;
    return Fields(Field<&T::Id>("Id"), Field<&T::LogoId>("LogoId"), Field<&T::Power>("Power"),
                  Field<&T::RewardCurrency>("RewardCurrency"), Field<&T::RewardFans>("RewardFans"),
                  Field<&T::Goals>("Goals"), Field<&T::GoalsPassed>("GoalsPassed"));
  }
};

}  // namespace Network::Data::DataModels

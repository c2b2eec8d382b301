/*
 * Carries the limits and prices for creating a player cup as plain data, three shared lists and
 * seven integers, and pairs them with their JSON keys.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/json/Fields.h"

namespace Network::Data::ResultModels {

// The rules for creating a player cup. Rounds and EnergyPrices run parallel
// to Players: entry i belongs to the team count Players[i].
struct TournamentSettingsResultModel {
  // For example, with Players {4, 8}, Rounds {2, 3} and EnergyPrices {5, 9}, index 1 reads as 8
  // teams, 3 rounds and a price of 9. Sorting or trimming one list alone breaks that match, and
  // each of the three pointers starts out null.
  std::shared_ptr<std::vector<std::int32_t>> Players;
  std::shared_ptr<std::vector<std::int32_t>> Rounds;
  std::shared_ptr<std::vector<std::int32_t>> EnergyPrices;
  std::int32_t ExpiryTimeSec = 0;
  // The JSON key has this same spelling, so a rename of the member must leave the literal in
  // JsonFields alone.
  std::int32_t RondTimeSec = 0;
  std::int32_t CupNameLen = 0;
  std::int32_t MinMaxRangeLevel = 0;
  std::int32_t StartMinMaxRangeLevel = 0;
  std::int32_t PriceFeeCounts = 0;
  std::int32_t PriceFeePerCount = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = TournamentSettingsResultModel;
    return Fields(Field<&M::Players>("Players"), Field<&M::Rounds>("Rounds"),
                  Field<&M::EnergyPrices>("EnergyPrices"), Field<&M::ExpiryTimeSec>("ExpiryTimeSec"),
                  Field<&M::RondTimeSec>("RondTimeSec"), Field<&M::CupNameLen>("CupNameLen"),
                  Field<&M::MinMaxRangeLevel>("MinMaxRangeLevel"),
                  Field<&M::StartMinMaxRangeLevel>("StartMinMaxRangeLevel"),
                  Field<&M::PriceFeeCounts>("PriceFeeCounts"), Field<&M::PriceFeePerCount>("PriceFeePerCount"));
  }
};

}  // namespace Network::Data::ResultModels

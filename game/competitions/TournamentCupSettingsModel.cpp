/*
 * Copies the rules for creating a cup from one of two record forms. The keyed form changes only
 * what it carries, so the defaults and earlier values survive a partial record. The typed form
 * replaces every field, with an empty list where the record has none.
 */
#include "game/competitions/TournamentCupSettingsModel.h"

#include <string_view>

namespace Tamvire::Game::Models {
namespace {

void ReadInt(const data::json::ValueRecord& data, std::string_view key, int& target) {
  if (auto value = data.GetInt(key)) target = *value;
}

// An absent list leaves the target alone, while a present but empty one clears it.
void ReadInts(const data::json::ValueRecord& data, std::string_view key, std::vector<int>& target) {
  auto list = data.GetList(key);
  if (!list) return;
  target.clear();
  // An unreadable entry becomes 0 instead of being dropped, so Rounds and EnergyPrices still line
  // up with Players by index: 4, unreadable, 16 is stored as 4, 0, 16.
  for (const auto& entry : *list) target.push_back(entry.AsInt().value_or(0));
}

}  // namespace

void TournamentCupSettingsModel::Parse(const data::json::ValueRecord& data) {
  ReadInt(data, "cupNameLen", CupNameCharactersLen);
  ReadInts(data, "players", Players);
  ReadInts(data, "rounds", Rounds);
  ReadInts(data, "energyPrices", EnergyPrices);
  ReadInt(data, "expireTimeSec", ExpiryTime);
  ReadInt(data, "roundTimeSec", RondTime);
  ReadInt(data, "priceFeePerCount", PriceFeePerCount);
  ReadInt(data, "priceFeeCounts", PriceFeeCounts);
  ReadInt(data, "startMinMaxRangeLevel", StartLevelRange);
  ReadInt(data, "minMaxRangeLevel", MaxMinLevelRange);
}

void TournamentCupSettingsModel::Parse(const Network::Data::ResultModels::TournamentSettingsResultModel& data) {
  CupNameCharactersLen = data.CupNameLen;
  Players = data.Players ? *data.Players : std::vector<int>{};
  Rounds = data.Rounds ? *data.Rounds : std::vector<int>{};
  EnergyPrices = data.EnergyPrices ? *data.EnergyPrices : std::vector<int>{};
  ExpiryTime = data.ExpiryTimeSec;
  RondTime = data.RondTimeSec;
  PriceFeePerCount = data.PriceFeePerCount;
  PriceFeeCounts = data.PriceFeeCounts;
  StartLevelRange = data.StartMinMaxRangeLevel;
  MaxMinLevelRange = data.MinMaxRangeLevel;
}

}  // namespace Tamvire::Game::Models

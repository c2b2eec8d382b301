#pragma once

#include <vector>

#include "data/json/ValueRecord.h"
#include "data/models/IGSParse.h"
#include "data/records/older/TournamentSettingsResultModel.h"

namespace Tamvire::Game::Models {

// The rules for creating a player cup. Rounds and EnergyPrices run parallel
// to Players (the team counts offered).
struct TournamentCupSettingsModel final : IGSParse {
  int CupNameCharactersLen = 0;
  std::vector<int> Players;
  std::vector<int> Rounds;
  std::vector<int> EnergyPrices;
  int ExpiryTime = 0;
  int RondTime = 0;
  int PriceFeeCounts = 0;
  int PriceFeePerCount = 0;
  int StartLevelRange = 3;
  int MaxMinLevelRange = 7;

  // "cupNameLen", "players", "rounds", "energyPrices", "expireTimeSec",
  // "roundTimeSec", "priceFeePerCount", "priceFeeCounts",
  // "startMinMaxRangeLevel" and "minMaxRangeLevel", each when present.
  void Parse(const data::json::ValueRecord& data) override;
  void Parse(const Network::Data::ResultModels::TournamentSettingsResultModel& data);
};

}  // namespace Tamvire::Game::Models

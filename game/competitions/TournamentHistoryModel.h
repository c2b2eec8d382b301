#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/json/ValueRecord.h"
#include "data/models/IGSParse.h"
#include "game/competitions/TournamentResults.h"
#include "game/matches/TournamentUserModel.h"

namespace Tamvire::Game::Models {

// One past player cup.
struct TournamentResultData final : IGSParse {
  std::int64_t StartTimeStamp = 0;
  std::string Name;
  int TotalSteps = 0;
  std::vector<TournamentUserModel> Players;
  RoundResults ResultsBattles;

  // "startTime", "name", "totalSteps", "players" (rebuilt) and, when
  // present, "resultsBattles" with rounds "0" to TotalSteps - 1.
  void Parse(const data::json::ValueRecord& data) override;
  std::string GetCupName() const;
};

// The player's past cups.
struct TournamentHistoryModel final : IGSParse {
  int Total = 0;
  int Wins = 0;
  int Lost = 0;
  std::vector<TournamentResultData> Results;

  // "total", "wins", "lost" and "history", which rebuilds Results.
  void Parse(const data::json::ValueRecord& data) override;
};

}  // namespace Tamvire::Game::Models

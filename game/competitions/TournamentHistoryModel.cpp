/*
 * Reads the player's past cups from keyed records, changing only the fields a record carries. The
 * history hands each listed cup to a new entry, which parses itself.
 */
#include "game/competitions/TournamentHistoryModel.h"

#include "game/competitions/TournamentBattleModel.h"

namespace Tamvire::Game::Models {

void TournamentResultData::Parse(const data::json::ValueRecord& data) {
  if (auto start = data.GetLong("startTime")) StartTimeStamp = *start;
  if (auto name = data.GetString("name")) Name = *name;
  // Has to be read before "resultsBattles" below, which uses it as the number of rounds: a value
  // of 4 reads "0" to "3".
  if (auto steps = data.GetInt("totalSteps")) TotalSteps = *steps;
  if (auto players = data.GetList("players")) {
    Players.clear();
    for (const auto& player : *players) Players.emplace_back(player);
  }
  if (const auto results = data.Get("resultsBattles"); results.IsRecord()) {
    ResultsBattles = ReadRoundResults(results, TotalSteps);
  }
}

std::string TournamentResultData::GetCupName() const { return LocalisedCupName(Name); }

void TournamentHistoryModel::Parse(const data::json::ValueRecord& data) {
  if (auto total = data.GetInt("total")) Total = *total;
  if (auto wins = data.GetInt("wins")) Wins = *wins;
  if (auto lost = data.GetInt("lost")) Lost = *lost;
  if (auto history = data.GetList("history")) {
    Results.clear();
    // Each entry starts from the defaults, so keys missing in one cup cannot take over values from
    // another.
    for (const auto& entry : *history) Results.emplace_back().Parse(entry);
  }
}

}  // namespace Tamvire::Game::Models

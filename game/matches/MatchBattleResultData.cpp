/*
 * Turns one finished battle's record into a score text, a win flag and a rival. The typed form
 * looks for the signed-in club among the first two players, while the keyed form takes only the
 * score and flags from them. Both check what they need before writing, so a refused record leaves
 * the object as it was.
 */
#include "game/matches/MatchBattleResultData.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "data/models/SignedInUser.h"
#include "engine/log/Log.h"

namespace Tamvire::Game::Models {

namespace {

// The result is false in every case, so a failed check can log and leave the parse in one
// statement.
bool Missing(std::string_view key) {
  engine::Log::Warning("MatchBattleResultData: missing \"" + std::string(key) + "\"");
  return false;
}

}  // namespace

bool MatchBattleResultData::Parse(const BrelloqDraskel::Data::DataModels::BattleHistoryDataModel& data) {
  if (data.Players.size() < 2) return Missing("Players");
  const auto& p0 = data.Players[0];
  const auto& p1 = data.Players[1];
  _isCanceled = data.IsCanceled;
  _startTime = data.StartTime.ToUnixTimeSeconds();
  _cancelPenaltyPrice = 0;
  const bool firstIsMe = SignedInUser::IsMyUserId(p0.UserId);
  _enemyTeam = {};
  // If neither club is the signed-in user's, the first is taken as the rival and both branches
  // below leave the win false.
  _enemyTeam.UserId = firstIsMe ? p1.UserId : p0.UserId;
  const bool bullites = p0.IsBullites || p1.IsBullites;
  // The winner's goals first; equal goals count the second club the winner.
  if (p1.Goals < p0.Goals) {
    _resultString = std::to_string(p0.Goals) + ":" + std::to_string(p1.Goals);
    _myTeamWinner = firstIsMe;
  } else {
    // Goals of 2 and 3 give "3:2"; 2 and 2 also land here and give "2:2".
    _resultString = std::to_string(p1.Goals) + ":" + std::to_string(p0.Goals);
    _myTeamWinner = SignedInUser::IsMyUserId(p1.UserId);
  }
  if (bullites) _resultString += "B";
  return true;
}

bool MatchBattleResultData::Parse(const data::json::ValueRecord& data) {
  const auto canceled = data.GetBool("isCanceled");
  if (!canceled) return Missing("isCanceled");
  const auto start = data.GetLong("startTime");
  if (!start) return Missing("startTime");
  const auto price = data.GetInt("cancelPenaltyPrice");
  if (!price) return Missing("cancelPenaltyPrice");
  const auto players = data.GetList("players");
  if (!players || players->size() < 2) return Missing("players");
  const auto g0 = (*players)[0].GetInt("goals");
  const auto g1 = (*players)[1].GetInt("goals");
  if (!g0 || !g1) return Missing("goals");
  _isCanceled = *canceled;
  _startTime = *start;
  _cancelPenaltyPrice = *price;
  const auto firstBullites = (*players)[0].GetBool("isBullites");
  const bool bullites = firstBullites && (*firstBullites || (*players)[1].GetBool("isBullites").value_or(false));
  // The larger number goes first whichever player scored it: 1 and 4 give "4:1".
  _resultString = std::to_string(std::max(*g0, *g1)) + ":" + std::to_string(std::min(*g0, *g1));
  if (bullites) _resultString += "B";
  _enemyTeam = {};
  _myTeamWinner = false;
  return true;
}

}  // namespace Tamvire::Game::Models

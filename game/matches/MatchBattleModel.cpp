#include "game/matches/MatchBattleModel.h"

#include <optional>
#include <string_view>

#include "data/models/SignedInUser.h"
#include "engine/log/Log.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Controllers {

namespace {

// Reads one required value; a missing one is logged and stops the parse.
template <typename T>
bool Required(const std::optional<T>& value, std::string_view key, T& into) {
  if (!value) {
    engine::Log::Warning("MatchBattleModel: missing \"" + std::string(key) + "\"");
    return false;
  }
  into = *value;
  return true;
}

template <typename T>
void Optional(const std::optional<T>& value, T& into) {
  if (value) into = *value;
}

Models::MatchPlayerModel Side() {
  // The older record names no user: the side keeps the empty id.
  return Models::MatchPlayerModel{};
}

}  // namespace

std::vector<bool> MatchBattleModel::PeriodFlags(const std::vector<std::int64_t>& ends) {
  std::vector<bool> flags(ends.size(), false);
  for (std::size_t i = 0; i < ends.size(); ++i) flags[i] = i == 0 || GameTimer::TimeLeftSeconds(ends[i]) <= 0;
  return flags;
}

bool MatchBattleModel::Parse(const data::json::ValueRecord& data) {
  if (!Required(data.GetString("_id"), "_id", battleId)) return false;
  if (!Required(data.GetLong("startTime"), "startTime", startTime)) return false;
  Optional(data.GetLong("endAcceptTime"), endAcceptTime);
  if (!Required(data.GetLong("endBattleTime"), "endBattleTime", endBattleTime)) return false;
  Optional(data.GetInt("acceptDeffenceBonusBefore1min"), acceptDeffenceBonusBefore);
  Optional(data.GetInt("acceptDeffenceBonusAfter1min"), acceptDeffenceBonusAfter);
  Optional(data.GetInt("cancelPenaltyPrice"), cancelPenaltyPrice);
  if (!Required(data.GetBool("battleStarted"), "battleStarted", battleStarted)) return false;
  Optional(data.GetBool("bullitesStarted"), bullitesStarted);
  Optional(data.GetInt("acceptTimeSeconds"), acceptTimeSeconds);
  Optional(data.GetInt("battleTimeSeconds"), matchTimeSeconds);
  const auto ends = data.GetList("endPeriods");
  if (!ends) {
    engine::Log::Warning("MatchBattleModel: missing \"endPeriods\"");
    return false;
  }
  endPeriods.clear();
  for (const auto& end : *ends) endPeriods.push_back(end.AsLong().value_or(0));
  periodsSong = PeriodFlags(endPeriods);
  if (!Required(data.GetLong("endBullits"), "endBullits", endBullits)) return false;
  if (!Required(data.GetBool("isBattleMode"), "isBattleMode", isBattleMode)) return false;
  if (!Required(data.GetInt("sizeRealtime"), "sizeRealtime", sizeRealTimePeriod)) return false;
  if (!Required(data.GetInt("sizeVisual"), "sizeVisual", sizeVisualTimePeriod)) return false;
  if (!data.ContainsKey("attacker") || !data.ContainsKey("attacked")) {
    engine::Log::Warning("MatchBattleModel: missing a side");
    return false;
  }
  attacker = Side();
  attacked = Side();
  const auto goals = data.GetList("visualGoals");
  if (!goals) {
    engine::Log::Warning("MatchBattleModel: missing \"visualGoals\"");
    return false;
  }
  scoreData.clear();
  for (const auto& goal : *goals) scoreData.push_back(Models::ScoreModel::From(goal));
  enemyAttacked = !Models::SignedInUser::IsMyUserId(attacker.UserId);
  return true;
}

const Models::MatchPlayerModel& MatchBattleModel::GetMyTeam() const {
  return Models::SignedInUser::IsMyUserId(attacker.UserId) ? attacker : attacked;
}

const Models::MatchPlayerModel& MatchBattleModel::GetEnemyTeam() const {
  return Models::SignedInUser::IsMyUserId(attacker.UserId) ? attacked : attacker;
}

}  // namespace Tamvire::Game::Controllers

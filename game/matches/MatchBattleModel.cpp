/*
 * Fills the battle model from either of two record forms and answers which side is the signed-in
 * club's. The keyed form checks its values one by one and can stop part way; the typed form copies
 * its fields and reports no failure. Both settle the sides before deciding who attacked and pass
 * the rink actions they receive through the same sort. Only the typed form shifts the score steps
 * and rink actions in time.
 */
#include "game/matches/MatchBattleModel.h"

#include <algorithm>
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

// For keys the record may omit: there is no warning, and the field keeps its default or the value
// of an earlier parse.
template <typename T>
void Optional(const std::optional<T>& value, T& into) {
  if (value) into = *value;
}

Models::MatchPlayerModel Side() {
  // The older record names no user: the side keeps the empty id.
  return Models::MatchPlayerModel{};
}

}  // namespace

// The other flags are measured against the clock, so the result holds for the moment of the call.
// Ends of a minute ago, ten seconds ago and ten minutes ahead give true, true, false; a single end
// still ahead gives true.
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
  // An unreadable entry becomes 0 instead of being dropped, so later periods keep their index and
  // the flags line up with the ends.
  for (const auto& end : *ends) endPeriods.push_back(end.AsLong().value_or(0));
  periodsSong = PeriodFlags(endPeriods);
  if (!Required(data.GetLong("endBullits"), "endBullits", endBullits)) return false;
  if (!Required(data.GetBool("isBattleMode"), "isBattleMode", isBattleMode)) return false;
  if (!Required(data.GetInt("sizeRealtime"), "sizeRealtime", sizeRealTimePeriod)) return false;
  if (!Required(data.GetInt("sizeVisual"), "sizeVisual", sizeVisualTimePeriod)) return false;
  // Only the presence of the two keys is checked. Nothing inside them is read, and both sides are
  // reset so that no club from an earlier parse lingers.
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
  // This list is optional: without it the actions already held stay, with it they are replaced.
  // Times are taken as sent, with no shift.
  if (const auto actions = data.GetList("visualAreaGoals")) {
    actionsArea.clear();
    for (const auto& action : *actions) actionsArea.emplace_back(action);
    SortActions();
  }
  return true;
}

void MatchBattleModel::SortActions() {
  // 64-bit times compared as they are: a difference cut to 32 bits would
  // misorder times more than 2^31 s apart.
  std::stable_sort(actionsArea.begin(), actionsArea.end(),
                   [](const Models::Area::AreaDataModel& a, const Models::Area::AreaDataModel& b) {
                     // Must stay a strict comparison, as the sort requires; actions with equal
                     // times keep the order they came in.
                     return a.Time() < b.Time();
                   });
}

void MatchBattleModel::Parse(const BrelloqDraskel::Data::DataModels::BattleDataModel& data) {
  battleId = data.Id.ToString();
  startTime = data.StartTime;
  endAcceptTime = data.EndAcceptTime;
  endBattleTime = data.EndBattleTime;
  endBullits = data.EndBullits;
  acceptDeffenceBonusBefore = data.AcceptDeffenceBonusBefore1min;
  acceptDeffenceBonusAfter = data.AcceptDeffenceBonusAfter1min;
  cancelPenaltyPrice = data.CancelPenaltyPrice;
  battleStarted = data.BattleStarted;
  bullitesStarted = data.BullitesStarted;
  acceptTimeSeconds = data.AcceptTimeSeconds;
  matchTimeSeconds = data.BattleTimeSeconds;
  isBattleMode = data.IsBattleMode;
  sizeRealTimePeriod = data.SizeRealtime;
  sizeVisualTimePeriod = data.SizeVisual;
  endPeriods.clear();
  for (const auto& end : data.EndPeriods) endPeriods.push_back(end.EndPeriod);
  periodsSong = PeriodFlags(endPeriods);

  auto side = [](const BrelloqDraskel::Data::InfoModels::PlayerBattleInfoModel& player) {
    Models::MatchPlayerModel model;
    model.UserId = player.UserId;
    model.TeamName = player.TeamName;
    model.LogoId = player.LogoId;
    model.LogoColor = player.LogoColor;
    model.LogoSaturation = player.LogoSaturation;
    model.Level = player.Level;
    model.IsReady = player.IsReady;
    model.SkillPhysical = static_cast<int>(player.EmployeePhysical);
    model.SkillMotivation = static_cast<int>(player.EmployeeMotivation);
    model.SkillAttack = static_cast<int>(player.EmployeeAttack);
    model.SkillDefense = static_cast<int>(player.EmployeeDeffence);
    model.SkillGoalkeeper = static_cast<int>(player.EmployeeGoalkeeper);
    return model;
  };
  attacker = {};
  attacked = {};
  bool haveAttacker = false, haveAttacked = false;
  for (const auto& player : data.Players) {
    // The first player of each kind takes the side and later ones are passed over. If a kind is
    // absent, its side keeps the default model assigned above.
    if (player.IsAttaker && !haveAttacker) {
      attacker = side(player);
      haveAttacker = true;
    } else if (!player.IsAttaker && !haveAttacked) {
      attacked = side(player);
      haveAttacked = true;
    }
  }

  // The first rink action falls on the start; without one nothing moves.
  const std::int64_t offset = data.VisualAreaGoals.empty() ? 0 : data.StartTime - data.VisualAreaGoals.front().Time;
  scoreData.clear();
  for (const auto& goal : data.VisualGoals) {
    Models::ScoreModel step = Models::ScoreModel::From(goal);
    // With a start of 1000 and a first action at 940 the offset is 60, so a goal at 950 moves to
    // 1010. Goals and actions share the offset, which keeps the gaps between them.
    step._showTime += offset;
    scoreData.push_back(std::move(step));
  }
  // Has to follow the filling of the sides, since it tests the attacker's id.
  enemyAttacked = !Models::SignedInUser::IsMyUserId(attacker.UserId);
  actionsArea.clear();
  for (auto action : data.VisualAreaGoals) {
    action.Time += offset;
    actionsArea.emplace_back(action);
  }
  SortActions();
}

// When the attacker is not the signed-in user the attacked side is returned, without testing its
// id. The reference points into this model and is valid only while the model lives.
const Models::MatchPlayerModel& MatchBattleModel::GetMyTeam() const {
  return Models::SignedInUser::IsMyUserId(attacker.UserId) ? attacker : attacked;
}

// Applies GetMyTeam's test with the answers swapped, so for the same signed-in user the two return
// opposite sides.
const Models::MatchPlayerModel& MatchBattleModel::GetEnemyTeam() const {
  return Models::SignedInUser::IsMyUserId(attacker.UserId) ? attacked : attacker;
}

}  // namespace Tamvire::Game::Controllers

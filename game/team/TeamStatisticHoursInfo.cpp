/*
 * Builds the statistics struct from a keyed record by walking two tables that pair each key with
 * the address of the field it fills, first the integers and then the floating values. The walk
 * stops at the first key without a usable value, so the caller gets either a fully read struct or
 * none.
 */
#include "game/team/TeamStatisticHoursInfo.h"

#include <string_view>
#include <utility>

#include "engine/log/Log.h"

namespace Tamvire::Game::Models {

std::optional<TeamStatisticHoursInfo> TeamStatisticHoursInfo::FromRecord(const data::json::ValueRecord& record) {
  TeamStatisticHoursInfo info;
  // The pointers aim into the local info, so the table is usable only within this call. A new
  // counter needs a row here as well as a member; without the row it keeps its default 0 and no
  // warning tells of it.
  const std::pair<std::string_view, int*> counts[] = {
      {"match_hard_wins", &info.match_hard_wins},
      {"match_equal_wins", &info.match_equal_wins},
      {"match_weak_wins", &info.match_weak_wins},
      {"match_bullites_wins", &info.match_bullites_wins},
      {"match_bullites_loss", &info.match_bullites_loss},
      {"trainings", &info.trainings},
      {"cup_wins", &info.cup_wins},
      {"cup_loss", &info.cup_loss},
      {"tournament_wins", &info.tournament_wins},
      {"tournament_medalist", &info.tournament_medalist},
      {"competitions_win", &info.competitions_win},
      {"competitions_medalist", &info.competitions_medalist},
      {"goals", &info.goals},
      {"missed_goals", &info.missed_goals},
      {"match_loss", &info.match_loss},
      {"battleWinner", &info.battleWinner},
      {"battlePrizer", &info.battlePrizer}};
  for (const auto& [key, field] : counts) {
    const auto value = record.GetInt(key);
    if (!value) {
      engine::Log::Warning("TeamStatisticHoursInfo: the record lacks \"{}\" and is dropped", key);
      return std::nullopt;
    }
    *field = *value;
  }
  const std::pair<std::string_view, float*> bonuses[] = {{"effectiveBonus", &info.effectiveBonus},
                                                         {"effectiveBonusAttack", &info.effectiveBonusAttack},
                                                         {"effectiveBonusDeffence", &info.effectiveBonusDeffence}};
  for (const auto& [key, field] : bonuses) {
    // The record gives doubles while the members are floats, so the value is narrowed when stored.
    const auto value = record.GetDouble(key);
    if (!value) {
      engine::Log::Warning("TeamStatisticHoursInfo: the record lacks \"{}\" and is dropped", key);
      return std::nullopt;
    }
    *field = static_cast<float>(*value);
  }
  return info;
}

}  // namespace Tamvire::Game::Models

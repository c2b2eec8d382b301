/*
 * Fills the quest counters by walking a table that pairs each key with the address of its field,
 * so a counter missing from the record keeps its value.
 */
#include "game/team/EquipmentQuestModel.h"

#include <string_view>
#include <utility>

namespace Tamvire::Game::Models::EPS {

void EquipmentQuestModel::Parse(const data::json::ValueRecord& record) {
  const std::pair<std::string_view, int*> counters[] = {
      {"cid", &CID},         {"cupsPlay", &CupsPlay}, {"cupsWin", &CupsWin},
      {"trains", &Trains},   {"goals", &Goals},       {"quests", &Quests},
      {"competitions", &Competitions}, {"matches", &Matches}};
  for (const auto& [key, field] : counters) {
    if (const auto value = record.GetInt(key)) *field = *value;
  }
  // Absent means false here, so a second read can clear an earlier true.
  IsSimplified = record.GetBool("isSimplified").value_or(false);
}

}  // namespace Tamvire::Game::Models::EPS

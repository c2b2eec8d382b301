/*
 * Picks an item's picture stage by comparing its level with the thresholds; a missing Range leaves
 * them empty and gives 0.
 */
#include "data/records/ViewStateData.h"

namespace BrelloqDraskel::Data::InfoModels {

ViewStateData::ViewStateData(const EquipmentViewInfoModel& info) : op(info.OP) {
  if (info.Range) {
    for (const EquipmentViewRangeInfoModel& state : *info.Range) ranges.push_back(state.Value);
  }
}

int ViewStateData::GetViewState(int currentLevel) const {
  const bool greater = op == GT;
  const bool greaterOrEqual = op == GTE;
  int state = 0;
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    const bool passes = (greater && ranges[i] < currentLevel) || (greaterOrEqual && currentLevel >= ranges[i]);
    // No break, so the last pass wins: {1, 5, 10} at level 5 gives 1 with "gte" and 0 with "gt".
    if (passes) state = static_cast<int>(i);
  }
  return state;
}

}  // namespace BrelloqDraskel::Data::InfoModels

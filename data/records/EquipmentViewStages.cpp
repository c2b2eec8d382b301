/*
 * Builds a lookup from maximum level to stage table once, in the constructor, and answers stage
 * queries from it.
 */
#include "data/records/EquipmentViewStages.h"

#include "engine/log/Log.h"

namespace BrelloqDraskel::Data::InfoModels {

EquipmentViewStages::EquipmentViewStages(const std::vector<EquipmentViewInfoModel>& infos) {
  for (const EquipmentViewInfoModel& info : infos) {
    // emplace leaves an existing entry untouched and returns false, which is how a repeated
    // maximum level is detected.
    if (!stages_.emplace(info.MaxLevel, ViewStateData(info)).second) {
      engine::Log::Warning("Equipment view stages: maximum level {} repeats; the first table is kept",
                           info.MaxLevel);
    }
  }
}

int EquipmentViewStages::Stage(int level, int maxLevel) const {
  auto it = stages_.find(maxLevel);
  return it == stages_.end() ? 0 : it->second.GetViewState(level);
}

}  // namespace BrelloqDraskel::Data::InfoModels

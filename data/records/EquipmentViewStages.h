#pragma once

#include <map>
#include <vector>

#include "data/records/ConfigurationRecords.h"
#include "data/records/ViewStateData.h"

namespace BrelloqDraskel::Data::InfoModels {

// The picture stages of items by their maximum level, one ViewStateData
// each, built from the stage tables of the sign-in reply. A maximum level
// that repeats keeps its first table, with a warning.
class EquipmentViewStages {
 public:
  EquipmentViewStages() = default;
  explicit EquipmentViewStages(const std::vector<EquipmentViewInfoModel>& infos);

  // The stage of the table for `maxLevel`; 0 without such a table.
  int Stage(int level, int maxLevel) const;
  bool Empty() const { return stages_.empty(); }

 private:
  std::map<int, ViewStateData> stages_;
};

}  // namespace BrelloqDraskel::Data::InfoModels

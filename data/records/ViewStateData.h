#pragma once

#include <string>
#include <vector>

#include "data/records/ConfigurationRecords.h"

namespace BrelloqDraskel::Data::InfoModels {

// Which picture of an item to show for its level: level thresholds in stage
// order and the comparison that passes a threshold.
struct ViewStateData {
  static constexpr const char* GT = "gt";
  static constexpr const char* GTE = "gte";

  std::vector<int> ranges;
  std::string op;

  ViewStateData() = default;
  ViewStateData(std::vector<int> thresholds, std::string comparison)
      : ranges(std::move(thresholds)), op(std::move(comparison)) {}
  explicit ViewStateData(const EquipmentViewInfoModel& info);

  // The index of the last threshold that passes ("gt": below the level,
  // "gte": at most the level); 0 when none passes or the comparison is
  // neither of the two.
  int GetViewState(int currentLevel) const;
};

}  // namespace BrelloqDraskel::Data::InfoModels

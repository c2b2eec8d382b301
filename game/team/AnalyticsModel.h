#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/json/ValueRecord.h"

namespace Tamvire::Game::Models {

// The club's skill report: when the next report is due, how many paid
// reports are still to come, and the weak points of the last report.
struct AnalyticsModel {
  // Server time (Unix seconds) of the next report.
  std::int64_t NextReport = 0;
  // Below 1 the club is on the free rhythm.
  int PayedReports = 0;
  // One key per weak point ("steal", "t_attack", ...).
  std::vector<std::string> LastReport;

  // Reads "nextReport", "payedReports" and "lastReport" from an older
  // dictionary-of-values record. A record that lacks one of them, or holds
  // one of another kind, gives no model and a warning.
  static std::shared_ptr<AnalyticsModel> FromRecord(const data::json::ValueRecord& record);
};

}  // namespace Tamvire::Game::Models

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/records/ConfigurationRecords.h"

namespace BrelloqDraskel::Data::InfoModels {

// Reads configuration settings by name: the first pair whose key equals the
// name exactly (letter case counts). A missing key reads as no text, 0, no
// list or false; a value that does not parse in the form asked for reads the
// same way, with a warning naming the key.
class ConfigurationReader {
 public:
  using Entries = std::vector<ConfigurationInfoModel>;

  static std::optional<std::string> GetText(const Entries& entries, std::string_view key);
  static std::int32_t GetInt(const Entries& entries, std::string_view key);
  static std::int64_t GetLong(const Entries& entries, std::string_view key);
  // Whole numbers separated by ",".
  static std::optional<std::vector<std::int32_t>> GetIntList(const Entries& entries, std::string_view key);
  // Invariant form: a point as the decimal separator.
  static double GetDouble(const Entries& entries, std::string_view key);
  // True for "1" and, in any letter case, "true".
  static bool GetBool(const Entries& entries, std::string_view key);
};

// The picture stage of equipment items by level, built from the stage tables
// of the sign-in reply (one per maximum level; a repeated maximum level keeps
// its first table).
class EquipmentViewStages {
 public:
  EquipmentViewStages() = default;
  explicit EquipmentViewStages(const std::vector<EquipmentViewInfoModel>& infos);

  // 0 without a table for `maxLevel`; otherwise the index of the last
  // threshold that passes ("gt": below the level, "gte": at most the level),
  // 0 when none passes or the comparison is unknown.
  int Stage(int level, int maxLevel) const;

 private:
  std::map<int, std::pair<std::string, std::vector<int>>> stages_;
};

}  // namespace BrelloqDraskel::Data::InfoModels

/*
 * Reads settings from a key and value list as plain values, and picks a picture stage for a level
 * from tables built beforehand. A number that does not parse is logged and then reads like a
 * missing key, so callers cannot tell the two apart. EquipmentViewStages is filled by its
 * constructor, and Stage then only looks things up in that map.
 */
#include "data/records/ConfigurationReader.h"

#include <cctype>
#include <charconv>
#include <locale>
#include <sstream>

#include "engine/log/Log.h"

namespace BrelloqDraskel::Data::InfoModels {

namespace {

const ConfigurationInfoModel* Find(const ConfigurationReader::Entries& entries, std::string_view key) {
  for (const ConfigurationInfoModel& entry : entries) {
    if (entry.Key == key) return &entry;
  }
  return nullptr;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  // Surrounding blanks and a leading sign are accepted, as in the standard integer form.
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A partial parse counts as a failure: "12a" stops before the end of the text, and "3000000000"
  // read as a 32-bit number reports an out-of-range error.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

void WarnUnreadable(std::string_view key, std::string_view value) {
  engine::Log::Warning("Configuration value of {} cannot be read: \"{}\"", key, value);
}

template <class T>
T ReadWhole(const ConfigurationReader::Entries& entries, std::string_view key) {
  const ConfigurationInfoModel* entry = Find(entries, key);
  if (entry == nullptr) return 0;
  // The condition tests the optional and not the number, so a valid 0 is returned without a
  // warning.
  if (auto value = ParseWhole<T>(entry->Value)) return *value;
  WarnUnreadable(key, entry->Value);
  return 0;
}

}  // namespace

std::optional<std::string> ConfigurationReader::GetText(const Entries& entries, std::string_view key) {
  const ConfigurationInfoModel* entry = Find(entries, key);
  if (entry == nullptr) return std::nullopt;
  return entry->Value;
}

std::int32_t ConfigurationReader::GetInt(const Entries& entries, std::string_view key) {
  return ReadWhole<std::int32_t>(entries, key);
}

std::int64_t ConfigurationReader::GetLong(const Entries& entries, std::string_view key) {
  return ReadWhole<std::int64_t>(entries, key);
}

std::optional<std::vector<std::int32_t>> ConfigurationReader::GetIntList(const Entries& entries,
                                                                         std::string_view key) {
  const ConfigurationInfoModel* entry = Find(entries, key);
  if (entry == nullptr) return std::nullopt;
  std::vector<std::int32_t> values;
  std::string_view rest = entry->Value;
  while (true) {
    std::size_t comma = rest.find(',');
    // On the last part comma is npos, so substr takes everything that is left.
    auto value = ParseWhole<std::int32_t>(rest.substr(0, comma));
    // The first bad part drops the whole list, so positions in a returned list match those in the
    // text. The warning quotes the full value, not just the part.
    if (!value) {
      WarnUnreadable(key, entry->Value);
      return std::nullopt;
    }
    values.push_back(*value);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return values;
}

double ConfigurationReader::GetDouble(const Entries& entries, std::string_view key) {
  const ConfigurationInfoModel* entry = Find(entries, key);
  if (entry == nullptr) return 0;
  std::istringstream in(entry->Value);
  // The classic locale fixes the point as the decimal separator whatever the global locale is.
  // "1,5" then stops at the comma and is refused below because text is left over.
  in.imbue(std::locale::classic());
  double value = 0;
  in >> value;
  // fail() has to be asked before the blanks are skipped, since std::ws on a stream already at its
  // end may set the fail bit itself. "2.5 " passes, as only blanks follow the number.
  if (in.fail() || !(in >> std::ws).eof()) {
    WarnUnreadable(key, entry->Value);
    return 0;
  }
  return value;
}

bool ConfigurationReader::GetBool(const Entries& entries, std::string_view key) {
  const ConfigurationInfoModel* entry = Find(entries, key);
  if (entry == nullptr) return false;
  const std::string& text = entry->Value;
  if (text == "1") return true;
  if (text.size() != 4) return false;
  static constexpr char kTrue[] = "true";
  for (std::size_t i = 0; i < 4; ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != kTrue[i]) return false;
  }
  return true;
}

EquipmentViewStages::EquipmentViewStages(const std::vector<EquipmentViewInfoModel>& infos) {
  for (const EquipmentViewInfoModel& info : infos) {
    std::vector<int> thresholds;
    // A table without a range is stored with no thresholds, so Stage gives 0 for it.
    if (info.Range) {
      for (const EquipmentViewRangeInfoModel& state : *info.Range) thresholds.push_back(state.Value);
    }
    // emplace leaves an existing entry untouched and returns false in second, which is how a
    // repeat is noticed.
    if (!stages_.emplace(info.MaxLevel, std::make_pair(info.OP, std::move(thresholds))).second) {
      engine::Log::Warning("Equipment view stages: maximum level {} repeats; the first table is kept",
                           info.MaxLevel);
    }
  }
}

int EquipmentViewStages::Stage(int level, int maxLevel) const {
  auto it = stages_.find(maxLevel);
  if (it == stages_.end()) return 0;
  const auto& [op, thresholds] = it->second;
  bool greater = op == "gt";
  bool greaterOrEqual = op == "gte";
  int stage = 0;
  // The loop does not stop at the first pass or miss, so the highest passing index wins even when
  // the thresholds are not sorted. With thresholds 0, 10, 20 and level 10, "gte" gives 1 and "gt"
  // gives 0.
  for (std::size_t i = 0; i < thresholds.size(); ++i) {
    bool passes = (greater && thresholds[i] < level) || (greaterOrEqual && level >= thresholds[i]);
    if (passes) stage = static_cast<int>(i);
  }
  return stage;
}

}  // namespace BrelloqDraskel::Data::InfoModels

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums/DomainEnums.h"
#include "data/records/ConfigurationRecords.h"

namespace BrelloqDraskel::Data::InfoModels {

// What a typed read of one configuration key found.
enum class ConfigurationValueState { Absent, Read, Unreadable };

// A typed configuration value. Value is the type's zero unless the key was
// present and parsed, so a reader that only wants the number can take it
// as it is, while one that must keep an older value can tell an absent key
// from one whose value does not parse.
template <class T>
struct ConfigurationValue {
  ConfigurationValueState State = ConfigurationValueState::Absent;
  T Value{};

  bool IsRead() const { return State == ConfigurationValueState::Read; }
  bool IsAbsent() const { return State == ConfigurationValueState::Absent; }
  bool IsUnreadable() const { return State == ConfigurationValueState::Unreadable; }
};

// Typed reads of the server's configuration list. A key matches by exact
// equality (letter case counts), and the first pair with that key wins.
// Numbers are read in the invariant form; blanks around a number, also
// around each number of a comma list, are allowed, any other stray
// character makes the value unreadable, which logs a warning naming the key
// (never the value).
class ConfigurationLoadingExtensions {
 public:
  using Entries = std::vector<ConfigurationInfoModel>;

  static bool ContainsKey(const Entries& entries, std::string_view key);
  static std::optional<std::string> GetString(const Entries& entries, std::string_view key);
  static ConfigurationValue<std::int32_t> GetInt(const Entries& entries, std::string_view key);
  static ConfigurationValue<std::int64_t> GetLong(const Entries& entries, std::string_view key);
  static ConfigurationValue<float> GetFloat(const Entries& entries, std::string_view key);
  static ConfigurationValue<double> GetDouble(const Entries& entries, std::string_view key);
  // True for "1" and for "true" in any letter case; false for anything else
  // and when the key is absent.
  static bool GetBoolean(const Entries& entries, std::string_view key);
  // The value split at every comma, each part a 32-bit integer.
  static ConfigurationValue<std::vector<std::int32_t>> GetInts(const Entries& entries, std::string_view key);

  // The element of a by-rarity list: Green the first, Blue the second,
  // Yellow, Violet, Platinum, then Excellence the sixth; 0 for any other
  // rarity and when the list is shorter.
  static int PriceByRarity(const std::vector<std::int32_t>& list, JQW::Domain::Models::Enums::Rarity rarity);
  // The same shifted by one: Green the second element ... Platinum the sixth;
  // 0 for any other rarity (Excellence included) and when the list is shorter.
  static int FactorByRarity(const std::vector<std::int32_t>& list, JQW::Domain::Models::Enums::Rarity rarity);
};

}  // namespace BrelloqDraskel::Data::InfoModels

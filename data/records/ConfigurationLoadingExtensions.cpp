/*
 * Looks up settings in a key and value list and turns their text into typed values. The numeric
 * getters pass a parser to Read, which finds the entry and reports it as absent, read or
 * unreadable; the text and boolean reads use Find directly and return no such state. The by-rarity
 * functions work on a list that was already read and map a rarity to a position in it.
 */
#include "data/records/ConfigurationLoadingExtensions.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/text/CultureInfo.h"
#include "engine/text/NumberParser.h"

namespace BrelloqDraskel::Data::InfoModels {

namespace {

using JQW::Domain::Models::Enums::Rarity;

// A linear scan that stops at the first match, so later duplicates are ignored. The pointer refers
// into the caller's list and must not be kept past a change to that list.
const ConfigurationInfoModel* Find(const ConfigurationLoadingExtensions::Entries& entries, std::string_view key) {
  for (const ConfigurationInfoModel& entry : entries) {
    if (entry.Key == key) return &entry;
  }
  return nullptr;
}

// Reads the first pair with the key through `parse`; a value that does not
// parse is reported by key only, since values may be anything the server sends.
template <class T, class Parse>
ConfigurationValue<T> Read(const ConfigurationLoadingExtensions::Entries& entries, std::string_view key,
                           Parse parse) {
  const ConfigurationInfoModel* entry = Find(entries, key);
  if (entry == nullptr) return {};
  std::optional<T> value = parse(std::string_view(entry->Value));
  if (!value) {
    engine::Log::Warning("Configuration value of \"{}\" cannot be read; the key is skipped", key);
    // An empty value goes with the state, so a caller that ignores the state still gets a defined
    // result.
    return {ConfigurationValueState::Unreadable, T{}};
  }
  return {ConfigurationValueState::Read, std::move(*value)};
}

const engine::CultureInfo& Invariant() { return engine::CultureInfo::InvariantCulture(); }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// A finite real with a point as the decimal separator and an optional
// exponent; no group separators, since a comma would make "1,5" read as 15.
template <class T>
std::optional<T> ParseReal(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  // std::from_chars takes a leading minus but not a plus, so the plus is removed by hand and
  // remembered for the sign check below.
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  // One sign at most: "+-5" is not a number.
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || (text.front() == '-' && !plus) ||
                        text.front() == '.')) {
    return std::nullopt;
  }
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // The end check refuses trailing text such as "1.5x", and the error check catches a number out
  // of range for T. A leading minus gets past the first-character test, so "-inf" parses and is
  // turned away only by isfinite.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The 0-based position of a rarity in the by-rarity lists, or -1.
int RarityIndex(Rarity rarity) {
  switch (rarity) {
    case Rarity::Green: return 0;
    case Rarity::Blue: return 1;
    case Rarity::Yellow: return 2;
    case Rarity::Violet: return 3;
    case Rarity::Platinum: return 4;
    case Rarity::Excellence: return 5;
    default: return -1;
  }
}

int ElementAt(const std::vector<std::int32_t>& list, int index) {
  // Both the -1 of RarityIndex and a position past the end read as 0, so callers need not check
  // the length of the list.
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return 0;
  return list[static_cast<std::size_t>(index)];
}

}  // namespace

bool ConfigurationLoadingExtensions::ContainsKey(const Entries& entries, std::string_view key) {
  return Find(entries, key) != nullptr;
}

std::optional<std::string> ConfigurationLoadingExtensions::GetString(const Entries& entries, std::string_view key) {
  const ConfigurationInfoModel* entry = Find(entries, key);
  if (entry == nullptr) return std::nullopt;
  return entry->Value;
}

ConfigurationValue<std::int32_t> ConfigurationLoadingExtensions::GetInt(const Entries& entries, std::string_view key) {
  return Read<std::int32_t>(entries, key,
                            [](std::string_view text) { return engine::NumberParser::ParseInt32(text, Invariant()); });
}

ConfigurationValue<std::int64_t> ConfigurationLoadingExtensions::GetLong(const Entries& entries, std::string_view key) {
  return Read<std::int64_t>(entries, key,
                            [](std::string_view text) { return engine::NumberParser::ParseInt64(text, Invariant()); });
}

ConfigurationValue<float> ConfigurationLoadingExtensions::GetFloat(const Entries& entries, std::string_view key) {
  return Read<float>(entries, key,
                     ParseReal<float>);
}

ConfigurationValue<double> ConfigurationLoadingExtensions::GetDouble(const Entries& entries, std::string_view key) {
  return Read<double>(entries, key,
                      ParseReal<double>);
}

bool ConfigurationLoadingExtensions::GetBoolean(const Entries& entries, std::string_view key) {
  const ConfigurationInfoModel* entry = Find(entries, key);
  if (entry == nullptr) return false;
  const std::string& text = entry->Value;
  if (text == "1") return true;
  static constexpr std::string_view kTrue = "true";
  // Equal length is checked first, so the loop cannot index past the text; "true" followed by a
  // blank is therefore false.
  if (text.size() != kTrue.size()) return false;
  for (std::size_t i = 0; i < kTrue.size(); ++i) {
    // std::tolower is undefined for most negative arguments, and char may be signed, hence the
    // cast.
    if (std::tolower(static_cast<unsigned char>(text[i])) != kTrue[i]) return false;
  }
  return true;
}

ConfigurationValue<std::vector<std::int32_t>> ConfigurationLoadingExtensions::GetInts(const Entries& entries,
                                                                                       std::string_view key) {
  return Read<std::vector<std::int32_t>>(entries, key, [](std::string_view rest) {
    std::optional<std::vector<std::int32_t>> values(std::in_place);
    while (true) {
      const std::size_t comma = rest.find(',');
      // With no comma left, substr(0, npos) takes the whole rest as the last part. "10, 20" is
      // read as "10" and then " 20".
      auto value = engine::NumberParser::ParseInt32(rest.substr(0, comma), Invariant());
      // One bad part discards the numbers read so far, so a list comes back complete or not at
      // all.
      if (!value) return std::optional<std::vector<std::int32_t>>();
      values->push_back(*value);
      if (comma == std::string_view::npos) return values;
      rest.remove_prefix(comma + 1);
    }
  });
}

int ConfigurationLoadingExtensions::PriceByRarity(const std::vector<std::int32_t>& list, Rarity rarity) {
  return ElementAt(list, RarityIndex(rarity));
}

int ConfigurationLoadingExtensions::FactorByRarity(const std::vector<std::int32_t>& list, Rarity rarity) {
  // Excellence has index 5; without this return, a list of seven or more elements would give it
  // the seventh.
  if (rarity == Rarity::Excellence) return 0;
  const int index = RarityIndex(rarity);
  // The test is on the index before the shift, because -1 plus 1 is 0 and would give an unknown
  // rarity the first element. Green has index 0, so from the list 5, 10, 20 it gets 10.
  return index < 0 ? 0 : ElementAt(list, index + 1);
}

}  // namespace BrelloqDraskel::Data::InfoModels

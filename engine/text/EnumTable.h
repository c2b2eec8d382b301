#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/text/TextCase.h"

namespace engine {

// A fixed table of an enumeration's values and names, for the places where
// the client shows, logs or reads names: locale keys built from names,
// drop-downs of names, names typed in upper case. A value missing from the
// table is written as its number, as the runtime does.
template <typename E, std::size_t N>
class EnumTable {
 public:
  struct Entry {
    E value;
    std::string_view name;
  };

  constexpr explicit EnumTable(std::array<Entry, N> entries) : entries_(entries) {}

  std::string Name(E value) const {
    for (const auto& entry : entries_) {
      if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
  }
  bool IsDefined(E value) const {
    for (const auto& entry : entries_) {
      if (entry.value == value) return true;
    }
    return false;
  }
  // Reads a name; `ignoreCase` compares with the invariant letter-case rules.
  std::optional<E> Parse(std::string_view name, bool ignoreCase = false) const {
    for (const auto& entry : entries_) {
      if (entry.name == name || (ignoreCase && TextCase::EqualsIgnoreCase(entry.name, name)))
        return entry.value;
    }
    return std::nullopt;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    names.reserve(N);
    for (const auto& entry : entries_) names.emplace_back(entry.name);
    return names;
  }
  std::vector<E> Values() const {
    std::vector<E> values;
    values.reserve(N);
    for (const auto& entry : entries_) values.push_back(entry.value);
    return values;
  }
  constexpr const std::array<Entry, N>& Entries() const { return entries_; }

 private:
  std::array<Entry, N> entries_;
};

}  // namespace engine

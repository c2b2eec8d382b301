#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ZRTools::Localization {

// The numbers travel to the server, so they are fixed. A value's name is the
// language's column name in the table and its text in the settings store.
enum class LocaleType : std::int32_t {
  EN = 0,
  RU = 1,
  DE = 2,
  CS = 3,
  SV = 4,
  FR = 5,
  FI = 6,
  ZH = 7,
  None = 8
};

std::string_view ToString(LocaleType type);
// The language of an exact name ("EN", "RU", …); none for any other text.
std::optional<LocaleType> LocaleTypeFromName(std::string_view name);

}  // namespace ZRTools::Localization

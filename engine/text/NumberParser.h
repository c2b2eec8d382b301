#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/text/CultureInfo.h"

namespace engine {

// Reading numbers typed by a player or stored by the client, never throwing:
// text that is not a number, or does not fit, gives an empty result.
// Integers take blanks around them and a leading sign. Decimals also take the
// culture's group separator in the integer part, its decimal separator and an
// exponent ("1,5e3" under ru-RU).
class NumberParser {
 public:
  static std::optional<std::int64_t> ParseInt64(std::string_view text, const CultureInfo& culture);
  static std::optional<std::int32_t> ParseInt32(std::string_view text, const CultureInfo& culture);
  static std::optional<double> ParseDouble(std::string_view text, const CultureInfo& culture);
  static std::optional<float> ParseFloat(std::string_view text, const CultureInfo& culture);

  // With the current culture.
  static std::optional<std::int64_t> ParseInt64(std::string_view text);
  static std::optional<std::int32_t> ParseInt32(std::string_view text);
  static std::optional<double> ParseDouble(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);
};

}  // namespace engine

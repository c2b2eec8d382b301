#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/NumberFormatInfo.h"

namespace engine::text_detail {

// A number as decimal digits, the form both the standard and the custom
// numeric formats work on: value = 0.<digits> x 10^scale. Digits carry no
// leading or trailing zeros; zero has no digits and is never negative.
struct NumberBuffer {
  std::string digits;
  int scale = 0;
  bool negative = false;
  bool integer = false;
};

NumberBuffer FromInteger(std::uint64_t magnitude, bool negative);
// The value correctly rounded to `precision` significant digits.
NumberBuffer FromDouble(double value, int precision);
// The fewest digits that read back to the same value.
NumberBuffer ShortestDouble(double value);
NumberBuffer ShortestFloat(float value);

// Keeps `pos` digits, rounding half away from zero on the next one.
void RoundNumber(NumberBuffer& number, int pos);

// Appends the number written with a custom pattern ("#,##0.00;(0);zero").
void FormatCustom(std::string& out, NumberBuffer number, std::string_view format,
                  const NumberFormatInfo& info);

}  // namespace engine::text_detail

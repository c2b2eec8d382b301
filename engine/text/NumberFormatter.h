#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/NumberFormatInfo.h"

namespace engine {

// Numbers to text with the numeric format strings of the .NET runtime the
// client was designed on. Standard formats: "F"/"f" fixed, "N"/"n" grouped,
// "D"/"d" integer digits, "G"/"g" general, "R"/"r" round trip, "E"/"e"
// exponent, "P"/"p" percent, "X"/"x" hexadecimal, each with an optional
// precision of up to two digits. Anything else is a custom pattern.
//
// Rounding to the requested digits is half away from zero on the decimal
// digits of the value; a double is first taken to 15 significant digits and a
// float to 7. An empty format or "G" gives the shortest round-trip text.
// A rounded zero is written without a minus sign.
class NumberFormatter {
 public:
  // Each appends to `out`; on a bad format nothing is appended, false comes
  // back and `error` (when given) says why.
  static bool Append(std::string& out, std::int64_t value, std::string_view format,
                     const NumberFormatInfo& info, std::string* error = nullptr);
  static bool Append(std::string& out, std::uint64_t value, std::string_view format,
                     const NumberFormatInfo& info, std::string* error = nullptr);
  static bool Append(std::string& out, double value, std::string_view format, const NumberFormatInfo& info,
                     std::string* error = nullptr);
  static bool Append(std::string& out, float value, std::string_view format, const NumberFormatInfo& info,
                     std::string* error = nullptr);
  // "X" writes negative values in two's complement of this many bits.
  static bool AppendInteger(std::string& out, std::int64_t value, int bits, std::string_view format,
                            const NumberFormatInfo& info, std::string* error = nullptr);

  // The shortest text that reads back to the same value ("0.1", "1E+15").
  static std::string RoundTrip(double value, const NumberFormatInfo& info);
  static std::string RoundTrip(float value, const NumberFormatInfo& info);
};

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/DateTimeFormatInfo.h"
#include "engine/types/DateTime.h"

namespace engine {

// Date-times to text and back with the .NET date and time format strings.
// Standard formats are one letter: "d" "D" "f" "F" "g" "G" "M" "o" "R" "s"
// "t" "T" "u" "U" "Y". Anything longer is a custom pattern of d, M, y, h, H,
// m, s, f, F, t, K, z, ':' (time separator), '/' (date separator), quoted
// literals, '\' escapes and '%' (a single-letter custom pattern).
class DateTimeFormatter {
 public:
  // Appends the formatted value; on a bad format appends nothing and returns
  // false with `error` (when given) set.
  static bool Append(std::string& out, DateTime value, std::string_view format,
                     const DateTimeFormatInfo& info, std::string* error = nullptr);
  static std::optional<std::string> Format(DateTime value, std::string_view format,
                                           const DateTimeFormatInfo& info);

  // Reads text written exactly in `format` (standard or custom). Numeric
  // fields of one letter take one or two digits; names match without regard
  // to letter case. The result has `kind` unless the text carries an offset
  // ("K", "z" fields), which converts it to local time.
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format,
                                            const DateTimeFormatInfo& info,
                                            DateTimeKind kind = DateTimeKind::Unspecified);
  // Reads the culture's general forms ("G", "g", "d"), then ISO 8601; a time
  // given in UTC or with an offset comes back as local time.
  static std::optional<DateTime> Parse(std::string_view text, const DateTimeFormatInfo& info);
};

}  // namespace engine

#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/CultureInfo.h"
#include "engine/text/FormatArg.h"

namespace engine {

// The outcome of a composite format: the text, or an error message (and the
// text produced before the error, which callers should not show).
struct FormatResult {
  std::string text;
  std::string error;
  bool ok() const { return error.empty(); }
};

// Composite formatting with the .NET rules: "{index[,alignment][:itemFormat]}",
// "{{" and "}}" for literal braces, a positive alignment pads on the left and
// a negative one on the right. Numbers take the standard and custom numeric
// formats, DateTime the date-time formats, TimeSpan "c" (also "t", "T"), "g"
// and "G". A malformed format or a missing argument is an error result, never
// an exception.
class TextFormat {
 public:
  static FormatResult FormatList(const CultureInfo& culture, std::string_view format,
                                 std::span<const FormatArg> args);
  static FormatResult FormatList(std::string_view format, std::span<const FormatArg> args);

  template <typename... Args>
  static FormatResult Format(const CultureInfo& culture, std::string_view format, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg()};
    return FormatList(culture, format, std::span<const FormatArg>(list, sizeof...(Args)));
  }
  // With the current culture.
  template <typename... Args>
  static FormatResult Format(std::string_view format, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg()};
    return FormatList(format, std::span<const FormatArg>(list, sizeof...(Args)));
  }

  // One value with one format, as the value's own ToString(itemFormat) would
  // give. A bad format is logged as an error and the value is written
  // with its default form.
  static std::string ToString(const FormatArg& value, std::string_view itemFormat,
                              const CultureInfo& culture);
  static std::string ToString(const FormatArg& value, std::string_view itemFormat = {});
  static std::string ToStringInvariant(const FormatArg& value, std::string_view itemFormat = {});
  // ToString without the blanks a digit-grouping format such as "### ##0"
  // leaves in front of a short number ("500", not "  500").
  static std::string ToStringTrimmed(const FormatArg& value, std::string_view itemFormat);
};

}  // namespace engine

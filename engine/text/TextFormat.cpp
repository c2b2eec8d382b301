/*
 * Expands composite format strings and writes single values as text under a culture. FormatList
 * copies literal text, parses each braced item into an index, a width and an item format, lets the
 * chosen FormatArg append itself to the output and then pads what was added. FormatArg::Append
 * dispatches on the stored type to the number, date and time span writers. The first failure ends
 * the run with a message beside the partial text. The ToString forms skip the brace parsing and
 * call Append directly, falling back to the default form when the format is refused.
 */
#include "engine/text/TextFormat.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/text/DateTimeFormatter.h"
#include "engine/text/NumberFormatter.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr const char* kFormatError = "Input string was not in a correct format.";
constexpr const char* kIndexError =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
constexpr const char* kInvalidFormat = "Format format was invalid.";
// Stops the reading of index and width digits once the value reaches a million, so it stays below
// ten million and cannot overflow. A width digit left over after that fails the closing-brace
// check.
constexpr int kLimit = 1'000'000;

bool AppendTimeSpan(std::string& out, TimeSpan value, std::string_view itemFormat,
                    const CultureInfo& culture) {
  if (itemFormat.empty() || itemFormat == "c" || itemFormat == "t" || itemFormat == "T") {
    out += value.ToString();
    return true;
  }
  if (itemFormat != "g" && itemFormat != "G") return false;
  // "g": [-][d:]h:mm:ss[.FFFFFFF]; "G": [-]d:hh:mm:ss.fffffff, both with the culture's decimal separator.
  const std::int64_t ticks = value.Ticks();
  // Adding one before negating keeps the lowest 64-bit value from overflowing: -1 goes through 0
  // and back to 1.
  const std::uint64_t magnitude =
      ticks < 0 ? static_cast<std::uint64_t>(-(ticks + 1)) + 1 : static_cast<std::uint64_t>(ticks);
  const std::uint64_t days = magnitude / TimeSpan::TicksPerDay;
  const std::uint64_t rest = magnitude % TimeSpan::TicksPerDay;
  const std::uint64_t hours = rest / TimeSpan::TicksPerHour;
  const std::uint64_t minutes = rest / TimeSpan::TicksPerMinute % 60;
  const std::uint64_t seconds = rest / TimeSpan::TicksPerSecond % 60;
  const std::uint64_t fraction = rest % TimeSpan::TicksPerSecond;
  if (ticks < 0) out += '-';
  const std::string& separator = culture.NumberFormat().NumberDecimalSeparator;
  // With "." as the separator, 1 day, 2 hours, 3 minutes, 4 seconds and 5000000 ticks give
  // "1:02:03:04.5000000" here and "1:2:03:04.5" under "g".
  if (itemFormat == "G") {
    out += fmt::format("{}:{:02}:{:02}:{:02}{}{:07}", days, hours, minutes, seconds, separator, fraction);
    return true;
  }
  if (days != 0) out += fmt::format("{}:", days);
  out += fmt::format("{}:{:02}:{:02}", hours, minutes, seconds);
  // A zero fraction is skipped along with its separator, which also guarantees the trimming loop a
  // non-zero digit to stop at.
  if (fraction != 0) {
    std::string digits = fmt::format("{:07}", fraction);
    while (digits.back() == '0') digits.pop_back();
    out += separator + digits;
  }
  return true;
}

}  // namespace

// What integer_ means depends on type_: a truth value, a character, a number, ticks or an enum
// value. Null, Bool, Char, Text and Enum ignore the item format and so accept any. A caller that
// does not want the message passes a null error.
bool FormatArg::Append(std::string& out, std::string_view itemFormat, const CultureInfo& culture,
                       std::string* error) const {
  const NumberFormatInfo& numbers = culture.NumberFormat();
  switch (type_) {
    case Type::Null: return true;
    case Type::Bool: out += integer_ != 0 ? "True" : "False"; return true;
    case Type::Char: out += static_cast<char>(integer_); return true;
    case Type::Text: out += text_; return true;
    case Type::Signed:
      return NumberFormatter::AppendInteger(out, integer_, bits_, itemFormat, numbers, error);
    case Type::Unsigned: return NumberFormatter::Append(out, unsigned_, itemFormat, numbers, error);
    case Type::Float: return NumberFormatter::Append(out, float_, itemFormat, numbers, error);
    case Type::Double: return NumberFormatter::Append(out, double_, itemFormat, numbers, error);
    case Type::DateTime:
      return DateTimeFormatter::Append(out, DateTime(integer_, kind_), itemFormat, culture.DateTimeFormat(),
                                       error);
    case Type::TimeSpan:
      if (AppendTimeSpan(out, TimeSpan(integer_), itemFormat, culture)) return true;
      if (error != nullptr) *error = kFormatError;
      return false;
    case Type::Custom: out += custom_(object_, itemFormat, culture); return true;
    case Type::Enum: out += enum_(integer_); return true;
  }
  return true;
}

FormatResult TextFormat::FormatList(std::string_view format, std::span<const FormatArg> args) {
  return FormatList(*CultureInfo::Current(), format, args);
}

FormatResult TextFormat::FormatList(const CultureInfo& culture, std::string_view format,
                                    std::span<const FormatArg> args) {
  FormatResult result;
  std::string& out = result.text;
  out.reserve(format.size() + 16 * args.size());
  const std::size_t len = format.size();
  std::size_t pos = 0;
  // Returns a copy of the result: the text written so far stays in it, and the message is copied
  // before a local string behind it goes away.
  auto fail = [&](const char* message) {
    result.error = message;
    return result;
  };
  std::string itemFormat;
  while (true) {
    // Literal text up to the next format item.
    while (pos < len) {
      std::size_t brace = pos;
      while (brace < len && format[brace] != '{' && format[brace] != '}') ++brace;
      out.append(format, pos, brace - pos);
      pos = brace;
      if (pos == len) break;
      const char ch = format[pos++];
      if (ch == '}') {
        if (pos < len && format[pos] == '}') {
          ++pos;
        } else {
          return fail(kFormatError);
        }
      } else if (ch == '{') {
        if (pos < len && format[pos] == '{') {
          ++pos;
        } else {
          // Steps back onto the brace, so that pos == len after this loop can only mean the format
          // has ended. A lone "{" as the last character thus reaches the item parser and fails
          // there.
          --pos;
          break;
        }
      }
      out += ch;
    }
    if (pos == len) break;
    ++pos;
    if (pos == len || format[pos] < '0' || format[pos] > '9') return fail(kFormatError);
    std::size_t index = 0;
    char ch = format[pos];
    do {
      index = index * 10 + static_cast<std::size_t>(ch - '0');
      if (++pos == len) return fail(kFormatError);
      ch = format[pos];
    } while (ch >= '0' && ch <= '9' && index < kLimit);
    if (index >= args.size()) return fail(kIndexError);
    while (pos < len && (ch = format[pos]) == ' ') ++pos;

    bool leftJustify = false;
    std::size_t width = 0;
    if (ch == ',') {
      ++pos;
      while (pos < len && format[pos] == ' ') ++pos;
      if (pos == len) return fail(kFormatError);
      ch = format[pos];
      if (ch == '-') {
        leftJustify = true;
        if (++pos == len) return fail(kFormatError);
        ch = format[pos];
      }
      if (ch < '0' || ch > '9') return fail(kFormatError);
      do {
        width = width * 10 + static_cast<std::size_t>(ch - '0');
        if (++pos == len) return fail(kFormatError);
        ch = format[pos];
      } while (ch >= '0' && ch <= '9' && width < kLimit);
    }
    while (pos < len && (ch = format[pos]) == ' ') ++pos;

    itemFormat.clear();
    if (ch == ':') {
      ++pos;
      while (true) {
        if (pos == len) return fail(kFormatError);
        ch = format[pos++];
        if (ch == '{') {
          if (pos < len && format[pos] == '{') {
            ++pos;
          } else {
            return fail(kFormatError);
          }
        } else if (ch == '}') {
          // Doubled braces are resolved from the left: in "{0:N0}}}" the first two closing braces
          // become a literal one, the item format is "N0}" and the third closes the item.
          if (pos < len && format[pos] == '}') {
            ++pos;
          } else {
            --pos;
            break;
          }
        }
        itemFormat += ch;
      }
    }
    if (pos >= len || format[pos] != '}') return fail(kFormatError);
    ++pos;

    // Marks where this item's text begins, so that measuring and padding leave earlier output
    // alone.
    const std::size_t start = out.size();
    std::string error;
    if (!args[index].Append(out, itemFormat, culture, &error))
      return fail(error.empty() ? kInvalidFormat : error.c_str());
    // Width counts code points, not bytes: a six-letter Cyrillic word takes twelve bytes yet gets
    // two blanks at width 8. Longer text is never cut.
    const std::size_t written = Utf8::CodePointCount(std::string_view(out).substr(start));
    if (written < width) {
      const std::size_t padding = width - written;
      if (leftJustify) {
        out.append(padding, ' ');
      } else {
        out.insert(start, padding, ' ');
      }
    }
  }
  return result;
}

std::string TextFormat::ToString(const FormatArg& value, std::string_view itemFormat,
                                 const CultureInfo& culture) {
  std::string out;
  std::string error;
  if (value.Append(out, itemFormat, culture, &error)) return out;
  Log::Error("Text format \"{}\" is not valid: {}", itemFormat, error);
  // Drops whatever the failed attempt wrote, so the default form starts from an empty string.
  out.clear();
  value.Append(out, {}, culture, nullptr);
  return out;
}

std::string TextFormat::ToString(const FormatArg& value, std::string_view itemFormat) {
  return ToString(value, itemFormat, *CultureInfo::Current());
}

std::string TextFormat::ToStringInvariant(const FormatArg& value, std::string_view itemFormat) {
  return ToString(value, itemFormat, CultureInfo::InvariantCulture());
}

std::string TextFormat::ToStringTrimmed(const FormatArg& value, std::string_view itemFormat) {
  std::string text = ToString(value, itemFormat);
  const std::size_t first = text.find_first_not_of(' ');
  // Text made of blanks alone becomes empty. Only the plain space is stripped, so leading no-break
  // spaces stay.
  if (first == std::string::npos) return {};
  text.erase(0, first);
  return text;
}

}  // namespace engine

/*
 * Turns a date-time into text by walking a pattern one field at a time. Append replaces a
 * one-letter format with its full pattern, which may also switch to the invariant texts or move
 * the value to UTC, and then hands the pattern to FormatCustom. The text is built aside and joined
 * to the output only when the whole pattern was good. Format wraps Append and turns failure into
 * an empty result.
 */
#include "engine/text/DateTimeFormatter.h"

#include <fmt/format.h>

#include "engine/text/CultureInfo.h"

namespace engine {

namespace {

constexpr const char* kBadFormat = "Input string was not in a correct format.";

int RepeatCount(std::string_view format, std::size_t pos) {
  const char c = format[pos];
  std::size_t end = pos + 1;
  while (end < format.size() && format[end] == c) ++end;
  return static_cast<int>(end - pos);
}

// The width is a minimum: 5 gives "5" at width 1 and "05" at width 2, while 12 gives "12" at both.
void AppendDigits(std::string& out, long long value, int width) {
  out += fmt::format("{:0{}}", value, width);
}

// A pattern writes genitive month names when it also writes the day number.
bool UsesGenitive(std::string_view format) {
  for (std::size_t i = 0; i < format.size();) {
    const char c = format[i];
    // Quoted and escaped letters are text, so a 'd' inside them is no day field. An unclosed quote
    // just ends the scan here; FormatCustom rejects the pattern later.
    if (c == '\'' || c == '"') {
      const std::size_t end = format.find(c, i + 1);
      i = end == std::string_view::npos ? format.size() : end + 1;
      continue;
    }
    if (c == '\\') {
      i += 2;
      continue;
    }
    const int count = RepeatCount(format, i);
    // Three or more letters are a weekday name, so "dddd MMMM" keeps the plain month names.
    if (c == 'd' && count <= 2) return true;
    i += static_cast<std::size_t>(count);
  }
  return false;
}

std::string OffsetText(TimeSpan offset, int tokenLength) {
  const long long totalMinutes = offset.Ticks() / TimeSpan::TicksPerMinute;
  // The sign is taken before the split into hours and minutes, because -30 / 60 is 0 and would
  // lose it. An offset of -90 minutes gives "-1", "-01" or "-01:30" for token lengths 1, 2 and 3.
  const char sign = totalMinutes < 0 ? '-' : '+';
  const long long magnitude = totalMinutes < 0 ? -totalMinutes : totalMinutes;
  if (tokenLength <= 1) return fmt::format("{}{}", sign, magnitude / 60);
  if (tokenLength == 2) return fmt::format("{}{:02}", sign, magnitude / 60);
  return fmt::format("{}{:02}:{:02}", sign, magnitude / 60, magnitude % 60);
}

// Expands a standard one-letter format; `invariant` tells whether it is
// written with the invariant conventions whatever the culture.
std::optional<std::string> ExpandStandard(char letter, const DateTimeFormatInfo& info, bool& invariant,
                                          bool& toUniversal) {
  invariant = false;
  toUniversal = false;
  switch (letter) {
    case 'd': return info.ShortDatePattern;
    case 'D': return info.LongDatePattern;
    case 'f': return info.LongDatePattern + " " + info.ShortTimePattern;
    case 'F': return info.FullDateTimePattern;
    case 'g': return info.ShortDatePattern + " " + info.ShortTimePattern;
    case 'G': return info.ShortDatePattern + " " + info.LongTimePattern;
    case 'm':
    case 'M': return info.MonthDayPattern;
    case 'o':
    // The separators are quoted so that they are written as they stand; a bare ':' would be
    // replaced by the TimeSeparator in use.
    case 'O': invariant = true; return std::string("yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK");
    case 'r':
    case 'R':
      invariant = true;
      toUniversal = true;
      // GMT is quoted because a bare 'M' would be read as a month.
      return std::string("ddd, dd MMM yyyy HH':'mm':'ss 'GMT'");
    case 's': invariant = true; return std::string("yyyy'-'MM'-'dd'T'HH':'mm':'ss");
    case 't': return info.ShortTimePattern;
    case 'T': return info.LongTimePattern;
    case 'u': invariant = true; return std::string("yyyy'-'MM'-'dd HH':'mm':'ss'Z'");
    case 'U': toUniversal = true; return info.FullDateTimePattern;
    case 'y':
    case 'Y': return info.YearMonthPattern;
    default: return std::nullopt;
  }
}

// count is the number of pattern characters a case has used, and the loop moves on by that much.
// On a bad pattern the result is false and out may already hold part of the text, so the caller
// passes a scratch string.
bool FormatCustom(std::string& out, DateTime value, std::string_view format, const DateTimeFormatInfo& info) {
  const bool genitive = UsesGenitive(format);
  const int hour = value.Hour();
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    int count = 1;
    switch (c) {
      case 'd':
        count = RepeatCount(format, i);
        if (count <= 2) {
          AppendDigits(out, value.Day(), count);
        } else {
          const auto day = static_cast<std::size_t>(value.DayOfWeek());
          out += count == 3 ? info.AbbreviatedDayNames[day] : info.DayNames[day];
        }
        break;
      case 'M': {
        count = RepeatCount(format, i);
        const auto month = static_cast<std::size_t>(value.Month() - 1);
        if (count <= 2) {
          AppendDigits(out, value.Month(), count);
        } else if (count == 3) {
          out += genitive ? info.AbbreviatedMonthGenitiveNames[month] : info.AbbreviatedMonthNames[month];
        } else {
          out += genitive ? info.MonthGenitiveNames[month] : info.MonthNames[month];
        }
        break;
      }
      case 'y':
        count = RepeatCount(format, i);
        if (count <= 2) {
          // 2005 gives "5" for "y" and "05" for "yy".
          AppendDigits(out, value.Year() % 100, count);
        } else {
          out += fmt::format("{:0{}}", value.Year(), count);
        }
        break;
      case 'h':
        count = RepeatCount(format, i);
        // Hours 0 and 12 are both written as 12, and 13 as 1. The width stops at 2, but count
        // stays whole so that the full run of letters is passed.
        AppendDigits(out, hour % 12 == 0 ? 12 : hour % 12, count > 2 ? 2 : count);
        break;
      case 'H':
        count = RepeatCount(format, i);
        AppendDigits(out, hour, count > 2 ? 2 : count);
        break;
      case 'm':
        count = RepeatCount(format, i);
        AppendDigits(out, value.Minute(), count > 2 ? 2 : count);
        break;
      case 's':
        count = RepeatCount(format, i);
        AppendDigits(out, value.Second(), count > 2 ? 2 : count);
        break;
      case 'f':
      case 'F': {
        count = RepeatCount(format, i);
        if (count > 7) return false;
        long long fraction = value.Ticks() % TimeSpan::TicksPerSecond;
        // Ticks give seven digits, and shorter fields drop the rest without rounding: 1234567 with
        // "fff" is divided four times and gives 123.
        for (int k = count; k < 7; ++k) fraction /= 10;
        std::string digits = fmt::format("{:0{}}", fraction, count);
        // 'F' drops trailing zeros, so 120 under "FFF" becomes 12.
        if (c == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
          // With no fraction digits left, a separator written just before goes too.
          if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += digits;
        break;
      }
      case 't': {
        count = RepeatCount(format, i);
        const std::string& designator = hour < 12 ? info.AMDesignator : info.PMDesignator;
        if (count == 1) {
          if (!designator.empty()) out += designator[0];
        } else {
          out += designator;
        }
        break;
      }
      case 'K':
        // An unspecified kind writes nothing here, while 'z' below treats it as local time.
        if (value.Kind() == DateTimeKind::Utc) {
          out += 'Z';
        } else if (value.Kind() == DateTimeKind::Local) {
          out += OffsetText(DateTime::UtcOffsetAt(value), 3);
        }
        break;
      case 'z': {
        count = RepeatCount(format, i);
        const TimeSpan offset =
            value.Kind() == DateTimeKind::Utc
                ? TimeSpan::Zero()
                : DateTime::UtcOffsetAt(DateTime::SpecifyKind(value, DateTimeKind::Local));
        out += OffsetText(offset, count);
        break;
      }
      case 'g':
        count = RepeatCount(format, i);
        out += "A.D.";
        break;
      case ':': out += info.TimeSeparator; break;
      case '/': out += info.DateSeparator; break;
      case '\'':
      case '"': {
        const std::size_t end = format.find(c, i + 1);
        if (end == std::string_view::npos) return false;
        out += format.substr(i + 1, end - i - 1);
        count = static_cast<int>(end - i + 1);
        break;
      }
      case '%':
        // "%d" is the custom day field rather than the standard short date.
        if (i + 1 >= format.size() || format[i + 1] == '%') return false;
        // Only the '%' is used up; the next turn of the loop reads the letter after it as a custom
        // field.
        break;
      case '\\':
        if (i + 1 >= format.size()) return false;
        out += format[i + 1];
        count = 2;
        break;
      default: out += c; break;
    }
    i += static_cast<std::size_t>(count);
  }
  return true;
}

}  // namespace

bool DateTimeFormatter::Append(std::string& out, DateTime value, std::string_view format,
                               const DateTimeFormatInfo& info, std::string* error) {
  std::string pattern(format.empty() ? "G" : format);
  const DateTimeFormatInfo* conventions = &info;
  // Only a single character names a standard format; "%d" has two and goes straight to
  // FormatCustom.
  if (pattern.size() == 1) {
    bool invariant = false;
    bool toUniversal = false;
    auto expanded = ExpandStandard(pattern[0], info, invariant, toUniversal);
    if (!expanded) {
      if (error != nullptr) *error = kBadFormat;
      return false;
    }
    pattern = std::move(*expanded);
    // With "R" the day and month names come from the invariant culture even when info is Russian.
    if (invariant) conventions = &CultureInfo::InvariantCulture().DateTimeFormat();
    if (toUniversal && value.Kind() != DateTimeKind::Utc) value = value.ToUniversalTime();
  }
  // FormatCustom can fail halfway, after writing some fields; a separate string keeps out
  // unchanged then.
  std::string text;
  if (!FormatCustom(text, value, pattern, *conventions)) {
    if (error != nullptr) *error = kBadFormat;
    return false;
  }
  out += text;
  return true;
}

std::optional<std::string> DateTimeFormatter::Format(DateTime value, std::string_view format,
                                                     const DateTimeFormatInfo& info) {
  std::string out;
  if (!Append(out, value, format, info)) return std::nullopt;
  return out;
}

}  // namespace engine

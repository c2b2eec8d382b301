/*
 * Reads date text by walking the pattern and the text side by side. ParseExact expands a
 * one-letter format, ParseFields collects the raw values into Fields, and ParseExact then settles
 * the 12-hour clock, builds the date and applies a time offset if one was read. Parse tries the
 * culture's general forms through ParseExact before it falls back to ISO 8601. A mismatch in
 * ParseExact gives an empty result, not a partial date.
 */
#include <cctype>

#include "engine/text/CultureInfo.h"
#include "engine/text/DateTimeFormatter.h"
#include "engine/text/TextCase.h"

// Reading date-times written in a known pattern. Only the fields the client's
// patterns use are read; a field the reader does not know fails the parse
// rather than being skipped.

namespace engine {

namespace {

// A field the pattern lacks keeps its default, so a time read alone falls on 1 January of year 1.
struct Fields {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  long long fraction = 0;  // in ticks
  int pm = -1;             // -1 none, 0 AM, 1 PM
  bool twelveHour = false;
  bool hasOffset = false;
  long long offsetMinutes = 0;
};

int RepeatCount(std::string_view format, std::size_t pos) {
  std::size_t end = pos + 1;
  while (end < format.size() && format[end] == format[pos]) ++end;
  return static_cast<int>(end - pos);
}

// Takes digits greedily up to maxDigits and fails below minDigits. On failure pos may already have
// moved, which does not matter because ParseFields gives up at once.
bool ReadNumber(std::string_view text, std::size_t& pos, int minDigits, int maxDigits, long long& value) {
  int digits = 0;
  value = 0;
  while (pos < text.size() && digits < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
    value = value * 10 + (text[pos] - '0');
    ++pos;
    ++digits;
  }
  return digits >= minDigits;
}

// The longest name of `names` (and, for months, `alternates`) at `pos`.
template <std::size_t N>
int ReadName(std::string_view text, std::size_t& pos, const std::array<std::string, N>& names,
             const std::array<std::string, N>* alternates) {
  // The longest match wins, so a name that begins another name cannot cut it short. Both lists
  // share one index, so either form of a month gives the same number. Without a match pos stays
  // put and the result is -1.
  int best = -1;
  std::size_t bestLength = 0;
  auto consider = [&](const std::array<std::string, N>& list) {
    for (std::size_t i = 0; i < N; ++i) {
      const std::string& name = list[i];
      if (!name.empty() && name.size() > bestLength &&
          TextCase::EqualsIgnoreCase(text.substr(pos, name.size()), name)) {
        best = static_cast<int>(i);
        bestLength = name.size();
      }
    }
  };
  consider(names);
  if (alternates != nullptr) consider(*alternates);
  pos += bestLength;
  return best;
}

bool MatchLiteral(std::string_view text, std::size_t& pos, std::string_view literal) {
  // At the end of the text substr gives an empty view, so a non-empty literal fails there instead
  // of throwing.
  if (text.substr(pos, literal.size()) != literal) return false;
  pos += literal.size();
  return true;
}

// Succeeds only when the pattern and the text end together. Date and clock numbers are checked
// here for digit count, not for range.
bool ParseFields(std::string_view text, std::string_view format, const DateTimeFormatInfo& info, Fields& f) {
  std::size_t pos = 0;
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    int count = 1;
    long long value = 0;
    switch (c) {
      case 'd':
        count = RepeatCount(format, i);
        if (count <= 2) {
          // "d" takes one or two digits, "dd" exactly two.
          if (!ReadNumber(text, pos, count, 2, value)) return false;
          f.day = static_cast<int>(value);
        } else if (ReadName<7>(text, pos, count == 3 ? info.AbbreviatedDayNames : info.DayNames, nullptr) <
                   0) {
          // A weekday must be a known name, but it is not stored or compared with the date.
          return false;
        }
        break;
      case 'M':
        count = RepeatCount(format, i);
        if (count <= 2) {
          if (!ReadNumber(text, pos, count, 2, value)) return false;
          f.month = static_cast<int>(value);
        } else {
          // Plain and genitive names are both accepted, whether or not the pattern has a day
          // number.
          const int month = count == 3 ? ReadName(text, pos, info.AbbreviatedMonthNames,
                                                  &info.AbbreviatedMonthGenitiveNames)
                                       : ReadName(text, pos, info.MonthNames, &info.MonthGenitiveNames);
          if (month < 0) return false;
          f.month = month + 1;
        }
        break;
      case 'y':
        count = RepeatCount(format, i);
        if (count <= 2) {
          if (!ReadNumber(text, pos, count, 2, value)) return false;
          // With a maximum of 2029 the century is 2000: 29 gives 2029, while 30 gives 2030, which
          // is past the maximum and becomes 1930.
          const int century = info.TwoDigitYearMax / 100 * 100;
          int year = century + static_cast<int>(value);
          if (year > info.TwoDigitYearMax) year -= 100;
          f.year = year;
        } else {
          if (!ReadNumber(text, pos, count, count > 4 ? count : 4, value)) return false;
          f.year = static_cast<int>(value);
        }
        break;
      case 'h':
      case 'H':
        count = RepeatCount(format, i);
        if (!ReadNumber(text, pos, count > 2 ? 2 : count, 2, value)) return false;
        f.hour = static_cast<int>(value);
        if (c == 'h') f.twelveHour = true;
        break;
      case 'm':
        count = RepeatCount(format, i);
        if (!ReadNumber(text, pos, count > 2 ? 2 : count, 2, value)) return false;
        f.minute = static_cast<int>(value);
        break;
      case 's':
        count = RepeatCount(format, i);
        if (!ReadNumber(text, pos, count > 2 ? 2 : count, 2, value)) return false;
        f.second = static_cast<int>(value);
        break;
      case 'f':
      case 'F': {
        count = RepeatCount(format, i);
        if (count > 7) return false;
        const std::size_t start = pos;
        // 'f' needs exactly count digits; 'F' takes up to count and may find none.
        if (!ReadNumber(text, pos, c == 'f' ? count : 0, count, value)) return false;
        // The digits are padded to seven places to make ticks: "25" is multiplied by ten five
        // times and gives 2500000.
        for (std::size_t k = pos - start; k < 7; ++k) value *= 10;
        f.fraction = value;
        break;
      }
      case 't': {
        count = RepeatCount(format, i);
        const std::string& am = info.AMDesignator;
        const std::string& pm = info.PMDesignator;
        // "t" compares just the first char of each designator, "tt" the whole text. If both
        // designators are empty, nothing is read and pm stays -1; if either has text, one must
        // match.
        const std::size_t length = count == 1 ? 1 : std::string::npos;
        const std::string amText = am.substr(0, length);
        const std::string pmText = pm.substr(0, length);
        if (!amText.empty() && TextCase::EqualsIgnoreCase(text.substr(pos, amText.size()), amText)) {
          f.pm = 0;
          pos += amText.size();
        } else if (!pmText.empty() && TextCase::EqualsIgnoreCase(text.substr(pos, pmText.size()), pmText)) {
          f.pm = 1;
          pos += pmText.size();
        } else if (!am.empty() || !pm.empty()) {
          return false;
        }
        break;
      }
      case 'K':
      case 'z': {
        count = c == 'z' ? RepeatCount(format, i) : 1;
        if (c == 'K' && pos < text.size() && (text[pos] == 'Z' || text[pos] == 'z')) {
          ++pos;
          f.hasOffset = true;
          f.offsetMinutes = 0;
          break;
        }
        if (pos >= text.size() || (text[pos] != '+' && text[pos] != '-')) {
          // 'K' may match nothing, which leaves the caller's kind in force; 'z' requires a sign.
          if (c == 'K') break;
          return false;
        }
        const bool negative = text[pos] == '-';
        ++pos;
        long long hours = 0;
        long long minutes = 0;
        if (!ReadNumber(text, pos, 1, 2, hours)) return false;
        if (pos < text.size() && text[pos] == ':') {
          ++pos;
          if (!ReadNumber(text, pos, 2, 2, minutes)) return false;
        }
        if (hours > 14 || minutes > 59) return false;
        f.hasOffset = true;
        // The sign covers hours and minutes together: "-03:30" is -(3 * 60 + 30) = -210.
        f.offsetMinutes = (hours * 60 + minutes) * (negative ? -1 : 1);
        break;
      }
      case ':':
        if (!MatchLiteral(text, pos, info.TimeSeparator)) return false;
        break;
      case '/':
        if (!MatchLiteral(text, pos, info.DateSeparator)) return false;
        break;
      case '\'':
      case '"': {
        const std::size_t end = format.find(c, i + 1);
        if (end == std::string_view::npos) return false;
        if (!MatchLiteral(text, pos, format.substr(i + 1, end - i - 1))) return false;
        count = static_cast<int>(end - i + 1);
        break;
      }
      case '%': break;
      case '\\':
        if (i + 1 >= format.size() || !MatchLiteral(text, pos, format.substr(i + 1, 1))) return false;
        count = 2;
        break;
      default:
        if (!MatchLiteral(text, pos, format.substr(i, 1))) return false;
        break;
    }
    i += static_cast<std::size_t>(count);
  }
  return pos == text.size();
}

// std::isspace is undefined for negative values other than EOF, which a plain char can give for
// UTF-8 bytes, hence the casts.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// An empty result stands for failure, and ParseExact rejects it. That covers letters without a
// case here and also an empty format, which Append would take as "G".
std::string ExpandForParse(std::string_view format, const DateTimeFormatInfo& info,
                           const DateTimeFormatInfo*& used) {
  used = &info;
  if (format.size() != 1) return std::string(format);
  const DateTimeFormatInfo& invariant = CultureInfo::InvariantCulture().DateTimeFormat();
  switch (format[0]) {
    case 'd': return info.ShortDatePattern;
    case 'D': return info.LongDatePattern;
    case 'f': return info.LongDatePattern + " " + info.ShortTimePattern;
    case 'F': return info.FullDateTimePattern;
    case 'g': return info.ShortDatePattern + " " + info.ShortTimePattern;
    case 'G': return info.ShortDatePattern + " " + info.LongTimePattern;
    case 'm':
    case 'M': return info.MonthDayPattern;
    case 'o':
    case 'O': used = &invariant; return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 's': used = &invariant; return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't': return info.ShortTimePattern;
    case 'T': return info.LongTimePattern;
    case 'y':
    case 'Y': return info.YearMonthPattern;
    default: return {};
  }
}

}  // namespace

std::optional<DateTime> DateTimeFormatter::ParseExact(std::string_view text, std::string_view format,
                                                      const DateTimeFormatInfo& info, DateTimeKind kind) {
  const DateTimeFormatInfo* conventions = nullptr;
  const std::string pattern = ExpandForParse(format, info, conventions);
  if (pattern.empty()) return std::nullopt;
  Fields f;
  if (!ParseFields(Trim(text), pattern, *conventions, f)) return std::nullopt;
  if (f.twelveHour) {
    // The range is checked before the fold below, since 13 % 12 would pass as 1.
    if (f.hour < 1 || f.hour > 12) return std::nullopt;
    // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. Without a designator the hour stays as
    // read.
    if (f.pm >= 0) f.hour = f.hour % 12 + (f.pm == 1 ? 12 : 0);
  } else if (f.pm == 1 && f.hour < 12) {
    f.hour += 12;
  }
  // Impossible values such as month 13 are left to TryCreate, and an empty result from it ends the
  // parse. The fraction is in ticks and is added afterwards.
  auto made = DateTime::TryCreate(f.year, f.month, f.day, f.hour, f.minute, f.second, 0, kind);
  if (!made) return std::nullopt;
  DateTime value = made->AddTicks(f.fraction);
  if (f.hasOffset) {
    // The text's time minus its offset is UTC: 12:00 at +03:00 is 09:00. The range is checked
    // because a time near either end of the calendar can leave it, such as 00:30 on the first day
    // at +01:00.
    const long long utc = value.Ticks() - f.offsetMinutes * TimeSpan::TicksPerMinute;
    if (utc < 0 || utc > DateTime::MaxTicks) return std::nullopt;
    value = DateTime(utc, DateTimeKind::Utc).ToLocalTime();
  }
  return value;
}

std::optional<DateTime> DateTimeFormatter::Parse(std::string_view text, const DateTimeFormatInfo& info) {
  // ParseExact requires the whole text to match, so "d" cannot take a date with a time and lose
  // the time.
  for (const char* format : {"G", "g", "d"}) {
    if (auto value = ParseExact(text, format, info)) return value;
  }
  auto iso = DateTime::ParseIso(text);
  if (iso && iso->Kind() == DateTimeKind::Utc) return iso->ToLocalTime();
  return iso;
}

}  // namespace engine

/*
 * Turns culture-formatted text into integers and floating-point values, rejecting bad input with
 * an empty optional. Integers are read in place: blanks and the culture's sign come off, and the
 * rest must be plain digits up to the end. Decimals take two steps, a rewrite into C-locale form
 * and then std::from_chars on that copy. The 32-bit integer form narrows the 64-bit result, and
 * the forms without a culture pass on the current one.
 */
#include "engine/text/NumberParser.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace engine {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// An empty prefix never matches; otherwise a culture with an empty group separator would keep the
// loop in Normalise matching without advancing. The position may equal the text's size but not
// exceed it, where substr throws.
bool StartsWith(std::string_view text, std::size_t pos, std::string_view prefix) {
  return !prefix.empty() && text.substr(pos, prefix.size()) == prefix;
}

// Rewrites a culture's decimal text into the C locale's form for from_chars,
// checking the shape on the way.
std::optional<std::string> Normalise(std::string_view text, const NumberFormatInfo& info) {
  text = Trim(text);
  std::string out;
  std::size_t pos = 0;
  if (StartsWith(text, pos, info.NegativeSign)) {
    out += '-';
    pos += info.NegativeSign.size();
  } else if (StartsWith(text, pos, info.PositiveSign)) {
    // A plus is dropped rather than copied because from_chars rejects a leading one.
    pos += info.PositiveSign.size();
  }
  bool digits = false;
  bool point = false;
  while (pos < text.size()) {
    const char c = text[pos];
    if (c >= '0' && c <= '9') {
      out += c;
      digits = true;
      ++pos;
    } else if (!point && StartsWith(text, pos, info.NumberDecimalSeparator)) {
      // The decimal separator is taken once. A second one, or a group separator after it, ends the
      // loop, and the leftover text is rejected below.
      out += '.';
      point = true;
      pos += info.NumberDecimalSeparator.size();
    } else if (!point && digits && StartsWith(text, pos, info.NumberGroupSeparator)) {
      // Group positions are not checked: with "," as the separator, "1,2,34" becomes "1234".
      pos += info.NumberGroupSeparator.size();
    } else if (!point && digits && info.NumberGroupSeparator == "\u00A0" && c == ' ') {
      // A plain blank stands for the no-break space where people type it.
      ++pos;
    } else {
      break;
    }
  }
  // One digit on either side of the point is enough, so with "." as the separator ".5" and "5."
  // pass while "." alone does not.
  if (!digits) return std::nullopt;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    out += 'e';
    ++pos;
    if (StartsWith(text, pos, info.NegativeSign)) {
      out += '-';
      pos += info.NegativeSign.size();
    } else if (StartsWith(text, pos, info.PositiveSign)) {
      pos += info.PositiveSign.size();
    }
    bool exponentDigits = false;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      out += text[pos++];
      exponentDigits = true;
    }
    if (!exponentDigits) return std::nullopt;
  }
  if (pos != text.size()) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::int64_t> NumberParser::ParseInt64(std::string_view text, const CultureInfo& culture) {
  text = Trim(text);
  const NumberFormatInfo& info = culture.NumberFormat();
  bool negative = false;
  if (StartsWith(text, 0, info.NegativeSign)) {
    negative = true;
    text.remove_prefix(info.NegativeSign.size());
  } else if (StartsWith(text, 0, info.PositiveSign)) {
    text.remove_prefix(info.PositiveSign.size());
  }
  // Rejects an empty remainder, a second sign and a blank after the sign, as in "- 5".
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  std::uint64_t magnitude = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  // The digits must run to the end, so "1,000" fails here, as does a magnitude past 64 bits.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  // The negative side reaches one further: 9223372036854775808 is allowed only after a minus.
  const std::uint64_t limit =
      static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
  if (magnitude > limit) return std::nullopt;
  // The lowest value is returned by name, because its magnitude does not fit std::int64_t and so
  // cannot be cast and then negated.
  if (negative)
    return magnitude == limit ? std::numeric_limits<std::int64_t>::min()
                              : -static_cast<std::int64_t>(magnitude);
  return static_cast<std::int64_t>(magnitude);
}

std::optional<std::int32_t> NumberParser::ParseInt32(std::string_view text, const CultureInfo& culture) {
  const auto value = ParseInt64(text, culture);
  if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
      *value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(*value);
}

std::optional<double> NumberParser::ParseDouble(std::string_view text, const CultureInfo& culture) {
  const auto normal = Normalise(text, culture.NumberFormat());
  if (!normal) return std::nullopt;
  double value = 0;
  const auto result = std::from_chars(normal->data(), normal->data() + normal->size(), value);
  if (result.ec != std::errc() || result.ptr != normal->data() + normal->size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<float> NumberParser::ParseFloat(std::string_view text, const CultureInfo& culture) {
  const auto normal = Normalise(text, culture.NumberFormat());
  if (!normal) return std::nullopt;
  // Parsed straight into a float, so the text is rounded once rather than to a double first and
  // then again.
  float value = 0;
  const auto result = std::from_chars(normal->data(), normal->data() + normal->size(), value);
  if (result.ec != std::errc() || result.ptr != normal->data() + normal->size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::int64_t> NumberParser::ParseInt64(std::string_view text) {
  return ParseInt64(text, *CultureInfo::Current());
}
std::optional<std::int32_t> NumberParser::ParseInt32(std::string_view text) {
  return ParseInt32(text, *CultureInfo::Current());
}
std::optional<double> NumberParser::ParseDouble(std::string_view text) {
  return ParseDouble(text, *CultureInfo::Current());
}
std::optional<float> NumberParser::ParseFloat(std::string_view text) {
  return ParseFloat(text, *CultureInfo::Current());
}

}  // namespace engine

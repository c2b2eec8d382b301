#include "engine/text/NumberFormatter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "engine/text/NumberBuffer.h"

namespace engine {

namespace text_detail {

namespace {

void Trim(NumberBuffer& number) {
  while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
  if (number.digits.empty()) {
    number.scale = 0;
    number.negative = false;
  }
}

// Reads "d.ddde+XX" into digits and scale.
NumberBuffer FromScientificText(std::string_view text, bool negative) {
  NumberBuffer number;
  number.negative = negative;
  std::size_t e = 0;
  number.digits.reserve(text.size());
  for (; e < text.size() && text[e] != 'e' && text[e] != 'E'; ++e) {
    if (text[e] >= '0' && text[e] <= '9') number.digits += text[e];
  }
  int exponent = 0;
  if (e < text.size()) {
    std::size_t pos = e + 1;
    if (pos < text.size() && text[pos] == '+') ++pos;
    std::from_chars(text.data() + pos, text.data() + text.size(), exponent);
  }
  number.scale = exponent + 1;
  std::size_t lead = 0;
  while (lead < number.digits.size() && number.digits[lead] == '0') ++lead;
  number.digits.erase(0, lead);
  Trim(number);
  return number;
}

}  // namespace

NumberBuffer FromInteger(std::uint64_t magnitude, bool negative) {
  NumberBuffer number;
  number.integer = true;
  if (magnitude == 0) return number;
  number.digits = std::to_string(magnitude);
  number.scale = static_cast<int>(number.digits.size());
  number.negative = negative;
  Trim(number);
  return number;
}

NumberBuffer FromDouble(double value, int precision) {
  if (value == 0.0) return NumberBuffer{};
  char buffer[128];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, precision - 1);
  return FromScientificText(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)),
                            value < 0);
}

NumberBuffer ShortestDouble(double value) {
  if (value == 0.0) return NumberBuffer{};
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
  return FromScientificText(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)),
                            value < 0);
}

NumberBuffer ShortestFloat(float value) {
  if (value == 0.0F) return NumberBuffer{};
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
  return FromScientificText(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)),
                            value < 0);
}

void RoundNumber(NumberBuffer& number, int pos) {
  auto& dig = number.digits;
  int i = 0;
  const int size = static_cast<int>(dig.size());
  while (i < pos && i < size) ++i;
  if (i == pos && i < size && dig[static_cast<std::size_t>(i)] >= '5') {
    while (i > 0 && dig[static_cast<std::size_t>(i) - 1] == '9') --i;
    if (i > 0) {
      ++dig[static_cast<std::size_t>(i) - 1];
    } else {
      ++number.scale;
      dig[0] = '1';
      i = 1;
    }
  } else {
    while (i > 0 && dig[static_cast<std::size_t>(i) - 1] == '0') --i;
  }
  dig.resize(static_cast<std::size_t>(i));
  Trim(number);
}

}  // namespace text_detail

namespace {

using text_detail::NumberBuffer;
using text_detail::RoundNumber;

constexpr const char* kBadFormat = "Format format was invalid.";

enum class Source { Integer, Double, Float };

struct Input {
  Source source = Source::Integer;
  NumberBuffer number;
  std::uint64_t twosComplement = 0;  // integers only, for "X"
  double value = 0;                  // floating point only
};

// A standard format is one letter and at most two digits.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
  if (format.empty()) {
    letter = 'G';
    precision = -1;
    return true;
  }
  const char c = format[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  if (format.size() > 3) return false;
  precision = -1;
  if (format.size() > 1) {
    precision = 0;
    for (std::size_t i = 1; i < format.size(); ++i) {
      if (format[i] < '0' || format[i] > '9') return false;
      precision = precision * 10 + (format[i] - '0');
    }
  }
  letter = c;
  return true;
}

void AppendGrouped(std::string& out, std::string_view integerDigits, const std::vector<int>& sizes,
                   const std::string& separator) {
  if (sizes.empty() || separator.empty()) {
    out += integerDigits;
    return;
  }
  // Separator positions counted from the right.
  std::vector<std::size_t> cuts;
  std::size_t total = 0;
  std::size_t index = 0;
  while (true) {
    const int size = sizes[index];
    if (size == 0) break;
    total += static_cast<std::size_t>(size);
    if (total >= integerDigits.size()) break;
    cuts.push_back(integerDigits.size() - total);
    if (index + 1 < sizes.size()) ++index;
  }
  std::size_t from = 0;
  for (auto it = cuts.rbegin(); it != cuts.rend(); ++it) {
    out += integerDigits.substr(from, *it - from);
    out += separator;
    from = *it;
  }
  out += integerDigits.substr(from);
}

// Integer part and `decimals` fraction digits of a rounded number.
void AppendFixed(std::string& out, const NumberBuffer& number, int decimals, const std::vector<int>* groups,
                 const std::string& groupSeparator, const std::string& decimalSeparator) {
  std::size_t cur = 0;
  if (number.scale > 0) {
    std::string integerDigits;
    for (int i = 0; i < number.scale; ++i)
      integerDigits += cur < number.digits.size() ? number.digits[cur++] : '0';
    if (groups != nullptr) {
      AppendGrouped(out, integerDigits, *groups, groupSeparator);
    } else {
      out += integerDigits;
    }
  } else {
    out += '0';
  }
  if (decimals > 0) {
    out += decimalSeparator;
    int digPos = number.scale;
    while (digPos < 0 && decimals > 0) {
      out += '0';
      ++digPos;
      --decimals;
    }
    for (; decimals > 0; --decimals) out += cur < number.digits.size() ? number.digits[cur++] : '0';
  }
}

void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool positiveSign,
                    const NumberFormatInfo& info) {
  out += letter;
  if (exponent < 0) {
    out += info.NegativeSign;
    exponent = -exponent;
  } else if (positiveSign) {
    out += info.PositiveSign;
  }
  const std::string text = std::to_string(exponent);
  if (static_cast<int>(text.size()) < minDigits)
    out.append(static_cast<std::size_t>(minDigits) - text.size(), '0');
  out += text;
}

void AppendGeneral(std::string& out, const NumberBuffer& number, int maxDigits, char expLetter,
                   const NumberFormatInfo& info) {
  if (number.negative) out += info.NegativeSign;
  int digPos = number.scale;
  bool scientific = false;
  if (digPos > maxDigits || digPos < -3) {
    digPos = 1;
    scientific = true;
  }
  std::size_t cur = 0;
  if (digPos > 0) {
    for (; digPos > 0; --digPos) out += cur < number.digits.size() ? number.digits[cur++] : '0';
  } else {
    out += '0';
  }
  if (cur < number.digits.size() || digPos < 0) {
    out += info.NumberDecimalSeparator;
    for (; digPos < 0; ++digPos) out += '0';
    out += std::string_view(number.digits).substr(cur);
  }
  if (scientific) AppendExponent(out, number.digits.empty() ? 0 : number.scale - 1, expLetter, 2, true, info);
}

bool AppendNonFinite(std::string& out, double value, const NumberFormatInfo& info) {
  if (std::isnan(value)) {
    out += info.NaNSymbol;
  } else if (std::isinf(value)) {
    out += value > 0 ? info.PositiveInfinitySymbol : info.NegativeInfinitySymbol;
  } else {
    return false;
  }
  return true;
}

bool AppendStandard(std::string& out, Input& in, char letter, int precision, const NumberFormatInfo& info,
                    std::string* error) {
  NumberBuffer& number = in.number;
  const bool integer = in.source == Source::Integer;
  const int floatDigits = in.source == Source::Float ? 7 : 15;
  auto fail = [&] {
    if (error != nullptr) *error = kBadFormat;
    return false;
  };
  switch (letter) {
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
      if (precision < 0) precision = info.NumberDecimalDigits;
      RoundNumber(number, number.scale + precision);
      if (number.negative) out += info.NegativeSign;
      const bool grouped = letter == 'N' || letter == 'n';
      AppendFixed(out, number, precision, grouped ? &info.NumberGroupSizes : nullptr,
                  info.NumberGroupSeparator, info.NumberDecimalSeparator);
      return true;
    }
    case 'P':
    case 'p': {
      if (precision < 0) precision = info.PercentDecimalDigits;
      if (!number.digits.empty()) number.scale += 2;
      RoundNumber(number, number.scale + precision);
      std::string body;
      AppendFixed(body, number, precision, &info.PercentGroupSizes, info.PercentGroupSeparator,
                  info.PercentDecimalSeparator);
      if (number.negative) out += info.NegativeSign;
      switch (info.PercentPositivePattern) {
        case 1: out += body + info.PercentSymbol; break;
        case 2: out += info.PercentSymbol + body; break;
        case 3: out += info.PercentSymbol + " " + body; break;
        default: out += body + " " + info.PercentSymbol; break;
      }
      return true;
    }
    case 'E':
    case 'e': {
      if (precision < 0) precision = 6;
      RoundNumber(number, precision + 1);
      if (number.negative) out += info.NegativeSign;
      out += number.digits.empty() ? '0' : number.digits[0];
      if (precision > 0) {
        out += info.NumberDecimalSeparator;
        for (int i = 1; i <= precision; ++i) {
          out += static_cast<std::size_t>(i) < number.digits.size()
                     ? number.digits[static_cast<std::size_t>(i)]
                     : '0';
        }
      }
      AppendExponent(out, number.digits.empty() ? 0 : number.scale - 1, letter, 3, true, info);
      return true;
    }
    case 'G':
    case 'g': {
      const char expLetter = letter == 'G' ? 'E' : 'e';
      if (precision <= 0) {
        if (integer) {
          AppendGeneral(out, number, static_cast<int>(number.scale), expLetter, info);
        } else {
          const NumberBuffer shortest = in.source == Source::Float
                                            ? text_detail::ShortestFloat(static_cast<float>(in.value))
                                            : text_detail::ShortestDouble(in.value);
          AppendGeneral(out, shortest, floatDigits, expLetter, info);
        }
        return true;
      }
      if (!integer && precision > floatDigits) number = text_detail::FromDouble(in.value, precision);
      RoundNumber(number, precision);
      AppendGeneral(out, number, precision, expLetter, info);
      return true;
    }
    case 'R':
    case 'r':
      if (integer) {
        AppendGeneral(out, number, static_cast<int>(number.scale), 'E', info);
      } else {
        out += in.source == Source::Float ? NumberFormatter::RoundTrip(static_cast<float>(in.value), info)
                                          : NumberFormatter::RoundTrip(in.value, info);
      }
      return true;
    case 'D':
    case 'd': {
      if (!integer) return fail();
      if (number.negative) out += info.NegativeSign;
      const auto length = static_cast<std::size_t>(number.scale);
      const std::size_t width =
          std::max<std::size_t>(length, precision > 0 ? static_cast<std::size_t>(precision) : 1);
      out.append(width - length, '0');
      out += number.digits;
      out.append(length - number.digits.size(), '0');
      return true;
    }
    case 'X':
    case 'x': {
      if (!integer) return fail();
      char buffer[32];
      const auto result = std::to_chars(buffer, buffer + sizeof buffer, in.twosComplement, 16);
      std::string digits(buffer, result.ptr);
      if (letter == 'X') {
        for (char& c : digits) c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 32 : c);
      }
      if (static_cast<int>(digits.size()) < precision)
        out.append(static_cast<std::size_t>(precision) - digits.size(), '0');
      out += digits;
      return true;
    }
    default: return fail();
  }
}

bool AppendInput(std::string& out, Input& in, std::string_view format, const NumberFormatInfo& info,
                 std::string* error) {
  char letter = 0;
  int precision = -1;
  if (ParseStandard(format, letter, precision)) {
    std::string text;
    if (!AppendStandard(text, in, letter, precision, info, error)) return false;
    out += text;
    return true;
  }
  text_detail::FormatCustom(out, std::move(in.number), format, info);
  return true;
}

}  // namespace

bool NumberFormatter::AppendInteger(std::string& out, std::int64_t value, int bits, std::string_view format,
                                    const NumberFormatInfo& info, std::string* error) {
  Input in;
  in.source = Source::Integer;
  const std::uint64_t magnitude =
      value < 0 ? static_cast<std::uint64_t>(-(value + 1)) + 1 : static_cast<std::uint64_t>(value);
  in.number = text_detail::FromInteger(magnitude, value < 0);
  in.twosComplement = static_cast<std::uint64_t>(value);
  if (bits > 0 && bits < 64) in.twosComplement &= (std::uint64_t{1} << bits) - 1;
  return AppendInput(out, in, format, info, error);
}

bool NumberFormatter::Append(std::string& out, std::int64_t value, std::string_view format,
                             const NumberFormatInfo& info, std::string* error) {
  return AppendInteger(out, value, 64, format, info, error);
}

bool NumberFormatter::Append(std::string& out, std::uint64_t value, std::string_view format,
                             const NumberFormatInfo& info, std::string* error) {
  Input in;
  in.source = Source::Integer;
  in.number = text_detail::FromInteger(value, false);
  in.twosComplement = value;
  return AppendInput(out, in, format, info, error);
}

bool NumberFormatter::Append(std::string& out, double value, std::string_view format,
                             const NumberFormatInfo& info, std::string* error) {
  if (AppendNonFinite(out, value, info)) return true;
  Input in;
  in.source = Source::Double;
  in.value = value;
  in.number = text_detail::FromDouble(value, 15);
  return AppendInput(out, in, format, info, error);
}

bool NumberFormatter::Append(std::string& out, float value, std::string_view format,
                             const NumberFormatInfo& info, std::string* error) {
  if (AppendNonFinite(out, value, info)) return true;
  Input in;
  in.source = Source::Float;
  in.value = value;
  in.number = text_detail::FromDouble(value, 7);
  return AppendInput(out, in, format, info, error);
}

std::string NumberFormatter::RoundTrip(double value, const NumberFormatInfo& info) {
  std::string out;
  if (AppendNonFinite(out, value, info)) return out;
  AppendGeneral(out, text_detail::ShortestDouble(value), 15, 'E', info);
  return out;
}

std::string NumberFormatter::RoundTrip(float value, const NumberFormatInfo& info) {
  std::string out;
  if (AppendNonFinite(out, value, info)) return out;
  AppendGeneral(out, text_detail::ShortestFloat(value), 7, 'E', info);
  return out;
}

}  // namespace engine

/*
 * Writes a number through a pattern in two walks over one section. FormatCustom picks the section
 * by sign or zero, ParseSection counts its placeholders and scaling, the number is scaled and
 * rounded to fit, and a second walk writes digits and literals to the output. Both walks must
 * treat quotes, escapes and exponents alike, or the counts no longer fit the digits written. A
 * number that rounds to nothing may go round once more with the zero section.
 */
#include <vector>

#include "engine/text/NumberBuffer.h"

// Custom numeric patterns: up to three sections (positive; negative; zero),
// digit placeholders '0' and '#', the decimal point, ',' for grouping or (just
// before the point) scaling by 1000, '%' and per-mille, exponents, quoted
// literals and backslash escapes. Every other character, spaces included, is
// copied where it stands, even where no digit is written next to it.

namespace engine::text_detail {

namespace {

// Larger than any decimal position, so a pattern without '0' gets no zero filling.
constexpr int kNone = 0x7FFFFFFF;

// Start of the requested section; an empty or missing section falls back to the first.
std::size_t FindSection(std::string_view format, int section) {
  if (section == 0) return 0;
  std::size_t src = 0;
  while (src < format.size()) {
    const char ch = format[src++];
    if (ch == '\'' || ch == '"') {
      while (src < format.size() && format[src++] != ch) {
      }
    } else if (ch == '\\') {
      if (src < format.size()) ++src;
    } else if (ch == ';') {
      // In "0;;z" section 1 is empty and yields 0, the first section, while section 2 yields 3,
      // the place of 'z'.
      if (--section != 0) continue;
      if (src < format.size() && format[src] != ';') return src;
      return 0;
    }
  }
  return 0;
}

// Positions count placeholders, not characters. In "#,##0.0#" digitCount is 6, decimalPos 4,
// firstDigit 3 and lastDigit 5, one past the last '0'.
struct Section {
  int digitCount = 0;
  int decimalPos = -1;
  int firstDigit = kNone;
  int lastDigit = 0;
  bool scientific = false;
  bool thousandSeps = false;
  int scaleAdjust = 0;
};

Section ParseSection(std::string_view format, std::size_t src) {
  Section s;
  int thousandPos = -1;
  int thousandCount = 0;
  while (src < format.size() && format[src] != ';') {
    const char ch = format[src++];
    switch (ch) {
      case '#': ++s.digitCount; break;
      case '0':
        if (s.firstDigit == kNone) s.firstDigit = s.digitCount;
        ++s.digitCount;
        s.lastDigit = s.digitCount;
        break;
      case '.':
        if (s.decimalPos < 0) s.decimalPos = s.digitCount;
        break;
      case ',':
        // A comma's role is known only later: with placeholders after it, it groups; right at the
        // decimal position, it scales. "0,," takes 6 off the scale, while "#,#," groups and also
        // takes off 3. Commas before the first placeholder or after the point do nothing.
        if (s.digitCount > 0 && s.decimalPos < 0) {
          if (thousandPos >= 0) {
            if (thousandPos == s.digitCount) {
              ++thousandCount;
              break;
            }
            s.thousandSeps = true;
          }
          thousandPos = s.digitCount;
          thousandCount = 1;
        }
        break;
      case '%': s.scaleAdjust += 2; break;
      case '\xE2':
        // The per-mille sign U+2030 is E2 80 B0 in UTF-8.
        if (format.substr(src, 2) == "\x80\xB0") {
          s.scaleAdjust += 3;
          src += 2;
        }
        break;
      case '\'':
      case '"':
        while (src < format.size() && format[src++] != ch) {
        }
        break;
      case '\\':
        if (src < format.size()) ++src;
        break;
      case 'E':
      case 'e':
        if ((src < format.size() && format[src] == '0') ||
            (src + 1 < format.size() && (format[src] == '+' || format[src] == '-') &&
             format[src + 1] == '0')) {
          while (++src < format.size() && format[src] == '0') {
          }
          s.scientific = true;
        }
        break;
      default: break;
    }
  }
  if (s.decimalPos < 0) s.decimalPos = s.digitCount;
  if (thousandPos >= 0) {
    if (thousandPos == s.decimalPos) {
      s.scaleAdjust -= thousandCount * 3;
    } else {
      s.thousandSeps = true;
    }
  }
  return s;
}

}  // namespace

void FormatCustom(std::string& out, NumberBuffer number, std::string_view format,
                  const NumberFormatInfo& info) {
  std::size_t section = FindSection(format, number.digits.empty() ? 2 : number.negative ? 1 : 0);
  Section s;
  while (true) {
    s = ParseSection(format, section);
    if (!number.digits.empty()) {
      // The scale is the count of digits before the point, so it must be shifted before rounding.
      // For 0.256 with "0%" it goes from 0 to 2, pos is 2, and the digits round to 26.
      number.scale += s.scaleAdjust;
      const int pos = s.scientific ? s.digitCount : number.scale + s.digitCount - s.decimalPos;
      RoundNumber(number, pos);
      // Rounding can use up every digit, as with 0.001 in "0.0". If the zero section starts
      // elsewhere it takes over; the second pass finds no digits and so ends the loop.
      if (number.digits.empty()) {
        const std::size_t zeroSection = FindSection(format, 2);
        if (zeroSection != section) {
          section = zeroSection;
          continue;
        }
      }
    } else {
      number.negative = false;
      number.scale = 0;
    }
    break;
  }

  // Both are places relative to the point: "000.00" gives 3 and -2, so zeros fill three places
  // before it and two after it.
  const int firstDigit = s.firstDigit < s.decimalPos ? s.decimalPos - s.firstDigit : 0;
  const int lastDigit = s.lastDigit > s.decimalPos ? s.decimalPos - s.lastDigit : 0;
  int digPos = 0;
  int adjust = 0;
  if (s.scientific) {
    digPos = s.decimalPos;
  } else {
    // digPos counts down and reaches 0 at the point. adjust is the surplus of integer digits over
    // placeholders: 1234 with "0" gives 3 digits to write early, 12 with "0000" gives -2, two
    // placeholders ahead of the first digit.
    digPos = number.scale > s.decimalPos ? number.scale : s.decimalPos;
    adjust = number.scale - s.decimalPos;
  }

  // Positions (counted from the decimal point) after which a group separator
  // goes, largest last, precomputed because the pattern is walked forwards.
  std::vector<int> separatorPositions;
  if (s.thousandSeps && !info.NumberGroupSeparator.empty() && !info.NumberGroupSizes.empty()) {
    std::size_t sizeIndex = 0;
    int groupTotal = info.NumberGroupSizes[0];
    int groupSize = groupTotal;
    const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
    const int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
    // 1234567 with "#,##0" and groups of 3 gives 3 and 6. The last size repeats, and a size of 0
    // ends the grouping.
    while (numDigits > groupTotal && groupSize != 0) {
      separatorPositions.push_back(groupTotal);
      if (sizeIndex + 1 < info.NumberGroupSizes.size()) groupSize = info.NumberGroupSizes[++sizeIndex];
      groupTotal += groupSize;
    }
  }
  int separatorIndex = static_cast<int>(separatorPositions.size()) - 1;

  const std::size_t start = out.size();
  // A separate section for negatives shows the sign its own way: -5 with "0;(0)" becomes "(5)".
  const bool signFirst = number.negative && section == 0 && number.scale != 0;
  if (signFirst) out += info.NegativeSign;

  std::size_t cur = 0;
  auto nextDigit = [&]() -> char { return cur < number.digits.size() ? number.digits[cur] : '\0'; };
  auto appendDigit = [&](char digit) {
    out += digit;
    // digPos must still be the place of the digit just written, so callers lower it after this
    // call.
    if (separatorIndex >= 0 && digPos > 1 &&
        digPos == separatorPositions[static_cast<std::size_t>(separatorIndex)] + 1) {
      out += info.NumberGroupSeparator;
      --separatorIndex;
    }
  };

  bool decimalWritten = false;
  std::size_t src = section;
  while (src < format.size() && format[src] != ';') {
    char ch = format[src++];
    if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
      // The number has more integer digits than the pattern has placeholders:
      // they all go before the first placeholder.
      while (adjust > 0) {
        const char d = nextDigit();
        if (d != '\0') ++cur;
        appendDigit(d != '\0' ? d : '0');
        --digPos;
        --adjust;
      }
    }
    switch (ch) {
      case '#':
      case '0': {
        char d = '\0';
        // The place lies ahead of the first digit: it gets '0' if zero-filled, else nothing. This
        // also writes zeros after the point, as 0.05 in "0.00" starts with adjust at -2.
        if (adjust < 0) {
          ++adjust;
          d = digPos <= firstDigit ? '0' : '\0';
        } else if (nextDigit() != '\0') {
          d = number.digits[cur++];
        } else {
          d = digPos > lastDigit ? '0' : '\0';
        }
        if (d != '\0') appendDigit(d);
        --digPos;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;
        // The point is left out when no fraction follows: 5 gives "5" with "0.##" but "5.0" with
        // "0.0".
        if (lastDigit < 0 || (s.decimalPos < s.digitCount && nextDigit() != '\0')) {
          out += info.NumberDecimalSeparator;
          decimalWritten = true;
        }
        break;
      case '%': out += info.PercentSymbol; break;
      case ',': break;
      case '\'':
      case '"':
        while (src < format.size() && format[src] != ch) out += format[src++];
        if (src < format.size()) ++src;
        break;
      case '\\':
        if (src < format.size()) out += format[src++];
        break;
      case 'E':
      case 'e': {
        bool positiveSign = false;
        int minDigits = 0;
        if (s.scientific) {
          if (src < format.size() && format[src] == '0') {
            ++minDigits;
          } else if (src + 1 < format.size() && format[src] == '+' && format[src + 1] == '0') {
            positiveSign = true;
          } else if (!(src + 1 < format.size() && format[src] == '-' && format[src + 1] == '0')) {
            out += ch;
            break;
          }
          while (++src < format.size() && format[src] == '0') ++minDigits;
          if (minDigits > 10) minDigits = 10;
          // 12345 with "0.00E+00" keeps the digits 123 at scale 5, so the exponent is 5 - 1 = 4
          // and the text "1.23E+04".
          const int exponent = number.digits.empty() ? 0 : number.scale - s.decimalPos;
          out += ch;
          if (exponent < 0) {
            out += info.NegativeSign;
          } else if (positiveSign) {
            out += info.PositiveSign;
          }
          const std::string text = std::to_string(exponent < 0 ? -exponent : exponent);
          if (static_cast<int>(text.size()) < minDigits)
            out.append(static_cast<std::size_t>(minDigits) - text.size(), '0');
          out += text;
          // Only the first exponent field carries the exponent; later ones are copied as they
          // stand.
          s.scientific = false;
        } else {
          out += ch;
          if (src < format.size() && (format[src] == '+' || format[src] == '-')) out += format[src++];
          while (src < format.size() && format[src] == '0') out += format[src++];
        }
        break;
      }
      case '\xE2':
        if (format.substr(src, 2) == "\x80\xB0") {
          out += info.PerMilleSymbol;
          src += 2;
          break;
        }
        out += ch;
        break;
      default: out += ch; break;
    }
  }
  // At scale 0 the sign waits until something has been written, so an empty result gets none. It
  // goes in at start because out may already hold the caller's text.
  if (number.negative && section == 0 && number.scale == 0 && out.size() > start && !signFirst) {
    out.insert(start, info.NegativeSign);
  }
}

}  // namespace engine::text_detail

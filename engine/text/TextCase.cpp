/*
 * Maps letter case one code point at a time, through fixed offsets, a table of alternating pairs
 * and single exceptions. The string forms decode the text, map each code point and encode only
 * those that change; the culture argument does not affect the result. Comparison folds both sides
 * to upper case as it walks them, without building strings.
 */
#include "engine/text/TextCase.h"

#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Blocks where upper and lower case alternate: `evenUpper` tells whether the
// upper-case letter of a pair has the even code point.
struct PairRange {
  char32_t first;
  char32_t last;
  bool evenUpper;
};

// Ranges are inclusive, begin with an upper-case letter and end with a lower-case one, so a step
// of one to the partner stays inside. The gaps hold code points that break the pattern, such as
// 0x130, 0x131 and 0x178, which the mapping functions treat on their own.
constexpr PairRange kPairs[] = {
    {0x0100, 0x012F, true}, {0x0132, 0x0137, true},  {0x0139, 0x0148, false},
    {0x014A, 0x0177, true}, {0x0179, 0x017E, false}, {0x0460, 0x0481, true},
    {0x048A, 0x04BF, true}, {0x04C1, 0x04CE, false}, {0x04D0, 0x052F, true},
};

const PairRange* FindPair(char32_t c) {
  for (const auto& range : kPairs) {
    if (c >= range.first && c <= range.last) return &range;
  }
  return nullptr;
}

template <typename Map>
std::string Convert(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const char32_t c = Utf8::Decode(text, pos);
    const char32_t mapped = map(c);
    if (mapped == c) {
      // Copies the source bytes instead of encoding c again, so a malformed sequence keeps its own
      // bytes.
      out.append(text.substr(start, pos - start));
    } else {
      Utf8::Append(out, mapped);
    }
  }
  return out;
}

}  // namespace

char32_t TextCase::ToUpper(char32_t c) {
  if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 32 : c;
  // The micro sign goes to Greek capital mu, whose lower case is 0x3BC, so the trip back does not
  // restore it.
  if (c == 0xB5) return 0x39C;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  if (c == 0x131) return 'I';
  if (c == 0x17F) return 'S';
  if (const PairRange* pair = FindPair(c)) {
    const bool even = c % 2 == 0;
    // 0x101 is odd in an even-upper block, hence lower case, and becomes 0x100; 0x13A is even in
    // an odd-upper block and becomes 0x139.
    return even == pair->evenUpper ? c : c - 1;
  }
  if ((c >= 0x3B1 && c <= 0x3C1) || (c >= 0x3C3 && c <= 0x3CB)) return c - 32;
  // Final sigma shares its capital with 0x3C3; subtracting 32 would land on the unassigned 0x3A2.
  if (c == 0x3C2) return 0x3A3;
  if (c == 0x3AC) return 0x386;
  if (c >= 0x3AD && c <= 0x3AF) return c - 37;
  if (c == 0x3CC) return 0x38C;
  if (c == 0x3CD || c == 0x3CE) return c - 63;
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  if (c == 0x4CF) return 0x4C0;
  return c;
}

char32_t TextCase::ToLower(char32_t c) {
  if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 32 : c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x178) return 0xFF;
  if (c == 0x130) return 'i';
  if (const PairRange* pair = FindPair(c)) {
    const bool even = c % 2 == 0;
    return even == pair->evenUpper ? c + 1 : c;
  }
  if ((c >= 0x391 && c <= 0x3A1) || (c >= 0x3A3 && c <= 0x3AB)) return c + 32;
  if (c == 0x386) return 0x3AC;
  if (c >= 0x388 && c <= 0x38A) return c + 37;
  if (c == 0x38C) return 0x3CC;
  if (c == 0x38E || c == 0x38F) return c + 63;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  if (c == 0x4C0) return 0x4CF;
  return c;
}

std::string TextCase::ToUpper(std::string_view text, const CultureInfo&) {
  return Convert(text, [](char32_t c) { return ToUpper(c); });
}

std::string TextCase::ToLower(std::string_view text, const CultureInfo&) {
  return Convert(text, [](char32_t c) { return ToLower(c); });
}

std::string TextCase::ToUpper(std::string_view text) { return ToUpper(text, *CultureInfo::Current()); }
std::string TextCase::ToLower(std::string_view text) { return ToLower(text, *CultureInfo::Current()); }
std::string TextCase::ToUpperInvariant(std::string_view text) {
  return ToUpper(text, CultureInfo::InvariantCulture());
}
std::string TextCase::ToLowerInvariant(std::string_view text) {
  return ToLower(text, CultureInfo::InvariantCulture());
}

bool TextCase::EqualsIgnoreCase(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  // Each side has its own offset because equal letters can differ in byte length: 0x17F takes two
  // bytes and matches the one-byte "s".
  while (i < a.size() && j < b.size()) {
    if (ToUpper(Utf8::Decode(a, i)) != ToUpper(Utf8::Decode(b, j))) return false;
  }
  return i == a.size() && j == b.size();
}

}  // namespace engine

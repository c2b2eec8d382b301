#include "engine/text/TextElements.h"

#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr char32_t kZeroWidthJoiner = 0x200D;

bool InRange(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

// Code points that never start an element of their own.
bool Extends(char32_t c) {
  return InRange(c, 0x0300, 0x036F) || InRange(c, 0x0483, 0x0489) || InRange(c, 0x0591, 0x05BD) ||
         InRange(c, 0x0610, 0x061A) || InRange(c, 0x064B, 0x065F) || InRange(c, 0x1AB0, 0x1AFF) ||
         InRange(c, 0x1DC0, 0x1DFF) || InRange(c, 0x20D0, 0x20FF) || InRange(c, 0xFE00, 0xFE0F) ||
         InRange(c, 0xFE20, 0xFE2F) || InRange(c, 0x1F3FB, 0x1F3FF) || InRange(c, 0xE0020, 0xE007F) ||
         InRange(c, 0xE0100, 0xE01EF) || c == kZeroWidthJoiner;
}

bool IsRegionalIndicator(char32_t c) { return InRange(c, 0x1F1E6, 0x1F1FF); }

bool IsPictograph(char32_t c) {
  return InRange(c, 0x1F000, 0x1FAFF) || InRange(c, 0x2600, 0x27BF) || InRange(c, 0x2300, 0x23FF) ||
         InRange(c, 0x2B05, 0x2B55) || InRange(c, 0x1FC00, 0x1FFFD) || c == 0x00A9 || c == 0x00AE ||
         c == 0x203C || c == 0x2049 || c == 0x2122 || c == 0x2139 || InRange(c, 0x2194, 0x21AA) ||
         c == 0x24C2 || InRange(c, 0x25AA, 0x25FE) || c == 0x3030 || c == 0x303D || c == 0x3297 ||
         c == 0x3299;
}

}  // namespace

std::vector<std::string_view> TextElements::Split(std::string_view text) {
  std::vector<std::string_view> elements;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    char32_t previous = Utf8::Decode(text, pos);
    bool pairedIndicator = false;
    while (pos < text.size()) {
      std::size_t next = pos;
      const char32_t c = Utf8::Decode(text, next);
      const bool joins = (previous == '\r' && c == '\n' && next - start == 2) || Extends(c) ||
                         previous == kZeroWidthJoiner ||
                         (IsRegionalIndicator(previous) && IsRegionalIndicator(c) && !pairedIndicator);
      if (!joins) break;
      if (IsRegionalIndicator(previous) && IsRegionalIndicator(c)) pairedIndicator = true;
      previous = c;
      pos = next;
    }
    elements.push_back(text.substr(start, pos - start));
  }
  return elements;
}

bool TextElements::IsEmoji(std::string_view element) {
  if (element.empty()) return false;
  std::size_t pos = 0;
  const char32_t first = Utf8::Decode(element, pos);
  if (IsPictograph(first)) return true;
  // A digit, '#' or '*' with the keycap mark, or any character followed by
  // the emoji-style variation selector.
  while (pos < element.size()) {
    const char32_t c = Utf8::Decode(element, pos);
    if (c == 0x20E3 || c == 0xFE0F) return true;
  }
  return false;
}

bool TextElements::ContainsEmoji(std::string_view text) {
  for (const auto element : Split(text)) {
    if (IsEmoji(element)) return true;
  }
  return false;
}

}  // namespace engine

#include "engine/text/TextElements.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <climits>
#include <memory>

#include "engine/text/Utf8.h"

namespace engine {

namespace {

struct BreakIteratorCloser {
  void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};
using BreakIteratorPtr = std::unique_ptr<UBreakIterator, BreakIteratorCloser>;

// One character break iterator per thread: opening one loads the break rules,
// which costs far more than splitting a chat message.
UBreakIterator* CharacterBreaks() {
  thread_local BreakIteratorPtr iterator = [] {
    UErrorCode status = U_ZERO_ERROR;
    BreakIteratorPtr opened(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
    if (U_FAILURE(status)) opened.reset();
    return opened;
  }();
  return iterator.get();
}

bool InRange(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

bool IsPictograph(char32_t c) {
  return InRange(c, 0x1F000, 0x1FAFF) || InRange(c, 0x2600, 0x27BF) || InRange(c, 0x2300, 0x23FF) ||
         InRange(c, 0x2B05, 0x2B55) || InRange(c, 0x1FC00, 0x1FFFD) || c == 0x00A9 || c == 0x00AE ||
         c == 0x203C || c == 0x2049 || c == 0x2122 || c == 0x2139 || InRange(c, 0x2194, 0x21AA) ||
         c == 0x24C2 || InRange(c, 0x25AA, 0x25FE) || c == 0x3030 || c == 0x303D || c == 0x3297 ||
         c == 0x3299;
}

// Without the break rules (a damaged ICU data file) every code point is an element.
std::vector<std::string_view> SplitByCodePoint(std::string_view text) {
  std::vector<std::string_view> elements;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    Utf8::Decode(text, pos);
    elements.push_back(text.substr(start, pos - start));
  }
  return elements;
}

}  // namespace

std::vector<std::string_view> TextElements::Split(std::string_view text) {
  std::vector<std::string_view> elements;
  if (text.empty()) return elements;
  UBreakIterator* breaks = CharacterBreaks();
  if (breaks == nullptr || text.size() > static_cast<std::size_t>(INT32_MAX)) return SplitByCodePoint(text);

  UErrorCode status = U_ZERO_ERROR;
  UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
  if (U_FAILURE(status)) return SplitByCodePoint(text);
  ubrk_setUText(breaks, utext, &status);
  if (U_FAILURE(status)) {
    utext_close(utext);
    return SplitByCodePoint(text);
  }
  // Over UTF-8 text the boundaries are byte offsets; an ill-formed byte
  // sequence reads as U+FFFD and so becomes an element of its own.
  std::size_t start = 0;
  for (int32_t end = ubrk_next(breaks); end != UBRK_DONE; end = ubrk_next(breaks)) {
    const auto stop = static_cast<std::size_t>(end);
    if (stop <= start || stop > text.size()) continue;
    elements.push_back(text.substr(start, stop - start));
    start = stop;
  }
  if (start < text.size()) elements.push_back(text.substr(start));
  // The iterator keeps a shallow copy of the text object, replaced at the next split.
  utext_close(utext);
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

/*
 * Converts between UTF-8 bytes and code points, and counts text in UTF-16 units or in code points.
 * Both counts walk the text through Decode, which moves the position forward by at least one byte
 * per call, so their loops end on malformed input too.
 */
#include "engine/text/Utf8.h"

namespace engine {

// pos must be below text.size(), as the first byte is read without a check.
char32_t Utf8::Decode(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b0 = byte(pos);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  int length = 0;
  char32_t c = 0;
  char32_t minimum = 0;
  if ((b0 & 0xE0) == 0xC0) {
    length = 2;
    c = b0 & 0x1F;
    minimum = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3;
    c = b0 & 0x0F;
    minimum = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4;
    c = b0 & 0x07;
    minimum = 0x10000;
  } else {
    ++pos;
    return Replacement;
  }
  if (pos + static_cast<std::size_t>(length) > text.size()) {
    ++pos;
    return Replacement;
  }
  for (int i = 1; i < length; ++i) {
    const unsigned char b = byte(pos + static_cast<std::size_t>(i));
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return Replacement;
    }
    // E2 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
    c = (c << 6) | (b & 0x3F);
  }
  // Rejects overlong forms, surrogates and values past the last code point. C0 80 would give 0,
  // below its minimum of 0x80, so it reads as two replacements.
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++pos;
    return Replacement;
  }
  pos += static_cast<std::size_t>(length);
  return c;
}

void Utf8::Append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::size_t Utf8::Utf16Length(std::string_view text) {
  std::size_t units = 0;
  // Code points from 0x10000 up take a surrogate pair, hence two units.
  for (std::size_t pos = 0; pos < text.size();) units += Decode(text, pos) >= 0x10000 ? 2 : 1;
  return units;
}

std::size_t Utf8::CodePointCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); ++count) Decode(text, pos);
  return count;
}

}  // namespace engine

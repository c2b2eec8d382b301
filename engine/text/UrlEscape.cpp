/*
 * Percent-encodes text byte by byte through one shared routine, whose callers differ only in what
 * a blank becomes, and decodes it again in a single pass.
 */
#include "engine/text/UrlEscape.h"

namespace engine {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool Kept(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '*';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Escape(std::string_view text, std::string_view blank) {
  std::string out;
  out.reserve(text.size() * 3 / 2);
  for (const char ch : text) {
    // Where char is signed, bytes from 0x80 up are negative and would index kHex out of range; as
    // unsigned, 0xD0 gives "%D0".
    const auto c = static_cast<unsigned char>(ch);
    if (Kept(c)) {
      out += ch;
    } else if (c == ' ') {
      out += blank;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

}  // namespace

std::string UrlEscape::EscapeForm(std::string_view text) { return Escape(text, "+"); }

std::string UrlEscape::EscapeSpacesAsPercent20(std::string_view text) { return Escape(text, "%20"); }

std::string UrlEscape::Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      // The decoded byte is not scanned again, so "%2B" yields a plus, not a blank.
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      // For an incomplete or non-hex escape such as "%4" or "%zz" only the percent sign is copied
      // here; the characters after it are read on their own.
      out += c;
    }
  }
  return out;
}

}  // namespace engine

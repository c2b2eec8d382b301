#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Decoding and encoding of UTF-8 code points. A malformed sequence reads as
// one U+FFFD per byte, so no input can stall a caller's loop.
class Utf8 {
 public:
  static constexpr char32_t Replacement = 0xFFFD;

  // Reads the code point at `pos` and moves `pos` past it.
  static char32_t Decode(std::string_view text, std::size_t& pos);
  static void Append(std::string& out, char32_t c);
  // The number of UTF-16 code units the text takes (as the runtime's string length counts).
  static std::size_t Utf16Length(std::string_view text);
  static std::size_t CodePointCount(std::string_view text);
};

}  // namespace engine

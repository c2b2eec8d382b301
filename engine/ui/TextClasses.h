#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Character classes for validators, covering Latin, Greek and Cyrillic letters.
bool IsLetter(char32_t c);
bool IsDigit(char32_t c);
bool IsLetterOrDigit(char32_t c);
bool IsWhiteSpace(char32_t c);

// UTF-8 <-> code points. Malformed bytes decode as U+FFFD, never read past the end.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
std::string EncodeUtf8(char32_t c);

}  // namespace engine

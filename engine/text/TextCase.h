#pragma once

#include <string>
#include <string_view>

#include "engine/text/CultureInfo.h"

namespace engine {

// Letter case of UTF-8 text: Latin (with Latin-1 and Latin Extended-A),
// Greek and Cyrillic letters. The client's cultures (English, Russian and the
// invariant one) share these rules; the culture-taking forms exist so callers
// say which rules they mean. Bytes that are not valid UTF-8 pass unchanged.
class TextCase {
 public:
  static std::string ToUpper(std::string_view text, const CultureInfo& culture);
  static std::string ToLower(std::string_view text, const CultureInfo& culture);
  // With the current culture.
  static std::string ToUpper(std::string_view text);
  static std::string ToLower(std::string_view text);
  static std::string ToUpperInvariant(std::string_view text);
  static std::string ToLowerInvariant(std::string_view text);
  static bool EqualsIgnoreCase(std::string_view a, std::string_view b);

  static char32_t ToUpper(char32_t c);
  static char32_t ToLower(char32_t c);
};

}  // namespace engine

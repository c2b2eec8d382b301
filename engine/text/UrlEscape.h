#pragma once

#include <string>
#include <string_view>

namespace engine {

// Escaping of text for URLs and form bodies. Letters, digits and "-_.*" stay;
// every other byte of the UTF-8 text becomes "%XX" (upper-case hex).
class UrlEscape {
 public:
  // Form style: a blank becomes "+".
  static std::string EscapeForm(std::string_view text);
  // Form style with every "+" then written "%20", so the text is also safe in
  // a "mailto:" address or a path.
  static std::string EscapeSpacesAsPercent20(std::string_view text);
  // Reads "%XX" and "+" back; a malformed escape is kept as it stands.
  static std::string Unescape(std::string_view text);
};

}  // namespace engine

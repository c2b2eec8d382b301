#pragma once

#include <string_view>
#include <vector>

namespace engine {

// User-perceived characters of UTF-8 text, best effort: a base code point
// keeps the combining marks, variation selectors, skin-tone modifiers and
// tags after it; a zero-width joiner binds the next code point; regional
// indicators pair into flags; CR LF is one element.
class TextElements {
 public:
  // Views into `text`, in order, covering all of it.
  static std::vector<std::string_view> Split(std::string_view text);
  // Whether an element is an emoji: a pictograph, a flag, a keycap or a
  // character shown as emoji by a variation selector.
  static bool IsEmoji(std::string_view element);
  static bool ContainsEmoji(std::string_view text);
};

}  // namespace engine

#pragma once

#include <string_view>
#include <vector>

namespace engine {

// User-perceived characters (extended grapheme clusters) of UTF-8 text, as
// ICU's character break rules split it: a base keeps its combining marks,
// variation selectors, skin-tone modifiers and tags; joined emoji sequences
// and flag pairs are one element; CR LF is one element. An ill-formed byte
// sequence is an element of its own.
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

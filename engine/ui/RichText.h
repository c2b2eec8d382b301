#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"

namespace engine {

enum class RichTextAlign { Inherit, Left, Center, Right };

// One stretch of text that shares one style. A run with a sprite name is an
// inline sprite and has no text.
struct RichTextRun {
  std::string text;
  std::optional<Color> color;  // absent: the label's own colour
  float size = 0.0f;           // font size in points
  bool bold = false;
  std::string link;    // link id, empty outside a link
  std::string sprite;  // sprite name of an inline sprite
  RichTextAlign align = RichTextAlign::Inherit;
  std::optional<float> pos;  // horizontal start as a share (0..1) of the line, from <pos=N%>

  bool IsSprite() const { return !sprite.empty(); }
};

struct RichText {
  std::vector<RichTextRun> runs;

  // The visible text: every run's text in order, sprites left out.
  std::string PlainText() const;
};

// Turns tagged text into runs. Supported tags: <b>, <size=N>, <size='N'>,
// <size=N%>, <color=#RRGGBB>, <color=#RRGGBBAA>, <color='#RRGGBB'>,
// <color=red|yellow|blue>, <align="left"|"center"|"right">, <pos=N%>,
// <link=id>, <sprite name=x> (also name="x"), each with its closing tag, and
// <noparse>...</noparse>, inside which everything is literal. A tag that is
// not one of these, or whose value does not parse, is shown as written, and so
// is a closing tag with nothing open. Never reads outside `text`.
RichText ParseRichText(std::string_view text, float baseSize, bool boldBase = false);

// Text that ParseRichText shows exactly as given: every '<' is put in a
// no-parse region of its own. Features pass other players' texts through it.
std::string EscapeRichText(std::string_view text);

}  // namespace engine

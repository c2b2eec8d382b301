#pragma once

#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextMeasurer.h"

namespace engine {

// Lines of text broken to a width, with the position of every piece. x is
// from the rectangle's left edge, y from its top edge downwards.
struct TextLayout {
  struct Piece {
    std::size_t run = 0;  // index into the runs laid out
    std::string text;     // empty for a sprite
    float x = 0;
    float width = 0;
    bool sprite = false;
    float size = 0;  // the size it was measured at (scaled and clamped), in points
  };
  struct Line {
    std::vector<Piece> pieces;
    float y = 0;       // top of the line
    float height = 0;  // distance to the next line
    float ascent = 0;
    float width = 0;  // without trailing blanks
  };
  struct Settings {
    float width = 0;
    float height = 0;
    bool wrap = true;
    bool truncate = false;  // drop the lines that do not fit the height
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    float sizeScale = 1.0f;  // multiplies every run's size (best fit)
  };

  std::vector<Line> lines;
  float width = 0;   // widest line
  float height = 0;  // all lines
  bool truncated = false;

  // Lays `runs` out; runs carry their own sizes (in points, before sizeScale),
  // clamped here to 1..kMaxTextSize after scaling.
  static TextLayout Build(const std::vector<RichTextRun>& runs, const Settings& settings,
                          TextMeasurer& measurer);
};

}  // namespace engine

#pragma once

#include <algorithm>
#include <memory>
#include <string_view>

namespace engine {

// The largest text size, in points. Text layout clamps every run's size (a
// `<size=N>` tag, best fit, the label's own size) to 1..kMaxTextSize in one
// place, TextLayout::Build, and records the size of each piece it lays out;
// the renderer draws each piece at that recorded size.
inline constexpr float kMaxTextSize = 512.0f;
inline float ClampTextSize(float size) { return size >= 1.0f ? std::min(size, kMaxTextSize) : 1.0f; }

// Measures UTF-8 text for layout. Headless runs and the window measure with
// the same fonts, so layout agrees between them. Main thread only.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;

  // Advance width of a single line of text, in points at the given size.
  virtual float Width(std::string_view utf8, float size, bool bold) = 0;
  // Distance between two baselines.
  virtual float LineHeight(float size, bool bold) = 0;
  // Height above the baseline.
  virtual float Ascent(float size, bool bold) = 0;

  // The measurer labels use: the DejaVu Sans measurer when its fonts load,
  // otherwise a fixed-advance stand-in (with a warning).
  static TextMeasurer& Default();
  // Replaces the default measurer (tests); null restores the built-in one.
  static void SetDefault(std::shared_ptr<TextMeasurer> measurer);
};

// Every character advances by half the size; lines are 1.2 sizes apart.
// Used when the fonts are missing, and by tests that want round numbers.
class FixedTextMeasurer final : public TextMeasurer {
 public:
  float Width(std::string_view utf8, float size, bool bold) override;
  float LineHeight(float size, bool) override { return size * 1.2f; }
  float Ascent(float size, bool) override { return size; }
};

}  // namespace engine

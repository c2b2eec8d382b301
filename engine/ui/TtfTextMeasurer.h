#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/ui/TextMeasurer.h"

namespace engine {

// Measures with SDL_ttf's metrics of DejaVu Sans and DejaVu Sans Bold. SDL_ttf
// needs no video device. Fonts are opened at whole points (as the renderer
// opens its fonts), up to kMaxTextSize, and the metrics scaled to the size
// asked for.
class TtfTextMeasurer final : public TextMeasurer {
 public:
  static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  TtfTextMeasurer(std::string regularPath = kRegularPath, std::string boldPath = kBoldPath);
  ~TtfTextMeasurer() override;
  TtfTextMeasurer(const TtfTextMeasurer&) = delete;
  TtfTextMeasurer& operator=(const TtfTextMeasurer&) = delete;

  // False when SDL_ttf or the regular font could not be opened.
  bool Ok() const { return ok_; }

  float Width(std::string_view utf8, float size, bool bold) override;
  float LineHeight(float size, bool bold) override;
  float Ascent(float size, bool bold) override;

 private:
  // The whole point size the font for `size` is opened at.
  static int Points(float size);
  void* Font(float size, bool bold);

  std::string regularPath_;
  std::string boldPath_;
  bool ok_ = false;
  bool initialised_ = false;
  bool boldMissing_ = false;
  std::map<std::pair<int, bool>, void*> fonts_;
};

}  // namespace engine

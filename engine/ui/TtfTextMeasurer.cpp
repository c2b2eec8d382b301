/*
 * Measures text with SDL_ttf fonts that are opened on demand and cached by whole point size and
 * weight. Width, LineHeight and Ascent get a font through Font, read its whole-point metric and
 * scale it by size / Points(size). When no font is available, the width is 0 and the heights fall
 * back to fixed ratios of the size.
 */
#include "engine/ui/TtfTextMeasurer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {

TtfTextMeasurer::TtfTextMeasurer(std::string regularPath, std::string boldPath)
    : regularPath_(std::move(regularPath)), boldPath_(std::move(boldPath)) {
  if (TTF_Init() != 0) {
    Log::Warning("SDL_ttf could not start: {}", TTF_GetError());
    return;
  }
  initialised_ = true;
  // Opening one regular size tests the file, and the handle stays cached for 12-point text.
  ok_ = Font(12, false) != nullptr;
}

TtfTextMeasurer::~TtfTextMeasurer() {
  // Fonts must be closed before TTF_Quit. A failed open leaves a null entry, which is skipped.
  for (auto& [key, font] : fonts_) {
    if (font != nullptr) TTF_CloseFont(static_cast<TTF_Font*>(font));
  }
  if (initialised_) TTF_Quit();
}

// Clamping keeps the result between 1 and 512, so dividing by it never meets zero. Size 12.5 opens
// at 13 points, and a width of 130 there is reported as 125.
int TtfTextMeasurer::Points(float size) { return static_cast<int>(std::lround(ClampTextSize(size))); }

void* TtfTextMeasurer::Font(float size, bool bold) {
  if (!initialised_) return nullptr;
  const int points = Points(size);
  // Without the bold face, bold text is measured with the regular one. Bold
  // requests then use the regular face's entries, so every handle in the
  // table is owned by exactly one entry.
  if (bold && boldMissing_) bold = false;
  const auto key = std::make_pair(points, bold);
  auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second;
  TTF_Font* font = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), points);
  if (font == nullptr && bold) {
    Log::Warning("Font {} could not be opened: {}; bold text is measured with the regular face", boldPath_,
                 TTF_GetError());
    boldMissing_ = true;
    return Font(size, false);
  }
  if (font == nullptr) Log::Warning("Font {} could not be opened: {}", regularPath_, TTF_GetError());
  // A failed regular open is stored as null too, so each point size warns once and isn't retried.
  fonts_[key] = font;
  return font;
}

float TtfTextMeasurer::Width(std::string_view utf8, float size, bool bold) {
  auto* font = static_cast<TTF_Font*>(Font(size, bold));
  if (font == nullptr || utf8.empty()) return 0.0f;
  // SDL_ttf reads up to a terminating zero, which a string_view doesn't promise.
  const std::string text(utf8);
  int w = 0;
  int h = 0;
  if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0.0f;
  // The font is opened at whole points; scale to the size asked for.
  return static_cast<float>(w) * size / static_cast<float>(Points(size));
}

float TtfTextMeasurer::LineHeight(float size, bool bold) {
  auto* font = static_cast<TTF_Font*>(Font(size, bold));
  if (font == nullptr) return size * 1.2f;
  return static_cast<float>(TTF_FontLineSkip(font)) * size / static_cast<float>(Points(size));
}

float TtfTextMeasurer::Ascent(float size, bool bold) {
  auto* font = static_cast<TTF_Font*>(Font(size, bold));
  if (font == nullptr) return size;
  return static_cast<float>(TTF_FontAscent(font)) * size / static_cast<float>(Points(size));
}

}  // namespace engine

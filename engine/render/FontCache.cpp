/*
 * Opens a font on the first request for its weight and size and hands out the stored pointer
 * afterwards. The map owns the fonts, so a pointer from Get is valid only until Clear or the
 * destructor closes it.
 */
#include "engine/render/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

FontCache::FontCache() : FontCache(kRegularPath, kBoldPath) {}

FontCache::FontCache(std::filesystem::path regular, std::filesystem::path bold)
    : regular_(std::move(regular)), bold_(std::move(bold)) {}

FontCache::~FontCache() { Clear(); }

TTF_Font* FontCache::Get(bool bold, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  // The key holds the clamped size: requests for 600 and 900 share the 512 entry.
  const auto key = std::make_pair(bold, pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const std::filesystem::path& path = bold ? bold_ : regular_;
  TTF_Font* font = TTF_OpenFont(path.string().c_str(), pixelSize);
  if (font == nullptr && !warned_[bold ? 1 : 0]) {
    warned_[bold ? 1 : 0] = true;
    Log::Warning("Renderer: font {} could not be opened: {}", path.string(), TTF_GetError());
  }
  // A failed face is remembered too, so a missing file is not retried every frame.
  fonts_.emplace(key, font);
  return font;
}

// Failed faces are forgotten too, so the next Get tries the file again, but without a second
// warning.
void FontCache::Clear() {
  for (auto& [key, font] : fonts_) {
    if (font != nullptr) TTF_CloseFont(font);
  }
  fonts_.clear();
}

}  // namespace engine

/*
 * Keeps one white texture for each combination of text, weight and pixel size. Get renders on a
 * miss and stamps the entry with the current frame, and EndFrame advances that frame and drops
 * entries whose stamp is too old. EndFrame must therefore run once per drawn frame, after the
 * drawing that uses the runs.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/render/FontCache.h"
#include "engine/render/Painter.h"

namespace engine {

namespace {

// Bold "Go" at size 24 becomes "B24|Go". The first bar ends the number, so bars or digits in the
// text cannot make two keys equal.
std::string KeyOf(const std::string& text, bool bold, int pixelSize) {
  std::string key;
  key.reserve(text.size() + 8);
  key += bold ? 'B' : 'R';
  key += std::to_string(pixelSize);
  key += '|';
  key += text;
  return key;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontCache& fonts, int keepFrames)
    : renderer_(renderer), fonts_(fonts), keepFrames_(keepFrames) {}

TextCache::~TextCache() { Clear(); }

// The reference stays valid while other runs are added, but not once EndFrame or Clear drops its
// entry.
const TextCache::Run& TextCache::Get(const std::string& text, bool bold, int pixelSize) {
  const std::string key = KeyOf(text, bold, pixelSize);
  auto [it, inserted] = entries_.try_emplace(key);
  it->second.lastUsed = frame_;
  // A hit may be an empty run: a missing font or failed render is remembered and not retried while
  // the entry is in use.
  if (!inserted) return it->second.run;
  TTF_Font* font = fonts_.Get(bold, pixelSize);
  if (font == nullptr || text.empty()) return it->second.run;
  ++renders_;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (surface == nullptr) return it->second.run;
  Run& run = it->second.run;
  run.ascent = TTF_FontAscent(font);
  run.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  run.width = surface->w;
  run.height = surface->h;
  SDL_FreeSurface(surface);
  if (run.texture != nullptr) SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
  return run;
}

// Asks the font directly and leaves the cache alone, so measuring neither adds a run nor keeps one
// alive.
int TextCache::Measure(const std::string& text, bool bold, int pixelSize) {
  TTF_Font* font = fonts_.Get(bold, pixelSize);
  if (font == nullptr || text.empty()) return 0;
  int w = 0;
  int h = 0;
  if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

void TextCache::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // With 120 frames to keep, a run last used in frame 10 survives at 130 and is dropped at 131.
    if (frame_ - it->second.lastUsed > static_cast<std::uint64_t>(keepFrames_)) {
      Painter::TextureDestroyed(it->second.run.texture);
      if (it->second.run.texture != nullptr) SDL_DestroyTexture(it->second.run.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextCache::Clear() {
  for (auto& [key, entry] : entries_) {
    Painter::TextureDestroyed(entry.run.texture);
    if (entry.run.texture != nullptr) SDL_DestroyTexture(entry.run.texture);
  }
  entries_.clear();
}

}  // namespace engine

/*
 * Turns sprite names or file paths into textures, with two caches behind them. Get checks the name
 * and builds a path, GetFile loads the base image through Load, and a non-identity shift adds a
 * recoloured copy made from the base pixels. Failures are cached too, so a file is tried once
 * until Clear. The store owns the textures; returned Sprite values only point at them and must not
 * be used after Clear.
 */
#include "engine/render/SpriteStore.h"

#include <SDL.h>
#include <SDL_image.h>

#include <system_error>

#include "engine/log/Log.h"
#include "engine/render/Painter.h"

namespace engine {

SpriteStore::SpriteStore(SDL_Renderer* renderer, std::filesystem::path root)
    : renderer_(renderer), root_(std::move(root)) {}

SpriteStore::~SpriteStore() { Clear(); }

bool SpriteStore::IsSafeName(const std::string& name) {
  // A NUL would cut the path short where it is passed on as a C string, and a backslash is not a
  // separator on every platform, so the loop below could miss a part behind it.
  if (name.empty() || name.find('\0') != std::string::npos || name.find('\\') != std::string::npos)
    return false;
  const std::filesystem::path path(name);
  if (path.is_absolute() || path.has_root_name()) return false;
  for (const auto& part : path) {
    // Whole path parts are compared, so "ui/../icon" is refused while "ui/a..b" passes.
    if (part == "..") return false;
  }
  return true;
}

SpriteStore::Loaded& SpriteStore::Load(const std::filesystem::path& file) {
  if (auto it = loaded_.find(file); it != loaded_.end()) return it->second;
  // The empty entry is stored before loading, so each early return leaves a remembered miss. The
  // returned reference stays valid while other files are added, as std::map does not move its
  // elements.
  Loaded& entry = loaded_[file];
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return entry;
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (loaded == nullptr) {
    Log::Warning("Renderer: sprite {} could not be read: {}", file.string(), IMG_GetError());
    return entry;
  }
  // One fixed pixel format lets the recolouring in GetFile unpack each image the same way.
  entry.pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (entry.pixels == nullptr) return entry;
  entry.sprite.texture = SDL_CreateTextureFromSurface(renderer_, entry.pixels);
  entry.sprite.width = entry.pixels->w;
  entry.sprite.height = entry.pixels->h;
  if (entry.sprite.texture != nullptr) SDL_SetTextureBlendMode(entry.sprite.texture, SDL_BLENDMODE_BLEND);
  return entry;
}

SpriteStore::Sprite SpriteStore::Get(const std::string& name, const HueSaturation& shift) {
  if (!IsSafeName(name)) {
    // Looking up a new name inserts false, so the warning appears once per name. Clear does not
    // reset this.
    if (!refusedNames_[name]) Log::Warning("Renderer: sprite name \"{}\" refused", name);
    refusedNames_[name] = true;
    return {};
  }
  return GetFile(root_ / (name + ".png"), shift);
}

SpriteStore::Sprite SpriteStore::GetFile(const std::filesystem::path& file, const HueSaturation& shift) {
  Loaded& base = Load(file);
  if (shift.IsIdentity() || base.pixels == nullptr) return base.sprite;
  // The key holds the exact float values, so even a tiny change in the shift makes another
  // texture.
  const auto key = std::make_pair(file, std::make_tuple(shift.hue, shift.saturation, shift.alpha));
  if (auto it = shifted_.find(key); it != shifted_.end()) return it->second;
  SDL_Surface* copy = SDL_DuplicateSurface(base.pixels);
  Sprite out;
  if (copy != nullptr) {
    SDL_LockSurface(copy);
    for (int y = 0; y < copy->h; ++y) {
      // The pitch is in bytes and may exceed four times the width, so each row start is computed
      // from it before the cast to pixels.
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) + y * copy->pitch);
      for (int x = 0; x < copy->w; ++x) {
        // For 0x80FF4020 this gives alpha 0x80, red 0xFF, green 0x40 and blue 0x20; the casts drop
        // the higher bits.
        Uint8 a = static_cast<Uint8>(row[x] >> 24);
        Uint8 r = static_cast<Uint8>(row[x] >> 16);
        Uint8 g = static_cast<Uint8>(row[x] >> 8);
        Uint8 b = static_cast<Uint8>(row[x]);
        ShiftHueSaturation(r, g, b, a, shift);
        row[x] = (Uint32{a} << 24) | (Uint32{r} << 16) | (Uint32{g} << 8) | b;
      }
    }
    SDL_UnlockSurface(copy);
    out.texture = SDL_CreateTextureFromSurface(renderer_, copy);
    out.width = copy->w;
    out.height = copy->h;
    if (out.texture != nullptr) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(copy);
  }
  // Stored even when copying or texture creation failed, so the same shift is not computed again
  // on each draw.
  shifted_.emplace(key, out);
  return out;
}

void SpriteStore::Clear() {
  for (auto& [name, entry] : loaded_) {
    // The painter is told while the texture still exists, before its pointer becomes stale.
    Painter::TextureDestroyed(entry.sprite.texture);
    if (entry.sprite.texture != nullptr) SDL_DestroyTexture(entry.sprite.texture);
    if (entry.pixels != nullptr) SDL_FreeSurface(entry.pixels);
  }
  for (auto& [key, sprite] : shifted_) {
    Painter::TextureDestroyed(sprite.texture);
    if (sprite.texture != nullptr) SDL_DestroyTexture(sprite.texture);
  }
  loaded_.clear();
  shifted_.clear();
}

}  // namespace engine

#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "engine/render/PaintTypes.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// Sprite textures by name, loaded on first use from "<root>/<name>.png"
// through SDL_image. A missing sprite is absent (the caller draws a flat
// placeholder; most art is not in the repository); an unreadable file is
// warned about once. Recoloured copies for
// the hue-saturation material are made on the CPU from the sprite's pixels
// and cached per adjustment. Main thread only.
class SpriteStore {
 public:
  struct Sprite {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;

    explicit operator bool() const { return texture != nullptr; }
  };

  SpriteStore(SDL_Renderer* renderer, std::filesystem::path root);
  ~SpriteStore();
  SpriteStore(const SpriteStore&) = delete;
  SpriteStore& operator=(const SpriteStore&) = delete;

  Sprite Get(const std::string& name, const HueSaturation& shift = {});
  // A file the resource system already located (any readable image).
  Sprite GetFile(const std::filesystem::path& file, const HueSaturation& shift = {});
  void Clear();

  const std::filesystem::path& Root() const { return root_; }
  // Sprite names are relative paths without "..": anything else is refused,
  // so a name from outside never reads a file outside the asset folder.
  static bool IsSafeName(const std::string& name);

 private:
  struct Loaded {
    Sprite sprite;
    SDL_Surface* pixels = nullptr;  // kept for recolouring
  };

  Loaded& Load(const std::filesystem::path& file);

  SDL_Renderer* renderer_;
  std::filesystem::path root_;
  std::map<std::filesystem::path, Loaded> loaded_;
  std::map<std::string, bool> refusedNames_;
  std::map<std::pair<std::filesystem::path, std::tuple<float, float, float>>, Sprite> shifted_;
};

}  // namespace engine

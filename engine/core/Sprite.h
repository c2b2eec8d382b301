#pragma once

#include <filesystem>
#include <string>

namespace engine {

// What a sprite name resolves to. The renderer loads the image from `path`;
// a placeholder has no file and is drawn as a flat rectangle of its size.
struct Sprite {
  std::string name;
  int width = 0;
  int height = 0;
  std::filesystem::path path;
  bool placeholder = false;
};

}  // namespace engine

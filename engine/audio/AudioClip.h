#pragma once

#include <filesystem>
#include <string>

namespace engine {

// A sound by name: its file (empty when made by code) and its length.
struct AudioClip {
  std::string name;
  float length = 0;
  std::filesystem::path path;
};

}  // namespace engine

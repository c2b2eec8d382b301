#pragma once

#include <cstdint>

#include "engine/ui/Color.h"

namespace ZRTools::Utils {

// A colour of four 8-bit channels.
struct Color32 {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  engine::Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace ZRTools::Utils

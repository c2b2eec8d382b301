#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Pixels in rows from the top, 4 bytes per pixel in R, G, B, A order.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// Decodes PNG and JPEG pictures (SDL_image). Other formats are refused by
// their first bytes before any decoder sees them. Any thread.
class ImageDecoder {
 public:
  static std::optional<RgbaImage> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
  static bool LooksLikePngOrJpeg(std::span<const std::uint8_t> bytes);
};

}  // namespace engine

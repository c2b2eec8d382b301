#pragma once

#include <cstdint>

namespace engine {

// A colour as the renderer draws it: straight (not premultiplied) components in 0..1.
struct PaintColor {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  friend bool operator==(const PaintColor&, const PaintColor&) = default;
};

// A rectangle in window pixels, y growing downwards as SDL draws.
struct PixelRect {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;

  bool Empty() const { return w <= 0.0f || h <= 0.0f; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct PixelPoint {
  float x = 0.0f;
  float y = 0.0f;
};

// A rectangle of a texture in normalised coordinates (0..1, v growing downwards).
struct UvRect {
  float u0 = 0.0f;
  float v0 = 0.0f;
  float u1 = 1.0f;
  float v1 = 1.0f;
};

// Slice borders of a sliced image, in pixels of the sprite (left, bottom, right, top).
struct PaintBorder {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
};

// How a filled image hides part of itself.
enum class PaintFill { Horizontal, Vertical, Radial360 };

// Where a fill starts. Horizontal uses Left/Right, vertical Bottom/Top; a radial
// fill starts at the middle of the named edge.
enum class PaintFillOrigin { Bottom, Right, Top, Left };

// Hue, saturation and alpha adjustment applied to what an image draws. Hue is
// added in turns (1/3 turns red into green), saturation and alpha multiply.
struct HueSaturation {
  float hue = 0.0f;
  float saturation = 1.0f;
  float alpha = 1.0f;

  bool IsIdentity() const { return hue == 0.0f && saturation == 1.0f && alpha == 1.0f; }
  friend bool operator==(const HueSaturation&, const HueSaturation&) = default;
};

PaintColor ShiftHueSaturation(PaintColor color, const HueSaturation& shift);
// The same for one 8-bit RGBA pixel; used to recolour sprite pixels.
void ShiftHueSaturation(std::uint8_t& r, std::uint8_t& g, std::uint8_t& b, std::uint8_t& a,
                        const HueSaturation& shift);

}  // namespace engine

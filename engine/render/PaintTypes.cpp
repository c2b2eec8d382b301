/*
 * Recolours by converting RGB to HSV, adjusting it there and converting back. The 8-bit overload
 * scales to floats and calls the float one, so both share one arithmetic.
 */
#include "engine/render/PaintTypes.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Hsv {
  float h;  // turns, 0..1
  float s;
  float v;
};

Hsv ToHsv(float r, float g, float b) {
  const float max = std::max({r, g, b});
  const float min = std::min({r, g, b});
  const float delta = max - min;
  // Black would divide by zero, so its saturation is set to 0.
  Hsv out{0.0f, max > 0.0f ? delta / max : 0.0f, max};
  if (delta <= 0.0f) return out;
  float h;
  if (max == r) {
    h = (g - b) / delta;
  } else if (max == g) {
    h = 2.0f + (b - r) / delta;
  } else {
    h = 4.0f + (r - g) / delta;
  }
  h /= 6.0f;
  // Wraps negative hues: (1, 0, 0.5) gives -0.5 / 6, which becomes about 0.917.
  out.h = h - std::floor(h);
  return out;
}

void FromHsv(const Hsv& hsv, float& r, float& g, float& b) {
  const float h6 = (hsv.h - std::floor(hsv.h)) * 6.0f;
  // A tiny negative hue can round up to exactly 1 when wrapped; the modulo then sends 6 to sector
  // 0.
  const int sector = static_cast<int>(h6) % 6;
  const float f = h6 - std::floor(h6);
  const float p = hsv.v * (1.0f - hsv.s);
  const float q = hsv.v * (1.0f - hsv.s * f);
  const float t = hsv.v * (1.0f - hsv.s * (1.0f - f));
  switch (sector) {
    case 0: r = hsv.v, g = t, b = p; break;
    case 1: r = q, g = hsv.v, b = p; break;
    case 2: r = p, g = hsv.v, b = t; break;
    case 3: r = p, g = q, b = hsv.v; break;
    case 4: r = t, g = p, b = hsv.v; break;
    default: r = hsv.v, g = p, b = q; break;
  }
}

}  // namespace

PaintColor ShiftHueSaturation(PaintColor color, const HueSaturation& shift) {
  // Returns before any clamping, so out-of-range components survive an identity shift.
  if (shift.IsIdentity()) return color;
  Hsv hsv = ToHsv(color.r, color.g, color.b);
  // May leave 0..1, as FromHsv wraps it. Red plus 0.5 lands in sector 3 as cyan; greys, with
  // saturation 0, stay grey.
  hsv.h += shift.hue;
  hsv.s = std::clamp(hsv.s * shift.saturation, 0.0f, 1.0f);
  FromHsv(hsv, color.r, color.g, color.b);
  color.a = std::clamp(color.a * shift.alpha, 0.0f, 1.0f);
  return color;
}

void ShiftHueSaturation(std::uint8_t& r, std::uint8_t& g, std::uint8_t& b, std::uint8_t& a,
                        const HueSaturation& shift) {
  const PaintColor out =
      ShiftHueSaturation(PaintColor{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}, shift);
  const auto to8 = [](float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  r = to8(out.r);
  g = to8(out.g);
  b = to8(out.b);
  a = to8(out.a);
}

}  // namespace engine

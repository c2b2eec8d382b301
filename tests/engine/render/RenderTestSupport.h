/*
 * Creates headless surfaces for the render tests and checks single pixels on them, reporting
 * through gtest assertion results so that a failure prints the position and both colours. The
 * surface is handed on unchecked, so a caller tests it for null.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/RenderSurface.h"

namespace engine::test {

inline std::unique_ptr<RenderSurface> MakeHeadless(int width = 100, int height = 100) {
  RenderSurface::Options options;
  options.mode = RenderSurface::Mode::Headless;
  options.width = width;
  options.height = height;
  return RenderSurface::Create(options);
}

// Compares one pixel with an expected colour, allowing for rounding and blending.
inline ::testing::AssertionResult PixelNear(const RenderSurface& surface, int x, int y, PaintColor expected,
                                            float tolerance = 3.0f / 255.0f) {
  const auto pixel = surface.ReadPixel(x, y);
  if (!pixel) return ::testing::AssertionFailure() << "no pixel at " << x << "," << y;
  // Alpha is not compared, so an expected colour's alpha has no effect. The default tolerance
  // allows three 8-bit steps per channel, limit included.
  const bool near = std::abs(pixel->r - expected.r) <= tolerance &&
                    std::abs(pixel->g - expected.g) <= tolerance &&
                    std::abs(pixel->b - expected.b) <= tolerance;
  if (near) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "pixel " << x << "," << y << " is (" << pixel->r << ", " << pixel->g << ", " << pixel->b
         << "), expected (" << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

}  // namespace engine::test

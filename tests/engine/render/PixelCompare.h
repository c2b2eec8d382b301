#pragma once

#include <SDL.h>

#include <cstdio>
#include <optional>
#include <string>

#include "engine/render/RenderSurface.h"

namespace engine::test {

// Where two offscreen surfaces of one size first differ ("x,y: pixel of a,
// pixel of b"), or nothing when every pixel matches.
inline std::optional<std::string> FirstPixelDifference(RenderSurface& a, RenderSurface& b) {
  SDL_RenderFlush(a.Renderer());
  SDL_RenderFlush(b.Renderer());
  const SDL_Surface* sa = a.Offscreen();
  const SDL_Surface* sb = b.Offscreen();
  for (int y = 0; y < sa->h; ++y) {
    const auto* rowA = static_cast<const Uint32*>(sa->pixels) + y * sa->pitch / 4;
    const auto* rowB = static_cast<const Uint32*>(sb->pixels) + y * sb->pitch / 4;
    for (int x = 0; x < sa->w; ++x) {
      if (rowA[x] != rowB[x]) {
        char text[64];
        std::snprintf(text, sizeof text, "%d,%d: %08x against %08x", x, y, rowA[x], rowB[x]);
        return std::string(text);
      }
    }
  }
  return std::nullopt;
}

}  // namespace engine::test

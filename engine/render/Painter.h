#pragma once

#include <array>
#include <vector>

#include "engine/render/PaintTypes.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Drawing primitives on one SDL renderer, in window pixels. A null texture
// draws the shape flat in the given colour (the placeholder of a missing
// sprite). Every shape blends with what is already there. Main thread only.
class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

  SDL_Renderer* Renderer() const { return renderer_; }

  void Clear(PaintColor color);
  void FillRect(const PixelRect& rect, PaintColor color);
  void DrawImage(SDL_Texture* texture, const PixelRect& rect, const UvRect& uv, PaintColor color);
  // A turned rectangle: corners lower-left, upper-left, upper-right,
  // lower-right of the image (as the object model lists them), in pixels.
  void DrawImageQuad(SDL_Texture* texture, const std::array<PixelPoint, 4>& corners, const UvRect& uv,
                     PaintColor color);
  // Nine-slice: the corners keep their size (the sprite's border times
  // borderScale, shrunk when the rectangle is too small), edges and the centre
  // stretch. textureWidth/Height are the sprite's size in pixels.
  void DrawSliced(SDL_Texture* texture, const PixelRect& rect, const UvRect& uv, float textureWidth,
                  float textureHeight, const PaintBorder& border, float borderScale, PaintColor color,
                  bool fillCenter = true);
  // Draws the part of the image that a fill amount (0..1) shows. Horizontal
  // fills grow from origin Left or Right, vertical from Bottom or Top; a
  // radial fill sweeps clockwise or counter-clockwise from the middle of the
  // origin edge around the centre.
  void DrawFilled(SDL_Texture* texture, const PixelRect& rect, const UvRect& uv, PaintFill method,
                  PaintFillOrigin origin, float amount, bool clockwise, PaintColor color);

  // Clip rectangles nest: a pushed rectangle is intersected with the current one.
  void PushClip(const PixelRect& rect);
  void PopClip();
  const PixelRect* CurrentClip() const { return clips_.empty() ? nullptr : &clips_.back(); }
  // True when nothing of the rectangle can show through the current clip.
  bool ClippedAway(const PixelRect& rect) const;

 private:
  void ApplyClip();

  SDL_Renderer* renderer_;
  std::vector<PixelRect> clips_;
};

}  // namespace engine

#pragma once

#include <array>
#include <vector>

#include "engine/render/PaintTypes.h"

struct SDL_Color;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// Drawing primitives on one SDL renderer, in window pixels. A null texture
// draws the shape flat in the given colour (the placeholder of a missing
// sprite). Every shape blends with what is already there. Main thread only.
//
// Given the surface a software renderer draws into, clears and opaque flat
// fills write its pixels directly: SDL's own fill streams past the caches,
// which makes it the largest cost of an offscreen frame. The pixels written
// are exactly those SDL would write.
class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer, SDL_Surface* softwareTarget = nullptr);

  SDL_Renderer* Renderer() const { return renderer_; }

  void Clear(PaintColor color);
  // A frame's clear. On a software target it is deferred by pixel rows: rows
  // that an opaque fill later covers from edge to edge are never cleared,
  // every other row is cleared before anything else draws on it. EndFrame
  // clears what is left; nothing may read the target in between.
  void BeginFrame(PaintColor background);
  void EndFrame();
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
  struct PixelBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
  };

  void ApplyClip();
  void DrawQuad(SDL_Texture* texture, const PixelRect& rect, const UvRect& uv, float s0, float t0, float s1,
                float t1, const SDL_Color& color);
  // True when the software target can take a fill directly: 32-bit pixels
  // and the renderer mapping drawing coordinates one to one onto it.
  bool DirectTarget() const;
  void FillDirect(PixelBox box, const SDL_Color& color);
  // Clears the rows still waiting for the frame's clear that may be drawn on
  // between y0 and y1 (pixel rows, any order, clamped to the target).
  void ClearPendingRows(float y0, float y1);
  void ClearPendingRows(int y0, int y1);

  SDL_Renderer* renderer_;
  SDL_Surface* target_;
  std::vector<PixelRect> clips_;
  // The current clip as whole pixels, as handed to SDL.
  PixelBox clipPixels_;
  // Rows of the software target still owed the frame's clear (1 = owed).
  std::vector<unsigned char> pendingRows_;
  bool pending_ = false;
  unsigned clearPixel_ = 0;
};

}  // namespace engine

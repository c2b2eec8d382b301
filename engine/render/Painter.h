#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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
//
// On such a target the pixels stay from one frame to the next, so a frame is
// first written down as a list of shapes and drawn at EndFrame only where it
// differs from the frame the target holds: an unchanged frame (same shapes,
// background, textures and renderer mapping) costs no drawing at all, and a
// frame that changed in a few places redraws only the rectangles those
// changes touch, each cleared and drawn again with everything that covers it.
// Content of a clip that moved up or down by whole pixels over a flat fill (a
// scrolling list) is moved on the target instead, and only the strip that
// comes in and the shapes that did not simply move are drawn.
class Painter {
 public:
  // Whole pixels of the target, from x0, y0 up to but not including x1, y1.
  struct PixelBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    bool operator==(const PixelBox&) const = default;
  };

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

  // Frames whose drawing was spared because the target already held them.
  std::uint64_t ReusedFrames() const { return reusedFrames_; }
  // Frames drawn again only in the rectangles that changed.
  std::uint64_t PartialFrames() const { return partialFrames_; }
  // Of those, frames whose scrolled content was moved on the target rather than drawn.
  std::uint64_t ScrolledFrames() const { return scrolledFrames_; }
  // Shapes of drawn frames left out because later opaque fills cover them.
  std::uint64_t HiddenShapes() const { return hiddenShapes_; }
  // The next frame is drawn whatever it holds: for code that wrote to the
  // target past the painter.
  void Invalidate() { held_ = false; }

  // Any texture may now hold other pixels: the next frame of every painter is
  // drawn whole.
  static void TexturesChanged();
  // A texture is about to be destroyed. A later texture may get the same
  // address, so shapes naming it are drawn again whatever they compare as.
  static void TextureDestroyed(SDL_Texture* texture);

 private:
  enum class Op : unsigned char { Clear, Image, Quad, Sliced, Filled };
  // One shape of a frame, with everything its pixels depend on, including
  // the clip it is drawn through.
  struct Command {
    Op op = Op::Image;
    SDL_Texture* texture = nullptr;
    PixelRect rect;
    std::array<PixelPoint, 4> corners{};
    UvRect uv;
    PaintColor color;
    PaintBorder border;
    float textureWidth = 0;
    float textureHeight = 0;
    float scale = 0;  // the border scale, or the fill amount
    PaintFill method = PaintFill::Horizontal;
    PaintFillOrigin origin = PaintFillOrigin::Bottom;
    bool flag = false;  // fillCenter, or clockwise
    bool clipped = false;
    PixelBox clip;
    bool operator==(const Command& other) const;
    // Every coordinate, colour and size the pixels depend on, in one list.
    std::array<float, 27> Floats() const;
  };
  // How the renderer maps drawing coordinates onto the target.
  struct Mapping {
    int x = 0, y = 0, w = 0, h = 0;
    float sx = 1, sy = 1;
    bool operator==(const Mapping&) const = default;
  };
  Mapping CurrentMapping() const;
  void Run(const Command& command);
  // Writes a shape down with the clip it is drawn through.
  void Record(Command& command);
  void ClearNow(PaintColor color);
  void BeginFrameNow(PaintColor background);
  void EndFrameNow();
  void DrawImageNow(SDL_Texture* texture, const PixelRect& rect, const UvRect& uv, PaintColor color);
  void DrawImageQuadNow(SDL_Texture* texture, const std::array<PixelPoint, 4>& corners, const UvRect& uv,
                        PaintColor color);
  void DrawSlicedNow(SDL_Texture* texture, const PixelRect& rect, const UvRect& uv, float textureWidth,
                     float textureHeight, const PaintBorder& border, float borderScale, PaintColor color,
                     bool fillCenter);
  void DrawFilledNow(SDL_Texture* texture, const PixelRect& rect, const UvRect& uv, PaintFill method,
                     PaintFillOrigin origin, float amount, bool clockwise, PaintColor color);
  void PushClipNow(const PixelRect& rect);
  void PopClipNow();
  // The clip stack as a pushed rectangle leaves it (also while writing a frame down).
  void PushClipRect(const PixelRect& rect);
  // The whole pixels SDL clips a rectangle of the stack to.
  static PixelBox ClipPixels(const PixelRect& clip);
  // Hands SDL the clip: the given box, or none.
  void SetClip(bool clipped, const PixelBox& box);

  // True for a shape SDL draws as a stretched texture.
  static bool Stretched(const Command& command);
  // True for a shape whose pixels move with it by whole pixels.
  static bool Shiftable(const Command& command);
  // Content of one clip moved up or down on the target: new row y of `area`
  // shows old row y - shift.
  struct Scroll {
    PixelBox area;
    int shift = 0;
  };
  void GrowOverStretched(std::vector<PixelBox>& changed) const;
  static long long ChangedArea(const std::vector<PixelBox>& changed);
  bool FindScroll(std::size_t head, std::size_t tail, const std::vector<SDL_Texture*>& gone,
                  std::vector<PixelBox>& changed, Scroll& scroll) const;
  void MoveRows(const Scroll& scroll);
  // The target pixels a shape may write, within its clip and the target.
  PixelBox Bounds(const Command& command) const;
  // The rectangles where the frame written down differs from the one held,
  // or nothing when it differs so widely that drawing it whole is cheaper.
  bool FindChanges(std::vector<PixelBox>& changed, Scroll& scroll);
  // The pixels an opaque flat fill or a clear is sure to write, or nothing.
  PixelBox OpaqueBox(const Command& command) const;
  // Marks the shapes of the frame written down that later opaque fills hide.
  void MarkHidden();
  // Draws the frame written down: whole, or only inside `region`, leaving out hidden shapes.
  void DrawRecorded(const PixelBox* region);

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
  bool clipActive_ = false;
  PixelBox clipPixels_;
  // While a frame is drawn inside one changed rectangle: that rectangle.
  const PixelBox* region_ = nullptr;
  // Rows of the software target still owed the frame's clear (1 = owed).
  std::vector<unsigned char> pendingRows_;
  bool pending_ = false;
  unsigned clearPixel_ = 0;

  // The frame being written down, and the one the target holds.
  bool recording_ = false;
  std::vector<Command> commands_;
  std::vector<Command> heldCommands_;
  // Per shape written down: 1 where later opaque fills cover it whole, 2 for
  // an opaque fill drawn only within trimmed_ (the rows left uncovered).
  std::vector<unsigned char> hidden_;
  std::vector<PixelBox> trimmed_;
  // The clip the shapes written down are drawn through.
  bool recordClipped_ = false;
  PixelBox recordClip_;
  PaintColor background_;
  PaintColor heldBackground_;
  Mapping heldMapping_;
  std::uint64_t heldTextures_ = 0;
  // How many textures had been destroyed when the held frame was drawn.
  std::uint64_t heldDestroyed_ = 0;
  bool held_ = false;
  std::uint64_t reusedFrames_ = 0;
  std::uint64_t partialFrames_ = 0;
  std::uint64_t scrolledFrames_ = 0;
  std::uint64_t hiddenShapes_ = 0;
  // Frames left before scrolled content is looked for again.
  int scrollSearchPause_ = 0;
};

}  // namespace engine

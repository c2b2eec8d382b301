#pragma once

#include <array>
#include <vector>

#include "engine/render/PaintTypes.h"

namespace engine {

class Canvas;
class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class Label;
class Painter;
class RectMask2D;
class RectTransform;
struct Rect;
class SpriteStore;
class TextCache;

// Draws the interface toolkit's tree: every enabled root canvas by sort order,
// each subtree depth-first in child order, every active graphic with its world
// rectangle mapped to pixels. Canvas-group alphas multiply into the colours,
// masks clip what is below them. The canvases cover a viewport of the
// drawable: the largest rectangle of the reference resolution's aspect
// (portrait phone) centred in it; the bars beside it keep the background.
// Main thread only.
class UiRenderer {
 public:
  UiRenderer(Painter& painter, SpriteStore& sprites, TextCache& texts)
      : painter_(painter), sprites_(sprites), texts_(texts) {}

  // The viewport for a drawable of the given size (in pixels, y down).
  static PixelRect Viewport(int drawableWidth, int drawableHeight);

  // Draws every canvas into the viewport of the drawable.
  void Draw(int drawableWidth, int drawableHeight);
  // Draws one object's subtree as a root canvas would (tests, tools).
  void DrawTree(GameObject& root, const PixelRect& viewport);

  // Graphics drawn by the last Draw (for tests and the benchmark).
  int DrawnGraphics() const { return drawn_; }

 private:
  struct State;
  void DrawNode(GameObject& object, const State& state);
  void DrawGraphic(Graphic& graphic, const State& state);
  void DrawImage(Image& image, const PixelRect& rect, const State& state);
  void DrawLabel(Label& label, const PixelRect& rect, const State& state);
  // The object's rectangle in its local space, taken from the walk's state when it is the object being drawn.
  static Rect LocalRect(const RectTransform& rect, const State& state);
  std::array<PixelPoint, 4> PixelCorners(GameObject& object, const State& state) const;
  PixelRect ToPixels(GameObject& object, const State& state) const;

  Painter& painter_;
  SpriteStore& sprites_;
  TextCache& texts_;
  int drawn_ = 0;
  // Component lists of the node being drawn, kept to spare an allocation per node.
  std::vector<CanvasGroup*> groups_;
  std::vector<Graphic*> graphics_;
  std::vector<RectMask2D*> masks_;
};

}  // namespace engine

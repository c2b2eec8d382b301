#pragma once

#include "engine/core/Vector.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace ZRTools {

// The rules both zoomers share: where a scaled content may sit so that it
// still covers its view, the smallest scale that covers the view, and the
// exponential smoothing step of the zoom.
class ZoomFit {
 public:
  static constexpr float kSmoothZoomSpeed = 10;

  ZoomFit() = delete;

  // Per axis L = pivot * (contentSize * scale - viewSize); a positive
  // coordinate at or past L becomes L, then a negative one at or past -L
  // becomes -L, so a content at least as large as the view stays in [-L, L].
  static engine::Vector2 FitTobounds(engine::Vector2 position, float scale, engine::Vector2 contentSize,
                                     engine::Vector2 pivot, engine::Vector2 viewSize);
  // The larger of the two size ratios: the least scale that covers the view.
  static float MinimumCoverScale(engine::Vector2 viewSize, engine::Vector2 contentSize);
  // The share of the remaining way covered in one frame, at most all of it,
  // so long frames land on the target instead of overshooting.
  static float SmoothStep(float unscaledDeltaTime);
  // The camera of the canvas `rect` lies on (none for an overlay canvas).
  static engine::Camera* CanvasCamera(const engine::RectTransform& rect);
};

}  // namespace ZRTools

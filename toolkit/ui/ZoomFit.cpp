/*
 * Holds the stateless arithmetic for keeping scaled content over its view and easing a zoom, plus
 * a camera lookup.
 */
#include "toolkit/ui/ZoomFit.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace ZRTools {
namespace {

// With a limit of 100, 130 becomes 100 and -130 becomes -100, while 0 is never moved. The second
// test sees the result of the first.
float FitAxis(float position, float limit) {
  if (position > 0 && position >= limit) position = limit;
  if (position < 0 && position <= -limit) position = -limit;
  return position;
}

}  // namespace

engine::Vector2 ZoomFit::FitTobounds(engine::Vector2 position, float scale, engine::Vector2 contentSize,
                                     engine::Vector2 pivot, engine::Vector2 viewSize) {
  // Pivot 0.5, content 1000, scale 2 and view 800 give 0.5 * (2000 - 800) = 600.
  const float limitX = pivot.x * (contentSize.x * scale - viewSize.x);
  const float limitY = pivot.y * (contentSize.y * scale - viewSize.y);
  return {FitAxis(position.x, limitX), FitAxis(position.y, limitY)};
}

float ZoomFit::MinimumCoverScale(engine::Vector2 viewSize, engine::Vector2 contentSize) {
  // A content side of zero counts as ratio 0, which avoids the division and lets the other side
  // decide.
  const float byWidth = contentSize.x != 0 ? std::fabs(viewSize.x / contentSize.x) : 0;
  const float byHeight = contentSize.y != 0 ? std::fabs(viewSize.y / contentSize.y) : 0;
  return std::max(byWidth, byHeight);
}

// A frame of 0.02 s covers 0.2 of the way; from 0.1 s on the step is 1.
float ZoomFit::SmoothStep(float unscaledDeltaTime) {
  return std::clamp(unscaledDeltaTime * kSmoothZoomSpeed, 0.0f, 1.0f);
}

engine::Camera* ZoomFit::CanvasCamera(const engine::RectTransform& rect) {
  auto* canvas = rect.GetComponentInParent<engine::Canvas>();
  if (canvas == nullptr || canvas->rootCanvas() == nullptr) return nullptr;
  return canvas->rootCanvas()->EventCamera();
}

}  // namespace ZRTools

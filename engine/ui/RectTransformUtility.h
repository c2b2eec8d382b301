#pragma once

#include "engine/core/Vector.h"
#include "engine/ui/Rect.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points (pixels, lower-left origin, y up), world
// space and a rectangle's local space. A null camera means an overlay canvas,
// whose world space is the screen itself.
class RectTransformUtility {
 public:
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
  static Vector3 ScreenToWorldPoint(const Camera* camera, Vector2 screen);
  // The screen point in the rectangle's local space (its pivot is the origin).
  // False when the point cannot be brought into the rectangle's plane.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                 const Camera* camera, Vector2& local);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                 const Camera* camera, Vector3& world);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                           const Camera* camera = nullptr);
  // The screen-space bounds of the rectangle's world corners.
  static Rect GetScreenRect(const RectTransform& rect, const Camera* camera = nullptr);
  // A world point in another rectangle's local space.
  static Vector2 WorldToLocal(const RectTransform& rect, Vector3 world);
};

}  // namespace engine

/*
 * Converts points between the screen, the world and a rectangle's local space, with or without a
 * camera. Hit tests go from screen to world to local and end in the rectangle's own rect(), while
 * GetScreenRect goes the other way from the world corners. Nothing is stored between calls.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
  if (camera == nullptr) return {world.x, world.y};
  const Vector3 screen = camera->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

Vector3 RectTransformUtility::ScreenToWorldPoint(const Camera* camera, Vector2 screen) {
  if (camera == nullptr) return {screen.x, screen.y, 0};
  return camera->ScreenToWorldPoint({screen.x, screen.y, 0});
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const Camera* camera, Vector3& world) {
  world = ScreenToWorldPoint(camera, screen);
  // The camera conversion is given depth 0, so the rectangle's own world z replaces whatever depth
  // came back.
  world.z = rect.transform().position().z;
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const Camera* camera, Vector2& local) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
  local = WorldToLocal(rect, world);
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                                        const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
  // Comparing in local space lets rotation and scale be handled by the inverse transform. For a
  // width of 100 and a centred pivot, x -50 is inside and x 50 is not.
  return rect.rect().Contains(local);
}

Rect RectTransformUtility::GetScreenRect(const RectTransform& rect, const Camera* camera) {
  const auto corners = rect.GetWorldCorners();
  Vector2 min = WorldToScreenPoint(camera, corners[0]);
  // Both bounds start from a real corner; starting from zero would wrongly stretch them to the
  // screen origin.
  Vector2 max = min;
  for (const auto& corner : corners) {
    const Vector2 p = WorldToScreenPoint(camera, corner);
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  return Rect::MinMax(min.x, min.y, max.x, max.y);
}

Vector2 RectTransformUtility::WorldToLocal(const RectTransform& rect, Vector3 world) {
  const Vector3 local = rect.transform().InverseTransformPoint(world);
  return {local.x, local.y};
}

}  // namespace engine

/*
 * Turns two points into the size, rotation and position of a rectangle, adding a RectTransform if
 * the object has none. A new thickness shows only after the next SetPoints.
 */
#include "engine/ui/UiLine.h"

#include <cmath>
#include <numbers>

#include "engine/ui/RectTransform.h"

namespace engine {

void UiLine::SetPoints(Vector2 from, Vector2 to) {
  auto* rect = gameObject().GetComponent<RectTransform>();
  if (rect == nullptr) rect = gameObject().AddComponent<RectTransform>();
  const Vector2 delta = to - from;
  length_ = delta.magnitude();
  // From (0, 0) to (3, 4) the length is 5 and the angle about 53.13 degrees.
  angle_ = std::atan2(delta.y, delta.x) * 180.0f / std::numbers::pi_v<float>;
  // Anchored at the parent's pivot, the line starts at `from` and turns about that end.
  rect->anchorMin({0.5f, 0.5f});
  rect->anchorMax({0.5f, 0.5f});
  rect->pivot({0, 0.5f});
  rect->sizeDelta({length_, thickness_});
  const Vector3 euler = transform().localEulerAngles();
  transform().localEulerAngles({euler.x, euler.y, angle_});
  RectTransform* parent = rect->parentRect();
  // The anchors sit at the middle of the parent's rectangle, so the position is measured from
  // there.
  const Vector2 centre = parent == nullptr ? Vector2{0, 0} : parent->rect().center();
  rect->anchoredPosition(from - centre);
}

}  // namespace engine

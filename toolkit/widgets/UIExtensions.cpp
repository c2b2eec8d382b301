/*
 * Works out how far a scroll view must move to centre an item, and tweens it there. The public
 * entries pick the axis, ScrollToCenterOnAxis measures the gap in the view's local space, and
 * NormalizeScrollDistance turns that gap into a share of the scrollable length.
 */
#include "toolkit/widgets/UIExtensions.h"

#include <algorithm>
#include <limits>

#include "engine/tween/ObjectTweens.h"

namespace {

// Any axis other than 0 reads as vertical.
float On(engine::Vector3 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

Bounds UIExtensions::TransformBoundsTo(const engine::RectTransform* source, const engine::Transform& target) {
  if (source == nullptr) return {};
  constexpr float kMax = std::numeric_limits<float>::max();
  // The limits start inverted, so the first corner replaces both.
  engine::Vector3 min{kMax, kMax, kMax};
  engine::Vector3 max{-kMax, -kMax, -kMax};
  for (const engine::Vector3& corner : source->GetWorldCorners()) {
    // Each corner is converted before comparing, so a rotated source gives the upright box that
    // encloses it.
    const engine::Vector3 p = target.InverseTransformPoint(corner);
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
  }
  return {(min + max) * 0.5f, max - min};
}

float UIExtensions::NormalizeScrollDistance(const engine::ScrollRect& scrollRect, int axis, float distance) {
  const engine::RectTransform* view = scrollRect.viewRect();
  if (view == nullptr) return 0;
  // Measured in the view's space, so that both lengths share one scale. Without content the length
  // is 0 and the result is 0.
  const float contentLength =
      scrollRect.content() != nullptr ? On(TransformBoundsTo(scrollRect.content(), view->gameObject()).size, axis) : 0;
  const engine::Vector2 viewSize = view->rect().size();
  const float scrollable = contentLength - (axis == 0 ? viewSize.x : viewSize.y);
  // Also keeps the division below from a zero divisor. Content of 1000 in a view of 400 leaves
  // 600, so a distance of 150 gives 0.25.
  if (scrollable <= 0) return 0;
  return distance / scrollable;
}

void UIExtensions::ScrollToCenterOnAxis(engine::ScrollRect& scrollRect, const engine::RectTransform& target,
                                        int axis) {
  const engine::RectTransform* view = scrollRect.viewRect();
  if (view == nullptr) return;
  const engine::Vector2 viewCentre = view->rect().center();
  const Bounds box = TransformBoundsTo(&target, view->gameObject());
  // Negative when the target lies right of or above the centre. A gap of -150 over 600 gives a
  // shift of -0.25, and subtracting it moves the position from 0.5 to 0.75.
  const float gap = (axis == 0 ? viewCentre.x : viewCentre.y) - On(box.center, axis);
  const float shift = NormalizeScrollDistance(scrollRect, axis, gap);
  if (axis == 0) {
    // Near either end the clamp stops the list at its edge, so the item may rest off centre.
    const float goal = std::clamp(scrollRect.horizontalNormalizedPosition() - shift, 0.0f, 1.0f);
    engine::TweenHorizontalNormalizedPos(&scrollRect, goal, kScrollToCenterSeconds);
  } else {
    const float goal = std::clamp(scrollRect.verticalNormalizedPosition() - shift, 0.0f, 1.0f);
    engine::TweenVerticalNormalizedPos(&scrollRect, goal, kScrollToCenterSeconds);
  }
}

void UIExtensions::ScrollToCeneter(engine::ScrollRect& scrollRect, const engine::RectTransform& target) {
  ScrollToCenterOnAxis(scrollRect, target, 1);
}

void UIExtensions::ScrollToCeneterH(engine::ScrollRect& scrollRect, const engine::RectTransform& target) {
  ScrollToCenterOnAxis(scrollRect, target, 0);
}

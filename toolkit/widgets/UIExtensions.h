#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "toolkit/extensions/ExtensionMethods.h"

// Operations on scroll views: the box of a rectangle in another object's
// space, scroll distances as normalised positions, and centring a list item
// with a tween. Main thread only.
class UIExtensions {
 public:
  static constexpr float kScrollToCenterSeconds = 0.7f;

  UIExtensions() = delete;

  // The box spanned by the world corners of `source` in the local space of
  // `target`; an empty box at the origin without a source.
  static Bounds TransformBoundsTo(const engine::RectTransform* source, const engine::Transform& target);
  // `distance` as a share of the scrollable length on `axis` (0 horizontal,
  // 1 vertical). A content not longer than the view cannot scroll: 0.
  static float NormalizeScrollDistance(const engine::ScrollRect& scrollRect, int axis, float distance);
  // Tweens the vertical (or horizontal) normalised position over 0.7 s so
  // that `target` comes to the middle of the view, as far as the list goes.
  static void ScrollToCeneter(engine::ScrollRect& scrollRect, const engine::RectTransform& target);
  static void ScrollToCeneterH(engine::ScrollRect& scrollRect, const engine::RectTransform& target);

 private:
  static void ScrollToCenterOnAxis(engine::ScrollRect& scrollRect, const engine::RectTransform& target, int axis);
};

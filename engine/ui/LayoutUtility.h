#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

// Reads the combined layout values of the elements on one rectangle's object.
class LayoutUtility {
 public:
  struct Sizes {
    float min = 0;
    float preferred = 0;  // never below min
    float flexible = 0;
  };
  // The three values of one axis in one look-up of the elements.
  static Sizes GetSizes(const RectTransform& rect, Axis axis);
  static float GetMinSize(const RectTransform& rect, Axis axis);
  static float GetPreferredSize(const RectTransform& rect, Axis axis);
  static float GetFlexibleSize(const RectTransform& rect, Axis axis);
  static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, Axis::Horizontal); }
  static float GetPreferredWidth(const RectTransform& rect) {
    return GetPreferredSize(rect, Axis::Horizontal);
  }
  static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, Axis::Vertical); }
  static float GetPreferredHeight(const RectTransform& rect) {
    return GetPreferredSize(rect, Axis::Vertical);
  }
  // Whether layout groups skip the rectangle (inactive, or ignoring layout).
  static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine

#pragma once

namespace engine {
class RectTransform;
}

class RectTransformExtensions {
 public:
  // An inset from the top edge: the vertical part of the upper-right offset
  // becomes -top, its horizontal part stays.
  static void SetTop(engine::RectTransform& rt, float top);
};

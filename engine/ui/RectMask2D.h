#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips drawing and pointer hits of everything below its object to its
// rectangle while enabled. A soft mask also fades its subtree by `alpha`
// (1 by default); the renderer may draw its edge hard.
class RectMask2D : public Component {
 public:
  float alpha() const { return alpha_; }
  void alpha(float value) { alpha_ = value; }
  // Fades the clipped edge over this many pixels (0: a hard edge).
  float softness() const { return softness_; }
  void softness(float value) { softness_ = value; }

 private:
  float alpha_ = 1.0f;
  float softness_ = 0.0f;
};

}  // namespace engine

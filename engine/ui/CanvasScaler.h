#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

// How a canvas scales with the screen: a constant factor, or to a reference
// resolution, matching width (0), height (1) or a blend of the two
// (logarithmic, so a blend of 0.5 treats halving and doubling alike).
class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode uiScaleMode() const { return mode_; }
  void uiScaleMode(ScaleMode value) { mode_ = value; }
  Vector2 referenceResolution() const { return reference_; }
  void referenceResolution(Vector2 value) { reference_ = value; }
  float matchWidthOrHeight() const { return match_; }
  void matchWidthOrHeight(float value) { match_ = value; }
  float scaleFactor() const { return constantFactor_; }
  void scaleFactor(float value) { constantFactor_ = value; }

  // The factor from canvas units to screen pixels for a screen of this size.
  float ComputeScale(float screenWidth, float screenHeight) const;

 private:
  ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
  Vector2 reference_{1080, 1920};
  float match_ = 0.5f;
  float constantFactor_ = 1.0f;
};

}  // namespace engine

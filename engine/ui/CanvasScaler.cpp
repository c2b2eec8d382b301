/*
 * Computes a canvas scale, falling back to the constant factor when the reference size is
 * unusable.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScale(float screenWidth, float screenHeight) const {
  if (mode_ == ScaleMode::ConstantPixelSize || reference_.x <= 0 || reference_.y <= 0) {
    return constantFactor_ > 0 ? constantFactor_ : 1.0f;
  }
  const float logWidth = std::log2(std::max(1.0f, screenWidth) / reference_.x);
  // For a 1080x1920 reference, a 540x1920 screen gives logs -1 and 0; a 0.5 match yields 2^-0.5,
  // about 0.707.
  const float logHeight = std::log2(std::max(1.0f, screenHeight) / reference_.y);
  const float blend = std::clamp(match_, 0.0f, 1.0f);
  return std::pow(2.0f, logWidth + (logHeight - logWidth) * blend);
}

}  // namespace engine

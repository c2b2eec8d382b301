#pragma once

#include "engine/core/Component.h"

// A busy spinner: its own object turns clockwise about z at 1.42 half turns
// per second of game time.
class SpinnerTween : public engine::Component {
 public:
  static constexpr float kDegreesPerSecond = -180.0f * 1.42f;

 protected:
  void Update() override;
};

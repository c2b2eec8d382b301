#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

// A panel that grows to its height once, at the end of the frame in which it
// first starts.
class AnimDropDown : public engine::Component {
 public:
  static constexpr float kDuration = 0.25f;

  // Field as the layouts set it.
  float _targetHeight = 0;

 protected:
  void Start() override;

 private:
  engine::Coroutine Grow();
};

#pragma once

#include "engine/core/Component.h"

namespace Tamvire::Game::UIAnim {

// An interface animation that an AnimPlayer, or its own enable and disable,
// starts. Every play goes through the tweening facility.
class BaseAnim : public engine::Component {
 public:
  // Settings as the layouts set them.
  bool _playOnEnable = false;
  bool _playOnDisable = false;
  bool _resetBeforePlay = false;

  // Resets first when asked to, then starts after `delay` seconds; returns
  // the delay plus the animation's length.
  float Play(float delay);
  virtual void PlayReverse() {}
  virtual void ResetState() {}

 protected:
  // Starts after `delay` seconds and returns delay plus duration.
  virtual float PlayInternal(float delay) = 0;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Tamvire::Game::UIAnim

#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "shell/loading/FixedWaits.h"

namespace Tamvire::Game::Loading {

// The splash of the start scene: the logo zooms from 0.6 of its size to its
// full size over 3 seconds, and 2.6 seconds after creation the scene at
// build index 1 opens.
class JqwSplash : public engine::Component {
 public:
  static constexpr float kStartScale = 0.6F;
  static constexpr float kZoomSeconds = 3;
  static constexpr float kNextSceneSeconds = 2.6F;
  static constexpr int kNextSceneIndex = 1;

 protected:
  void Awake() override;

 private:
  // The splash's time counts as a fixed wait until the next scene opens.
  std::optional<FixedWaits::Scope> wait_;
};

}  // namespace Tamvire::Game::Loading

#pragma once

#include "toolkit/widgets/BaseAnim.h"

namespace Tamvire::Game::UIAnim {

// A declared kind of animation (moving an element's anchored position) that
// has no movement yet: playing it changes nothing and takes no time.
class AnchoredPosAnim : public BaseAnim {
 protected:
  float PlayInternal(float delay) override { return delay; }
};

}  // namespace Tamvire::Game::UIAnim

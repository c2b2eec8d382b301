#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "toolkit/widgets/ScaleAnim.h"

namespace Tamvire::Game::UIAnim {

// A message that scales in while its layout group's top padding runs from
// -31 to _targetTop, so the children slide down as the element grows.
class MessageAnim : public ScaleAnim {
 public:
  static constexpr int kResetTop = -31;

  // Settings as the layouts set them.
  engine::Handle<engine::HorizontalLayoutGroup> _layout;
  int _targetTop = 31;

  void ResetState() override;

 protected:
  float PlayInternal(float delay) override;
};

}  // namespace Tamvire::Game::UIAnim

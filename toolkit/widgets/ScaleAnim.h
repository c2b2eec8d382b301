#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/widgets/BaseAnim.h"

namespace Tamvire::Game::UIAnim {

// Scales an element from _scaleFrom (its reset state) to _scaleTo.
class ScaleAnim : public BaseAnim {
 public:
  // Settings as the layouts set them.
  engine::Vector3 _scaleFrom{0, 0, 0};
  engine::Vector3 _scaleTo{0, 0, 0};
  float _duration = 0.3f;
  engine::Ease _easeType = engine::Ease::OutBack;
  // The animated element; its own rectangle when not set.
  engine::Handle<engine::RectTransform> _self;

  void ResetState() override;
  // Back to _scaleFrom with the default easing, at once.
  void PlayReverse() override;

 protected:
  float PlayInternal(float delay) override;
  engine::GameObject* Element();
};

}  // namespace Tamvire::Game::UIAnim

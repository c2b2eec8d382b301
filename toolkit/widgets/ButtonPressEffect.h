#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Tamvire::Game::UIAnim {

// Dips a button's scale when it is pressed: down to the press scale in 0.1 s
// and back in another 0.1 s, linear. A press during a dip starts a new dip
// that still ends at the scale the button had before the first press.
class ButtonPressEffect : public engine::Component, public engine::IPointerDownHandler {
 public:
  static constexpr engine::Vector3 kPressScale{0.95f, 0.95f, 0.95f};
  static constexpr float kHalfTime = 0.1f;

  // The dipped element; the component's own rectangle when not set.
  engine::Handle<engine::RectTransform> _target;

  void OnPointerDown(engine::PointerEventData& eventData) override;

 private:
  engine::TweenPtr _dip;
  engine::Vector3 _restScale = engine::Vector3::one();
};

}  // namespace Tamvire::Game::UIAnim

#include "toolkit/widgets/ButtonPressEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"

namespace Tamvire::Game::UIAnim {

void ButtonPressEffect::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  engine::GameObject* element = _target ? &_target->gameObject() : &gameObject();
  // The rest scale is taken only while no dip runs, so quick presses cannot
  // leave the button shrunk.
  if (_dip && _dip->IsActive()) {
    _dip->Kill();
  } else {
    _restScale = element->localScale();
  }
  auto down = engine::TweenScale(element, kPressScale, kHalfTime);
  down->SetEase(engine::Ease::Linear);
  auto back = engine::TweenScale(element, _restScale, kHalfTime);
  back->SetEase(engine::Ease::Linear);
  auto dip = engine::MakeSequence();
  dip->Append(down).Append(back);
  dip->SetTarget(element->Id());
  _dip = dip;
}

}  // namespace Tamvire::Game::UIAnim

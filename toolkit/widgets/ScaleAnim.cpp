/*
 * Tweens an element's scale forwards or back. Both directions act on the object that Element
 * returns and first kill the tweens under its id, so playing one way replaces the other in
 * mid-course.
 */
#include "toolkit/widgets/ScaleAnim.h"

#include "engine/core/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"

namespace Tamvire::Game::UIAnim {

engine::GameObject* ScaleAnim::Element() {
  if (!_self) _self = engine::RectTransform::Of(&gameObject());
  return _self ? &_self->gameObject() : &gameObject();
}

void ScaleAnim::ResetState() { Element()->localScale(_scaleFrom); }

float ScaleAnim::PlayInternal(float delay) {
  engine::GameObject* element = Element();
  engine::TweenManager::Instance().Kill(element->Id());
  engine::TweenScale(element, _scaleTo, _duration)->SetEase(_easeType).SetDelay(delay);
  // The time until the end, wait included: 0.3 s after a delay of 0.5 gives 0.8.
  return _duration + delay;
}

void ScaleAnim::PlayReverse() {
  engine::GameObject* element = Element();
  engine::TweenManager::Instance().Kill(element->Id());
  engine::TweenScale(element, _scaleFrom, _duration);
}

}  // namespace Tamvire::Game::UIAnim

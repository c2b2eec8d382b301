/*
 * Starts a group of animations with staggered delays and records when the group counts as
 * finished, which Play can use to refuse a restart.
 */
#include "toolkit/widgets/AnimPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Tamvire::Game::UIAnim {

void AnimPlayer::ChooseAnims() {
  // The choice is made once: later changes to _anims or to the children are not picked up.
  if (!_animsInner.empty()) return;
  if (_playJustChilds) {
    for (BaseAnim* anim : gameObject().GetComponentsInChildren<BaseAnim>()) _animsInner.emplace_back(anim);
  } else {
    _animsInner = _anims;
  }
}

void AnimPlayer::Play() {
  if (_notPlayInactive && !gameObject().activeInHierarchy()) return;
  if (_notPlayTwice && engine::Time::time() < _animFullEndAt) return;
  ChooseAnims();
  float total = 0;
  int position = 0;
  for (const auto* list : {&_animsInner, &_animsInnerAdditive}) {
    for (const engine::Handle<BaseAnim>& anim : *list) {
      // The position runs on across both lists, and an empty handle still uses up its slot. With
      // _preDelay 0.5 and _innerDelay 0.2 the third entry gets 0.9.
      const float delay = _preDelay + _innerDelay * static_cast<float>(position++);
      if (anim) total += anim->Play(delay);
    }
  }
  _animFullEndAt = engine::Time::time() + total;
}

void AnimPlayer::ResetState() {
  for (const engine::Handle<BaseAnim>& anim : _animsInner) {
    if (anim) anim->ResetState();
  }
}

void AnimPlayer::AddAnim(BaseAnim* anim) { _animsInnerAdditive.emplace_back(anim); }

}  // namespace Tamvire::Game::UIAnim

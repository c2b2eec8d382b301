/*
 * Waits for the end of the frame in a coroutine, then tweens the panel's size delta.
 */
#include "toolkit/widgets/AnimDropDown.h"

#include "engine/core/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/RectTransform.h"

void AnimDropDown::Start() { StartCoroutine(Grow()); }

engine::Coroutine AnimDropDown::Grow() {
  co_await engine::WaitForEndOfFrame();
  // The target's x is 0, so the width delta is tweened too.
  engine::TweenSizeDelta(engine::RectTransform::Of(&gameObject()), {0, _targetHeight}, kDuration);
}

/*
 * One endless yoyo tween does the flipping between OnEnable and OnDisable; there and back is two
 * loops of 0.5 s, so 1 s.
 */
#include "toolkit/effects/IconRotation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/ObjectTweens.h"

void IconRotation::Awake() {
  if (!_transform) _transform = engine::Handle<engine::RectTransform>(GetComponent<engine::RectTransform>());
}

void IconRotation::OnEnable() {
  engine::RectTransform* rect = _transform.Get();
  if (rect == nullptr) return;
  if (flip_) flip_->Kill();
  flip_ = engine::TweenRotate(&rect->gameObject(), {0, 90, 0}, kHalfFlipSeconds);
  flip_->SetEase(engine::Ease::Linear).SetLoops(engine::Tween::kEndless, engine::LoopType::Yoyo);
}

void IconRotation::OnDisable() {
  if (flip_) flip_->Kill(true);
  flip_.reset();
  // Written after the kill, so that whatever angle completing the tween leaves is overwritten.
  if (engine::RectTransform* rect = _transform.Get()) rect->gameObject().localEulerAngles({0, 0, 0});
}

/*
 * Runs an endless yoyo scale tween on the component's own object while it is enabled, and kills
 * the tween and resets the scale on disable.
 */
#include "matches/widgets/BullitesTween.h"

#include "engine/core/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"

namespace Tamvire::Game::Views {

void BullitesTween::Awake() { _transform = &gameObject(); }

void BullitesTween::Stop() {
  if (!_transform) return;
  engine::TweenManager::Instance().Kill(_transform->Id());
  _transform->localScale({1, 1, 1});
}

void BullitesTween::OnEnable() {
  if (!_transform) _transform = &gameObject();
  // Starting from scale 1 with no old tween keeps the yoyo between 1 and 0.9.
  Stop();
  engine::TweenScale(_transform, {Scale, Scale, Scale}, Seconds)
      ->SetEase(engine::Ease::Linear)
      .SetLoops(engine::Tween::kEndless, engine::LoopType::Yoyo);
}

void BullitesTween::OnDisable() { Stop(); }

}  // namespace Tamvire::Game::Views

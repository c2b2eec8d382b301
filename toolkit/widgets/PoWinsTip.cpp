/*
 * Shows and hides a bubble with tweens, keeping the current one in _sequence so that a second tap
 * or a disable can stop it. Both ways of closing end in Hidden, which makes the next tap show the
 * tip again.
 */
#include "toolkit/widgets/PoWinsTip.h"

#include "engine/core/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"

namespace Tamvire::Game::Views::Components {

void PoWinsTip::OnPointerClick(engine::PointerEventData* /*eventData*/) {
  engine::RectTransform* tip = _tip.Get();
  if (tip == nullptr) return;
  engine::GameObject* bubble = &tip->gameObject();
  // The callback holds a handle, so it does nothing if the component has gone before the tween
  // ends.
  engine::Handle<PoWinsTip> self(this);
  auto hide = [self] {
    if (self) self->Hidden();
  };
  if (!_shown) {
    _shown = true;
    bubble->SetActive(true);
    bubble->localScale(engine::Vector3::zero());
    auto sequence = engine::MakeSequence();
    sequence->Append(engine::TweenScale(bubble, engine::Vector3::one(), kScaleTime));
    sequence->AppendInterval(kShowTime);
    sequence->Append(engine::TweenScale(bubble, engine::Vector3::zero(), kScaleTime));
    sequence->AppendCallback(hide);
    sequence->SetTarget(bubble->Id());
    _sequence = sequence;
    return;
  }
  // _shown stays true until Hidden runs, so another tap during the shrink restarts the shrink.
  if (_sequence) _sequence->Kill();
  _sequence = engine::TweenScale(bubble, engine::Vector3::zero(), kScaleTime);
  _sequence->OnComplete(hide);
}

void PoWinsTip::OnDisable() {
  if (_sequence) _sequence->Kill();
  _sequence = nullptr;
  Hidden();
}

void PoWinsTip::Hidden() {
  if (_tip) _tip->gameObject().SetActive(false);
  _shown = false;
}

}  // namespace Tamvire::Game::Views::Components

/*
 * Runs two tweens side by side with the same delay, length and linear ease: one drains the fill,
 * the other counts down and writes the digits through OnValue. Only the value tween leads to
 * Finish, which hides the view and calls the owner. Its callbacks hold a handle, so they do
 * nothing once the view is gone.
 */
#include "matches/attack/AttackCountdown.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"

namespace Tamvire::Game::Popups {

void AttackCountdown::Run(std::function<void()> done) {
  // Has to come before `done_` is set, because Stop empties it along with killing the old tweens.
  Stop();
  done_ = std::move(done);
  running_ = true;
  shown_ = -1;
  gameObject().SetActive(true);
  if (_number) _number->text("");
  if (engine::Image* fill = _fill.Get()) {
    fill->fillAmount(1);
    fillTween_ = engine::TweenFillAmount(fill, 0, Duration);
    fillTween_->SetEase(engine::Ease::Linear).SetDelay(Delay);
  }
  engine::Handle<AttackCountdown> self(this);
  auto value = engine::TweenValue<float>(From, 0, Duration, [self](float v) {
    if (self) self->OnValue(v);
  });
  value->SetTarget(gameObject().Id());
  value->SetEase(engine::Ease::Linear).SetDelay(Delay);
  value->OnComplete([self] {
    if (self) self->Finish();
  });
  valueTween_ = value;
}

void AttackCountdown::Stop() {
  running_ = false;
  done_ = {};
  if (fillTween_) fillTween_->Kill();
  if (valueTween_) valueTween_->Kill();
  fillTween_.reset();
  valueTween_.reset();
}

void AttackCountdown::OnValue(float value) {
  // Rounding up keeps a digit for its whole second: 2.3 shows 3, 2.0 shows 2, and 0 appears only
  // at the very end.
  const int digit = static_cast<int>(std::ceil(value));
  if (digit == shown_) return;
  shown_ = digit;
  engine::Label* number = _number.Get();
  if (number == nullptr) return;
  number->text(std::to_string(digit));
  engine::GameObject& object = number->gameObject();
  // Ends a punch still under way and restores the scale, so that the new punch does not start from
  // a half-scaled number.
  engine::TweenManager::Instance().Kill(object.Id());
  object.localScale({1, 1, 1});
  engine::TweenPunchScale(&object, {Punch, Punch, Punch}, PunchDuration, 10, 1);
}

void AttackCountdown::Finish() {
  if (!running_) return;
  // The count ends on 0, whether or not the last update reached it.
  OnValue(0);
  // The callback is taken out and the state cleared before it is called, so the owner may start a
  // new Run from inside it.
  std::function<void()> done = std::move(done_);
  running_ = false;
  fillTween_.reset();
  valueTween_.reset();
  gameObject().SetActive(false);
  if (done) done();
}

}  // namespace Tamvire::Game::Popups

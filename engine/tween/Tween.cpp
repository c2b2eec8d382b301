/*
 * Keeps a tween's clock and turns it into loop numbers, eased progress and callbacks. Advance, and
 * Complete for finite tweens, go through Goto, which starts the tween when its delay has passed,
 * ends the loops it crosses and calls ApplyAt to show the state. Derived classes supply that state
 * through Apply and the other virtual hooks. A callback may kill the tween, so active_ is tested
 * again after callbacks before work goes on.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenManager.h"

namespace engine {

Tween::Tween(float duration) : duration_(std::max(0.0f, duration)) {}

Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
  ease_ = ease;
  overshoot_ = overshoot;
  period_ = period;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  // Any negative count means endless and 0 becomes 1, so loops_ is either kEndless or at least 1.
  loops_ = loops < 0 ? kEndless : std::max(1, loops);
  loopType_ = type;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  relative_ = relative;
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  unscaled_ = unscaledTime;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  autoKill_ = autoKill;
  return *this;
}

Tween& Tween::SetTarget(ObjectId target) {
  target_ = target;
  return *this;
}

Tween& Tween::OnStart(Callback callback) {
  onStart_ = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
  onUpdate_ = std::move(callback);
  return *this;
}

Tween& Tween::OnStepComplete(Callback callback) {
  onStepComplete_ = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(Callback callback) {
  onComplete_ = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(Callback callback) {
  onKill_ = std::move(callback);
  return *this;
}

// The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5.
float Tween::FullDuration() const {
  if (loops_ == kEndless) return std::numeric_limits<float>::infinity();
  return delay_ + duration_ * static_cast<float>(loops_);
}

float Tween::EaseValue(float linear) const { return Evaluate(ease_, linear, overshoot_, period_); }

void Tween::Fire(const Callback& callback) {
  if (!callback || !active_) return;
  // A copy, so that a callback that replaces itself or kills the tween stays valid while it runs.
  Callback copy = callback;
  copy();
}

void Tween::Kill(bool complete) {
  if (!active_) return;
  if (complete && !complete_) {
    Complete();
    // With auto-kill on, Complete has already killed the tween and run its kill callback; going on
    // would run that twice.
    if (!active_) return;
  }
  // Cleared before the callback, so a Kill made from inside it returns at once.
  active_ = false;
  // Fire skips inactive tweens, so the kill callback runs here directly.
  if (onKill_) {
    Callback copy = onKill_;
    copy();
  }
}

void Tween::Complete() {
  if (!active_ || complete_) return;
  if (loops_ != kEndless) {
    Goto(FullDuration());
    return;
  }
  if (!started_) {
    started_ = true;
    Startup();
    Fire(onStart_);
  }
  // An endless tween has no last moment to jump to, so the current loop's end is shown: 0 on a
  // backward yoyo loop, 1 otherwise. The loop is not counted and raises no step callback.
  const bool backwards = loopType_ == LoopType::Yoyo && completedLoops_ % 2 == 1;
  Apply(EaseValue(backwards ? 0.0f : 1.0f), completedLoops_);
  complete_ = true;
  Fire(onUpdate_);
  Fire(onComplete_);
  if (autoKill_ && !nested_) Kill();
}

void Tween::Pause() { paused_ = true; }

void Tween::Play() { paused_ = false; }

void Tween::Restart() {
  if (!active_) return;
  time_ = 0;
  completedLoops_ = 0;
  complete_ = false;
  paused_ = false;
  // started_ stays set, so the start values are not captured again and OnStart does not fire
  // twice. The start state shows at once, even if a delay is still to run.
  if (started_) {
    Rewind();
    ApplyAt(0);
  }
}

void Tween::Advance(float seconds) {
  if (!active_ || paused_ || complete_) return;
  Goto(time_ + std::max(0.0f, seconds));
}

// `position` excludes the delay. With duration 2 and 3 loops, position 5 is loop 2 at 0.5; on a
// yoyo tween, position 3.5 is loop 1 at 0.75, shown as 0.25.
void Tween::ApplyAt(float position) {
  int loop = 0;
  float local = 1.0f;
  const bool finite = loops_ != kEndless;
  if (duration_ <= 0.0f) {
    loop = finite ? loops_ - 1 : completedLoops_;
  } else if (finite && position >= duration_ * static_cast<float>(loops_)) {
    // The exact end belongs to the last loop at 1: position 6 above is loop 2 finished, not a loop
    // 3 at 0.
    loop = loops_ - 1;
  } else {
    loop = static_cast<int>(std::floor(position / duration_));
    local = std::clamp((position - static_cast<float>(loop) * duration_) / duration_, 0.0f, 1.0f);
  }
  const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
  Apply(EaseValue(backwards ? 1.0f - local : local), loop);
}

void Tween::Goto(float time) {
  if (!active_) return;
  const bool forward = time >= time_;
  time_ = std::max(0.0f, time);
  const float position = time_ - delay_;
  if (position < 0.0f) {
    // Going back into the delay shows the start state again; a tween still waiting for its first
    // start has nothing to undo.
    if (started_ && !forward) {
      completedLoops_ = 0;
      complete_ = false;
      Rewind();
      ApplyAt(0);
    }
    return;
  }
  if (!started_) {
    started_ = true;
    Startup();
    Fire(onStart_);
    if (!active_) return;
  }
  const bool finite = loops_ != kEndless;
  const float full = duration_ * static_cast<float>(std::max(loops_, 1));
  if (finite && position >= full) {
    // Passes the ends of all loops but the last, whose end ApplyAt shows before it is counted
    // below.
    while (active_ && completedLoops_ < loops_ - 1) {
      EndLoop(completedLoops_);
      if (!active_) return;
      ++completedLoops_;
      Fire(onStepComplete_);
    }
    if (!active_) return;
    ApplyAt(position);
    Fire(onUpdate_);
    while (active_ && completedLoops_ < loops_) {
      ++completedLoops_;
      Fire(onStepComplete_);
    }
    if (active_ && !complete_) {
      complete_ = true;
      Fire(onComplete_);
      // A nested tween stays active after completing, so its sequence can still move it back.
      if (active_ && autoKill_ && !nested_) Kill();
    }
    return;
  }
  complete_ = false;
  // Only an endless tween gets here with zero duration; it keeps its loop count, which avoids
  // dividing by zero.
  const int loop = duration_ > 0.0f ? static_cast<int>(std::floor(position / duration_)) : completedLoops_;
  if (forward) {
    while (active_ && completedLoops_ < loop) {
      EndLoop(completedLoops_);
      if (!active_) return;
      ++completedLoops_;
      Fire(onStepComplete_);
    }
  } else {
    // Moving back lowers the count silently, so loops passed again later raise their step
    // callbacks again.
    completedLoops_ = loop;
  }
  if (!active_) return;
  ApplyAt(position);
  Fire(onUpdate_);
}

}  // namespace engine

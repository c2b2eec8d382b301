#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {

Sequence::Sequence() : Tween(0) { ease_ = Ease::Linear; }

bool Sequence::Adopt(const TweenPtr& tween) {
  if (!tween || !tween->IsActive() || tween->IsNested() || tween.get() == this) return false;
  if (tween->Loops() == kEndless) {
    Log::Warning("An endless tween cannot go into a sequence; it is left out");
    return false;
  }
  tween->nested_ = true;
  return true;
}

void Sequence::Place(float start, float length) {
  lastStart_ = start;
  duration_ = std::max(duration_, start + length);
}

Sequence& Sequence::Append(const TweenPtr& tween) {
  if (!Adopt(tween)) return *this;
  const float start = duration_;
  items_.push_back({start, tween});
  Place(start, tween->FullDuration());
  return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
  if (!Adopt(tween)) return *this;
  items_.push_back({lastStart_, tween});
  Place(lastStart_, tween->FullDuration());
  return *this;
}

Sequence& Sequence::Insert(float time, const TweenPtr& tween) {
  if (!Adopt(tween)) return *this;
  const float start = std::max(0.0f, time);
  items_.push_back({start, tween});
  Place(start, tween->FullDuration());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  Place(duration_, std::max(0.0f, seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
  callbacks_.push_back({duration_, std::move(callback)});
  lastStart_ = duration_;
  return *this;
}

Sequence& Sequence::JoinCallback(Callback callback) {
  callbacks_.push_back({lastStart_, std::move(callback)});
  return *this;
}

Sequence& Sequence::InsertCallback(float time, Callback callback) {
  const float at = std::max(0.0f, time);
  callbacks_.push_back({at, std::move(callback)});
  duration_ = std::max(duration_, at);
  return *this;
}

void Sequence::Rewind() {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (it->tween->IsActive()) it->tween->Goto(0);
  }
  lastTime_ = -1;
  lastLoop_ = 0;
}

bool Sequence::Backwards(int loop) const { return loopType() == LoopType::Yoyo && loop % 2 == 1; }

void Sequence::StartLoop(int loop) {
  // A yoyo loop turns where the last one ended; any other loop runs the time line again from its start.
  if (loopType() != LoopType::Yoyo) Rewind();
  lastLoop_ = loop;
}

void Sequence::CatchUp(int loop) {
  // Every loop raises its callbacks: the loop that was running is ended, and
  // a loop passed over within one step runs whole.
  for (int passed = lastLoop_; passed < loop; ++passed) {
    if (passed != lastLoop_) StartLoop(passed);
    RunTo(Backwards(passed) ? 0.0f : duration_);
    if (!IsActive()) return;
  }
  if (loop > lastLoop_) StartLoop(loop);
}

void Sequence::EndLoop(int loop) {
  CatchUp(loop);
  if (IsActive()) RunTo(Backwards(loop) ? 0.0f : duration_);
}

void Sequence::Apply(float eased, int loop) {
  const float time = eased * duration_;
  if (loop < lastLoop_) {
    // Back to an earlier loop: the children are placed again, the callbacks on the way are not raised.
    Rewind();
    lastLoop_ = loop;
    lastTime_ = time;
    RunTo(time);
    return;
  }
  CatchUp(loop);
  if (IsActive()) RunTo(time);
}

void Sequence::RunTo(float time) {
  // The items are a snapshot: a callback may append to the sequence while it runs.
  const auto items = items_;
  for (const auto& item : items) {
    const TweenPtr& child = item.tween;
    if (!child->IsActive()) continue;
    if (child->Target() && !IsAlive(child->Target())) {
      child->KillSilently();
      continue;
    }
    const float local = time - item.start;
    if (local < 0 && child->Elapsed() <= 0) continue;
    child->Goto(std::clamp(local, 0.0f, child->FullDuration()));
    if (!IsActive()) return;
  }
  // Callbacks fire in the order the time line passes them, in the loop's direction.
  const bool backwards = Backwards(lastLoop_);
  if (backwards ? time < lastTime_ : time > lastTime_) {
    const float from = lastTime_;
    std::vector<TimedCallback> passed;
    for (const auto& timed : callbacks_) {
      if (timed.callback && (backwards ? timed.time >= time && timed.time < from
                                       : timed.time > from && timed.time <= time))
        passed.push_back(timed);
    }
    std::stable_sort(passed.begin(), passed.end(), [backwards](const TimedCallback& a, const TimedCallback& b) {
      return backwards ? a.time > b.time : a.time < b.time;
    });
    lastTime_ = time;
    for (const auto& timed : passed) {
      timed.callback();
      if (!IsActive()) return;
    }
  }
  lastTime_ = time;
}

}  // namespace engine

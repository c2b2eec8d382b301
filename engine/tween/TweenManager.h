#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/ValueTween.h"

namespace engine {

// Runs every tween that is not inside a sequence. The frame loop advances it
// once per frame in the tween phase, with the scaled and the unscaled frame
// time. Main thread only.
class TweenManager {
 public:
  static TweenManager& Instance();

  void Add(TweenPtr tween);
  void Update(float deltaTime, float unscaledDeltaTime);

  // Kills every running tween with this target; returns how many.
  int Kill(ObjectId target, bool complete = false);
  void KillAll(bool complete = false);
  bool IsTweening(ObjectId target) const;
  std::size_t ActiveCount() const;
  // Drops every tween without any callback (tests, scene teardown).
  void Clear();

 private:
  std::vector<TweenPtr> tweens_;
  bool updating_ = false;
};

// A running tween of any value reached through a getter and a setter.
template <typename T>
ValueTweenPtr<T> TweenTo(std::function<T()> getter, std::function<void(const T&)> setter, T end,
                         float duration) {
  auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
  TweenManager::Instance().Add(tween);
  return tween;
}

// A running tween from `from` to `to` that hands each value to `onValue`.
template <typename T>
ValueTweenPtr<T> TweenValue(T from, T to, float duration, std::function<void(T)> onValue) {
  auto value = std::make_shared<T>(from);
  auto tween = TweenTo<T>([value] { return *value; },
                          [value, onValue = std::move(onValue)](const T& v) {
                            *value = v;
                            if (onValue) onValue(v);
                          },
                          to, duration);
  return tween;
}

// A running, empty sequence.
SequencePtr MakeSequence();
// Runs `action` after `seconds` (a tween with nothing to change). Named apart
// from the scheduler's `DelayedCall` handle so both headers can be included together.
TweenPtr DelayedTween(float seconds, std::function<void()> action, bool unscaledTime = false);

}  // namespace engine

#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine {

namespace {

// Waits out its delay and changes nothing.
class EmptyTween final : public Tween {
 public:
  EmptyTween() : Tween(0) {}

 protected:
  void Apply(float, int) override {}
};

}  // namespace

TweenManager& TweenManager::Instance() {
  static TweenManager manager;
  return manager;
}

void TweenManager::Add(TweenPtr tween) {
  if (tween) tweens_.push_back(std::move(tween));
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  if (updating_) return;
  struct Pass {
    bool& flag;
    explicit Pass(bool& f) : flag(f) { flag = true; }
    ~Pass() { flag = false; }
  } pass(updating_);
  // Tweens added by a callback during this pass join at the end of the list
  // and move from the next frame on: the pass walks only the first `count`.
  // Callbacks never shrink the list while the pass runs: Kill and Clear only
  // mark tweens inactive, and the sweep below removes them.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenPtr tween = tweens_[i];
    if (!tween->IsActive() || tween->IsNested()) continue;
    if (tween->Target() && !IsAlive(tween->Target())) {
      tween->KillSilently();
      continue;
    }
    tween->Advance(tween->IsUnscaled() ? unscaledDeltaTime : deltaTime);
  }
  std::erase_if(tweens_, [](const TweenPtr& t) { return !t->IsActive() || t->IsNested(); });
}

int TweenManager::Kill(ObjectId target, bool complete) {
  if (!target) return 0;
  int killed = 0;
  const auto snapshot = tweens_;
  for (const auto& tween : snapshot) {
    if (tween->IsActive() && !tween->IsNested() && tween->Target() == target) {
      tween->Kill(complete);
      ++killed;
    }
  }
  return killed;
}

void TweenManager::KillAll(bool complete) {
  const auto snapshot = tweens_;
  for (const auto& tween : snapshot) {
    if (!tween->IsNested()) tween->Kill(complete);
  }
}

bool TweenManager::IsTweening(ObjectId target) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [target](const TweenPtr& t) {
    return t->IsActive() && !t->IsNested() && t->Target() == target && !t->IsComplete();
  });
}

std::size_t TweenManager::ActiveCount() const {
  return static_cast<std::size_t>(std::count_if(
      tweens_.begin(), tweens_.end(), [](const TweenPtr& t) { return t->IsActive() && !t->IsNested(); }));
}

void TweenManager::Clear() {
  for (const auto& tween : tweens_) tween->KillSilently();
  if (!updating_) tweens_.clear();
}

SequencePtr MakeSequence() {
  auto sequence = std::make_shared<Sequence>();
  TweenManager::Instance().Add(sequence);
  return sequence;
}

TweenPtr DelayedTween(float seconds, std::function<void()> action, bool unscaledTime) {
  auto tween = std::make_shared<EmptyTween>();
  tween->SetDelay(seconds).SetUpdate(unscaledTime).OnComplete(std::move(action));
  TweenManager::Instance().Add(tween);
  return tween;
}

}  // namespace engine

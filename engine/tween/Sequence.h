#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens and callbacks laid out on one time line. A tween put in a sequence is
// controlled by it from then on (its own time-scale setting is ignored) and
// captures its start values when the sequence reaches it. Sequences ease
// linearly unless told otherwise. Children must have a finite length.
class Sequence final : public Tween {
 public:
  Sequence();

  // At the current end of the sequence.
  Sequence& Append(const TweenPtr& tween);
  // At the start of the last appended (or inserted) item.
  Sequence& Join(const TweenPtr& tween);
  // At `time` seconds from the sequence's start.
  Sequence& Insert(float time, const TweenPtr& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Callback callback);
  Sequence& JoinCallback(Callback callback);
  Sequence& InsertCallback(float time, Callback callback);

 protected:
  void Apply(float eased, int loop) override;
  void EndLoop(int loop) override;
  void Rewind() override;

 private:
  struct Item {
    float start;
    TweenPtr tween;
  };
  struct TimedCallback {
    float time;
    Callback callback;
  };

  bool Adopt(const TweenPtr& tween);
  void Place(float start, float length);
  bool Backwards(int loop) const;
  void StartLoop(int loop);
  // Ends the loops before `loop` that have not ended and starts `loop`.
  void CatchUp(int loop);
  // Moves the children to `time` on the time line of the current loop and
  // raises the callbacks passed since the last call.
  void RunTo(float time);

  std::vector<Item> items_;
  std::vector<TimedCallback> callbacks_;
  float lastStart_ = 0;
  float lastTime_ = -1;
  int lastLoop_ = 0;
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace engine

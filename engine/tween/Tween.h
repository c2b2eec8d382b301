#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "engine/core/ObjectId.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
  Restart,      // each loop starts again from the start value
  Yoyo,         // every second loop runs backwards
  Incremental,  // each loop continues from where the last one ended
};

class Sequence;

// A change over time. A tween waits out its delay, captures its start values
// when it first starts, then runs `Duration()` seconds per loop. Tweens are
// owned by the tween manager while they run (or by the sequence they were put
// in); callers keep the shared pointer only to control them. A tween with a
// target dies silently (no callbacks) once the target object is destroyed.
// Main thread only.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Callback = std::function<void()>;
  static constexpr int kEndless = -1;

  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease, float overshoot = -1.0f, float period = 0.0f);
  // loops: the number of runs, or kEndless.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetRelative(bool relative = true);
  // True: runs on unscaled time, so it moves at time scale 0 too.
  Tween& SetUpdate(bool unscaledTime);
  // False: the tween stays (complete, inactive in nothing) after it ends, so it can be restarted.
  Tween& SetAutoKill(bool autoKill);
  Tween& SetTarget(ObjectId target);
  Tween& OnStart(Callback callback);
  Tween& OnUpdate(Callback callback);
  Tween& OnStepComplete(Callback callback);
  Tween& OnComplete(Callback callback);
  Tween& OnKill(Callback callback);

  // Stops the tween for good. With `complete` it first jumps to its end and
  // raises its completion. A killed tween ignores every later call.
  void Kill(bool complete = false);
  // Jumps to the end (the end of the current loop when endless) and raises completion.
  void Complete();
  void Pause();
  void Play();
  // Back to the start (delay included) and playing.
  void Restart();

  bool IsActive() const { return active_; }
  bool IsPlaying() const { return active_ && !paused_ && !complete_; }
  bool IsComplete() const { return complete_; }
  float Delay() const { return delay_; }
  float Duration() const { return duration_; }
  // Delay plus every loop; infinite when endless.
  float FullDuration() const;
  // Seconds since the start, delay included.
  float Elapsed() const { return time_; }
  int CompletedLoops() const { return completedLoops_; }
  int Loops() const { return loops_; }
  bool IsRelative() const { return relative_; }
  bool IsUnscaled() const { return unscaled_; }
  bool IsNested() const { return nested_; }
  ObjectId Target() const { return target_; }

  // Moves the tween on by `seconds`. The manager and sequences call this.
  void Advance(float seconds);
  // Puts the tween at `time` seconds since its start (delay included). Going
  // forward raises the callbacks passed on the way; going back raises none.
  void Goto(float time);
  // Kills without any callback; used when the target has died.
  void KillSilently() { active_ = false; }

 protected:
  explicit Tween(float duration);

  // Captures the start values; called once, when the delay has passed.
  virtual void Startup() {}
  // Shows the state at `eased` (the eased progress of the current loop, 0..1,
  // already reversed on backward yoyo loops) in loop number `loop` (0 first).
  virtual void Apply(float eased, int loop) = 0;
  // Called by Goto when the position moves back to before a loop's start (sequences reset children).
  virtual void Rewind() {}
  // Called by Goto for each loop it passes the end of, before that loop's
  // step-complete callback, except the last loop of a finite tween, whose end
  // Apply shows. Sequences finish the loop's time line here.
  virtual void EndLoop(int) {}

  float EaseValue(float linear) const;
  LoopType loopType() const { return loopType_; }
  // How many whole changes loop number `loop` starts from: its number for incremental loops, else 0.
  int LoopIncrements(int loop) const { return loopType_ == LoopType::Incremental ? loop : 0; }
  Ease ease_ = kDefaultEase;

 private:
  friend class Sequence;
  void Fire(const Callback& callback);
  void ApplyAt(float position);

  float duration_;
  float delay_ = 0;
  float overshoot_ = -1.0f;
  float period_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool relative_ = false;
  bool unscaled_ = false;
  bool autoKill_ = true;
  bool nested_ = false;
  bool active_ = true;
  bool paused_ = false;
  bool started_ = false;
  bool complete_ = false;
  float time_ = 0;
  int completedLoops_ = 0;
  ObjectId target_;
  Callback onStart_;
  Callback onUpdate_;
  Callback onStepComplete_;
  Callback onComplete_;
  Callback onKill_;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine

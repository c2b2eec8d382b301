#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/ObjectId.h"

namespace engine {

enum class TimeKind { Scaled, Unscaled };

// Where in a frame a NextFrame call runs (docs/engine.md, frame phases).
enum class FramePoint { FixedStep, Coroutines, DelayedCalls, EndOfFrame };

// A scheduled call; cancel it through this handle. A default handle is empty.
class DelayedCall {
 public:
  DelayedCall() = default;
  bool IsActive() const;
  void Cancel();
  std::uint64_t id() const { return id_; }

 private:
  friend class Timers;
  explicit DelayedCall(std::uint64_t id) : id_(id) {}
  std::uint64_t id_ = 0;
};

// Delayed and next-frame calls. A call with an owner never runs once the owner
// (a scene object or component) is destroyed; a call without an owner survives
// scene loads until it runs or is cancelled.
class Timers {
 public:
  // Runs in the delayed-call phase of the first later frame whose clock
  // (scaled or unscaled) has passed the delay; never in the frame it was set.
  static DelayedCall After(float seconds, std::function<void()> action, TimeKind kind = TimeKind::Scaled,
                           ObjectId owner = {});
  // Every `interval` seconds after a first delay, until cancelled.
  static DelayedCall Repeat(float delay, float interval, std::function<void()> action,
                            TimeKind kind = TimeKind::Scaled, ObjectId owner = {});
  // Counts frames, whatever their length: `frames` frames later at `point`.
  // For FramePoint::EndOfFrame it counts end-of-frame passes (1 = the coming
  // one, which may be this frame's), for FixedStep it counts fixed steps.
  static DelayedCall NextFrame(int frames, std::function<void()> action,
                               FramePoint point = FramePoint::DelayedCalls, ObjectId owner = {});
  // Cancels every call owned by `owner`.
  static void CancelOwned(ObjectId owner);
  // Replaces a pending call: cancels `call` and schedules `After` in its place (debounce).
  static void Replace(DelayedCall& call, float seconds, std::function<void()> action,
                      TimeKind kind = TimeKind::Scaled, ObjectId owner = {});
};

}  // namespace engine

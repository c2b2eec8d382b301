/*
 * Thin front for the TimerQueue in World: it turns arguments into queue entries and wraps the
 * returned id in a DelayedCall. Id 0 means an empty handle, which works because the queue numbers
 * its calls from 1.
 */
#include "engine/core/Timers.h"

#include "engine/core/World.h"

namespace engine {

bool DelayedCall::IsActive() const { return id_ != 0 && World::Get().timers.IsActive(id_); }

void DelayedCall::Cancel() {
  if (id_ != 0) World::Get().timers.Cancel(id_);
  // Empties just this handle; a copy keeps the id and reads as inactive once the entry is
  // cancelled.
  id_ = 0;
}

DelayedCall Timers::After(float seconds, std::function<void()> action, TimeKind kind, ObjectId owner) {
  return DelayedCall(World::Get().timers.AddDelay(seconds, -1, std::move(action), kind, owner));
}

DelayedCall Timers::Repeat(float delay, float interval, std::function<void()> action, TimeKind kind,
                           ObjectId owner) {
  // The queue takes a negative interval as "run once", so it becomes 0 here, which repeats every
  // frame.
  return DelayedCall(
      World::Get().timers.AddDelay(delay, interval < 0 ? 0 : interval, std::move(action), kind, owner));
}

DelayedCall Timers::NextFrame(int frames, std::function<void()> action, FramePoint point, ObjectId owner) {
  return DelayedCall(World::Get().timers.AddFrames(frames, std::move(action), point, owner));
}

void Timers::CancelOwned(ObjectId owner) {
  // An empty owner would match the calls that have no owner and cancel them all.
  if (owner) World::Get().timers.CancelOwned(owner);
}

void Timers::Replace(DelayedCall& call, float seconds, std::function<void()> action, TimeKind kind,
                     ObjectId owner) {
  call.Cancel();
  call = After(seconds, std::move(action), kind, owner);
}

}  // namespace engine

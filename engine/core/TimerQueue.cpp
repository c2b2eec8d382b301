/*
 * Keeps delayed calls in one list and runs those that are due when the frame reaches their point.
 * A call waits either for a clock time (AddDelay) or for a count of frames or passes (AddFrames),
 * and Due decides between the two. Cancelling and finishing just mark an entry, because RunPass
 * walks the list by index; Sweep removes marked entries and those of dead owners between passes.
 */
#include "engine/core/TimerQueue.h"

#include <algorithm>
#include <exception>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

std::uint64_t TimerQueue::AddDelay(double seconds, double interval, std::function<void()> action,
                                   TimeKind kind, ObjectId owner, std::string name) {
  const Clock& clock = World::Get().clock;
  Entry e;
  e.id = nextId_++;
  e.action = std::move(action);
  e.owner = owner;
  e.name = std::move(name);
  e.kind = kind;
  // A negative delay counts as 0. The due time is fixed on the chosen clock now, so a later change
  // of time scale alters how fast a scaled call gets there, not its due value.
  e.due = (kind == TimeKind::Scaled ? clock.time : clock.unscaledTime) + std::max(0.0, seconds);
  e.interval = interval;
  e.setFrame = clock.frameCount;
  entries_.push_back(std::move(e));
  return entries_.back().id;
}

std::uint64_t TimerQueue::AddFrames(int frames, std::function<void()> action, FramePoint point,
                                    ObjectId owner) {
  Entry e;
  e.id = nextId_++;
  e.action = std::move(action);
  e.owner = owner;
  e.point = point;
  e.byFrames = true;
  // At least 1, so the call waits for a coming frame or pass. RunPass raises its counter before
  // checking: with endPasses_ at 7, one frame gives target 8, which the next end-of-frame pass
  // reaches. Set from inside that pass, the target is 9.
  const std::int64_t n = std::max(1, frames);
  switch (point) {
    case FramePoint::EndOfFrame: e.target = endPasses_ + n; break;
    case FramePoint::FixedStep: e.target = fixedPasses_ + n; break;
    default: e.target = World::Get().clock.frameCount + n; break;
  }
  entries_.push_back(std::move(e));
  return entries_.back().id;
}

void TimerQueue::Cancel(std::uint64_t id) {
  for (auto& e : entries_) {
    if (e.id == id) e.cancelled = true;
  }
}

void TimerQueue::CancelOwned(ObjectId owner) {
  for (auto& e : entries_) {
    if (e.owner == owner) e.cancelled = true;
  }
}

void TimerQueue::CancelNamed(ObjectId owner, std::string_view name) {
  for (auto& e : entries_) {
    // Unnamed calls never match here; an empty `name` stands for all the named calls of the owner.
    if (e.owner == owner && !e.name.empty() && (name.empty() || e.name == name)) e.cancelled = true;
  }
}

bool TimerQueue::IsActive(std::uint64_t id) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    // A call whose owner has died counts as inactive even before Sweep removes it.
    return e.id == id && !e.cancelled && (!e.owner || IsAlive(e.owner));
  });
}

bool TimerQueue::HasNamed(ObjectId owner, std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.owner == owner && !e.cancelled && !e.name.empty() && (name.empty() || e.name == name);
  });
}

bool TimerQueue::Due(const Entry& e, FramePoint point) const {
  if (e.point != point) return false;
  const Clock& clock = World::Get().clock;
  if (e.byFrames) {
    switch (point) {
      case FramePoint::EndOfFrame: return endPasses_ >= e.target;
      case FramePoint::FixedStep: return fixedPasses_ >= e.target;
      default: return clock.frameCount >= e.target;
    }
  }
  // Keeps a delay of 0 out of the frame that set it, and a repeating call to one run per frame.
  if (e.setFrame >= clock.frameCount) return false;
  // The tolerance keeps a delay that is an exact sum of frame deltas from
  // slipping a frame to rounding.
  return (e.kind == TimeKind::Scaled ? clock.time : clock.unscaledTime) >= e.due - 1e-6;
}

void TimerQueue::RunPass(FramePoint point) {
  if (point == FramePoint::EndOfFrame) ++endPasses_;
  if (point == FramePoint::FixedStep) ++fixedPasses_;
  ++depth_;
  // Calls added while the pass runs are checked from the next pass on.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = entries_[i];
    if (e.cancelled || !Due(e, point)) continue;
    if (e.owner && !IsAlive(e.owner)) {
      e.cancelled = true;
      continue;
    }
    std::function<void()> action;
    if (e.interval >= 0) {
      action = e.action;
      // Counted from the previous due time, not from now, so repeats do not drift. If a call due
      // at 1.0 with interval 0.1 is reached at 1.35, it runs once, is due at 1.1 and catches up
      // one run per frame.
      e.due += e.interval;
      e.setFrame = World::Get().clock.frameCount;
    } else {
      action = std::move(e.action);
      // Marked before the action runs, so inside its own action a one-shot call already reads as
      // inactive.
      e.cancelled = true;
    }
    // `e` may move while the action runs (it may add calls).
    try {
      action();
    } catch (const std::exception& ex) {
      Log::Exception(fmt::format("delayed call failed: {}", ex.what()));
    } catch (...) {
      Log::Exception("delayed call failed: unknown exception");
    }
  }
  --depth_;
}

void TimerQueue::Sweep() {
  // Erasing during a pass would shift the entries under RunPass's index.
  if (depth_ > 0) return;
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled || (e.owner && !IsAlive(e.owner)); });
}

void TimerQueue::Clear() {
  entries_.clear();
  // nextId_ is not reset, so a handle kept from before the clear cannot match a newer call.
  endPasses_ = 0;
  fixedPasses_ = 0;
}

}  // namespace engine

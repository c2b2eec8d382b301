/*
 * Runs started coroutines and resumes them as their waits end. Start runs a routine up to its
 * first wait; while a frame suspends, SetWait or PushChild writes into its Routine, and the three
 * passes later pick the routines that are due. Stopping only marks a routine, since its code may
 * be executing at that moment, and Sweep frees what is left once no pass is running.
 */
#include "engine/core/CoroutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Serial of end-of-frame and fixed-step passes: a wait set during a pass is
// for the next one.
std::uint64_t endPasses = 0;
std::uint64_t fixedPasses = 0;

}  // namespace

CoroutineScheduler::~CoroutineScheduler() { Clear(); }

std::uint64_t CoroutineScheduler::Start(ObjectId owner, Coroutine routine) {
  auto r = std::make_unique<Routine>();
  r->id = nextId_++;
  r->owner = owner;
  Coroutine::HandleType h = routine.Release();
  // SetWait and PushChild reach the Routine through this link, so it must be set before Run.
  h.promise().routine = r.get();
  r->stack.push_back(h);
  // Stays valid if the coroutine starts others and routines_ reallocates, because the vector holds
  // pointers.
  Routine& ref = *r;
  routines_.push_back(std::move(r));
  ++perOwner_[owner];
  ++passDepth_;
  Run(ref);
  --passDepth_;
  return ref.id;
}

void CoroutineScheduler::SetWait(Coroutine::HandleType h, WaitKind kind, double until,
                                 std::function<bool()> predicate) {
  Routine* r = h.promise().routine;
  if (r == nullptr) return;
  const Clock& clock = World::Get().clock;
  r->wait = kind;
  r->until = until;
  r->predicate = std::move(predicate);
  // Ready compares this with the current frame: a wait set in frame 10 can end in frame 11 at the
  // earliest, even for zero seconds.
  r->setFrame = clock.frameCount;
  r->setPass = kind == WaitKind::EndOfFrame ? endPasses : fixedPasses;
}

void CoroutineScheduler::PushChild(Coroutine::HandleType parent, Coroutine::HandleType child) {
  Routine* r = parent.promise().routine;
  // The child shares the parent's Routine, so its own waits are recorded there and hold up the
  // whole nest.
  child.promise().routine = r;
  r->stack.push_back(child);
  r->wait = WaitKind::None;
}

// Resumes the innermost frame; a nested coroutine that was just awaited runs
// at once, and each finished frame hands control back to the one awaiting it.
void CoroutineScheduler::Run(Routine& r) {
  bool resume = true;
  while (!r.stack.empty() && !r.stopped) {
    Coroutine::HandleType top = r.stack.back();
    if (resume) {
      r.wait = WaitKind::None;
      const std::size_t depth = r.stack.size();
      top.resume();
      if (r.stopped) return;
      // For example, depth 1 grew to 2: the loop runs the child, pops it when done, then resumes
      // the parent.
      if (r.stack.size() > depth) continue;  // a child was pushed: run it now
    }
    top = r.stack.back();
    if (!top.done()) return;
    // Copied out first, because the promise is destroyed with its frame.
    std::exception_ptr error = top.promise().exception;
    top.destroy();
    r.stack.pop_back();
    if (error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        Log::Exception(fmt::format("coroutine failed: {}", e.what()));
      } catch (...) {
        Log::Exception("coroutine failed: unknown exception");
      }
      // An error ends the whole routine and is not thrown into the awaiting coroutine; the outer
      // frames wait for Sweep.
      Finish(r);
      return;
    }
    resume = true;
  }
}

void CoroutineScheduler::Finish(Routine& r) {
  r.stopped = true;
  r.predicate = nullptr;
}

void CoroutineScheduler::Stop(std::uint64_t id) {
  for (auto& r : routines_) {
    if (r->id == id) Finish(*r);
  }
}

void CoroutineScheduler::StopOwned(ObjectId owner) {
  if (!perOwner_.contains(owner)) return;
  for (auto& r : routines_) {
    if (r->owner == owner && !r->stopped) Finish(*r);
  }
}

bool CoroutineScheduler::Ready(Routine& r, std::int64_t frame) {
  if (r.setFrame >= frame) return false;
  try {
    switch (r.wait) {
      case WaitKind::None:
      case WaitKind::NextFrame: return true;
      // The tolerance absorbs rounding in the summed clock: a deadline of 0.5 is met at 0.4999999.
      case WaitKind::Seconds: return World::Get().clock.time >= r.until - 1e-6;
      case WaitKind::Realtime: return World::Get().clock.realtime >= r.until - 1e-6;
      case WaitKind::Until: return !r.predicate || r.predicate();
      case WaitKind::While: return !r.predicate || !r.predicate();
      default: return false;
    }
  } catch (const std::exception& e) {
    Log::Exception(fmt::format("coroutine wait condition failed: {}", e.what()));
    Finish(r);
    return false;
  }
}

void CoroutineScheduler::ResumeFramePass() {
  const std::int64_t frame = World::Get().clock.frameCount;
  ++passDepth_;
  // Routines started during the pass are appended past this count and left out. Indexing is needed
  // because the append may reallocate the vector.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Routine& r = *routines_[i];
    if (r.stopped || r.stack.empty()) continue;
    if (!IsAlive(r.owner)) {
      Finish(r);
      continue;
    }
    if (r.wait == WaitKind::EndOfFrame || r.wait == WaitKind::FixedUpdate) continue;
    if (Ready(r, frame)) Run(r);
  }
  --passDepth_;
}

void CoroutineScheduler::ResumeEndOfFramePass() {
  // Raised before resuming: if this is pass 5, waits set earlier carry 4 and run, while those set
  // during the pass carry 5 and are held for pass 6.
  const std::uint64_t pass = ++endPasses;
  ++passDepth_;
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Routine& r = *routines_[i];
    if (r.stopped || r.wait != WaitKind::EndOfFrame || r.setPass >= pass) continue;
    if (!IsAlive(r.owner)) {
      Finish(r);
      continue;
    }
    Run(r);
  }
  --passDepth_;
}

void CoroutineScheduler::ResumeFixedPass() {
  // Counted by step and not by frame, so a routine can wait and resume several times in a frame
  // with several fixed steps.
  const std::uint64_t pass = ++fixedPasses;
  ++passDepth_;
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Routine& r = *routines_[i];
    if (r.stopped || r.wait != WaitKind::FixedUpdate || r.setPass >= pass) continue;
    if (!IsAlive(r.owner)) {
      Finish(r);
      continue;
    }
    Run(r);
  }
  --passDepth_;
}

void CoroutineScheduler::Sweep() {
  if (passDepth_ > 0) return;
  std::erase_if(routines_, [this](const std::unique_ptr<Routine>& r) {
    const bool over = r->stopped || r->stack.empty();
    if (over) {
      // A stopped routine still has its suspended frames here; one that ran to its end has an
      // empty stack.
      for (auto h : r->stack) h.destroy();
      r->stack.clear();
      if (auto it = perOwner_.find(r->owner); it != perOwner_.end() && --it->second <= 0) perOwner_.erase(it);
    }
    return over;
  });
}

// Destroys frames at once without looking at passDepth_, so no coroutine may be executing when it
// is called.
void CoroutineScheduler::Clear() {
  for (auto& r : routines_) {
    for (auto h : r->stack) h.destroy();
    r->stack.clear();
  }
  routines_.clear();
  perOwner_.clear();
}

std::size_t CoroutineScheduler::RunningCount() const {
  return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [](const auto& r) {
    // Leaves out routines whose owner has died but which no pass has marked yet.
    return !r->stopped && !r->stack.empty() && IsAlive(r->owner);
  }));
}

}  // namespace engine

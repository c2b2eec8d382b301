/*
 * Implements the suspending half of the awaitables: each one records its wait, or its child, in
 * the running routine and returns control to the scheduler, which resumes it later.
 */
#include "engine/core/Coroutine.h"

#include "engine/core/CoroutineScheduler.h"
#include "engine/core/World.h"

namespace engine {

// Held in the promise until the scheduler finds the coroutine done and logs it.
void Coroutine::promise_type::unhandled_exception() { exception = std::current_exception(); }

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = nullptr;
  }
  return *this;
}

Coroutine::~Coroutine() {
  if (handle_) handle_.destroy();
}

// Release empties this object, so the temporary in the co_await expression does not destroy the
// child's frame when it goes away.
void Coroutine::await_suspend(HandleType awaiting) { CoroutineScheduler::PushChild(awaiting, Release()); }

void WaitForSeconds::await_suspend(Coroutine::HandleType h) const {
  // Stored as a deadline: 0.5 s awaited at time 10 ends at 10.5, in scaled time.
  CoroutineScheduler::SetWait(h, WaitKind::Seconds, World::Get().clock.time + seconds);
}

void WaitForSecondsRealtime::await_suspend(Coroutine::HandleType h) const {
  CoroutineScheduler::SetWait(h, WaitKind::Realtime, World::Get().clock.realtime + seconds);
}

void WaitForEndOfFrame::await_suspend(Coroutine::HandleType h) const {
  CoroutineScheduler::SetWait(h, WaitKind::EndOfFrame);
}

void NextFrame::await_suspend(Coroutine::HandleType h) const {
  CoroutineScheduler::SetWait(h, WaitKind::NextFrame);
}

void WaitForFixedUpdate::await_suspend(Coroutine::HandleType h) const {
  CoroutineScheduler::SetWait(h, WaitKind::FixedUpdate);
}

void WaitUntil::await_suspend(Coroutine::HandleType h) {
  CoroutineScheduler::SetWait(h, WaitKind::Until, 0, std::move(predicate));
}

void WaitWhile::await_suspend(Coroutine::HandleType h) {
  CoroutineScheduler::SetWait(h, WaitKind::While, 0, std::move(predicate));
}

}  // namespace engine

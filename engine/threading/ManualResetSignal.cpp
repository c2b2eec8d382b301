/*
 * Keeps a flag under a mutex and wakes all waiters when it is set; passing a wait leaves it set.
 */
#include "engine/threading/ManualResetSignal.h"

namespace engine {

void ManualResetSignal::Set() {
  {
    std::lock_guard lock(mutex_);
    set_ = true;
  }
  changed_.notify_all();
}

void ManualResetSignal::Reset() {
  std::lock_guard lock(mutex_);
  set_ = false;
}

bool ManualResetSignal::IsSet() const {
  std::lock_guard lock(mutex_);
  return set_;
}

void ManualResetSignal::Wait() const {
  std::unique_lock lock(mutex_);
  // A Reset that comes before a woken waiter regains the lock sends it back to waiting.
  changed_.wait(lock, [this] { return set_; });
}

bool ManualResetSignal::WaitFor(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [this] { return set_; });
}

}  // namespace engine

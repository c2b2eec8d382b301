/*
 * Counts free units under one mutex and lets threads wait for them on a condition variable. The
 * count stays between 0 and the maximum, as it is lowered only when positive and raised only by
 * what fits.
 */
#include "engine/threading/CountingSemaphore.h"

#include <algorithm>

namespace engine {

CountingSemaphore::CountingSemaphore(std::int64_t initial, std::int64_t maximum)
    : count_(std::clamp<std::int64_t>(initial, 0, std::max<std::int64_t>(maximum, 0))),
      maximum_(std::max<std::int64_t>(maximum, 0)) {}

void CountingSemaphore::Acquire() {
  std::unique_lock lock(mutex_);
  available_.wait(lock, [this] { return count_ > 0; });
  --count_;
}

bool CountingSemaphore::TryAcquire() {
  std::lock_guard lock(mutex_);
  if (count_ == 0) return false;
  --count_;
  return true;
}

bool CountingSemaphore::TryAcquireFor(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  if (!available_.wait_for(lock, timeout, [this] { return count_ > 0; })) return false;
  --count_;
  return true;
}

bool CountingSemaphore::Release(std::int64_t units) {
  if (units <= 0) return units == 0;
  bool fits = true;
  {
    std::lock_guard lock(mutex_);
    // Compared by subtraction, since count_ + units could overflow under the default maximum. With
    // a count of 3 and a maximum of 5, releasing 4 adds 2 and answers false.
    if (units > maximum_ - count_) {
      units = maximum_ - count_;
      fits = false;
    }
    count_ += units;
  }
  if (units == 1) {
    available_.notify_one();
  } else if (units > 1) {
    available_.notify_all();
  }
  return fits;
}

std::int64_t CountingSemaphore::Count() const {
  std::lock_guard lock(mutex_);
  return count_;
}

}  // namespace engine

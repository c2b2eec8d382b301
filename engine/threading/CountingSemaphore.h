#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace engine {

// A counting semaphore whose waits can time out, for the network layers that
// limit parallel work or wait for a slot with a deadline. Any thread.
class CountingSemaphore {
 public:
  explicit CountingSemaphore(std::int64_t initial = 0, std::int64_t maximum = INT64_MAX);

  CountingSemaphore(const CountingSemaphore&) = delete;
  CountingSemaphore& operator=(const CountingSemaphore&) = delete;

  void Acquire();
  bool TryAcquire();
  // Returns false when no unit became free within the timeout.
  bool TryAcquireFor(std::chrono::milliseconds timeout);
  // Adds units and wakes waiters. Units above the maximum are dropped and
  // the call answers false, so an unbalanced release is visible to the caller.
  bool Release(std::int64_t units = 1);
  std::int64_t Count() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable available_;
  std::int64_t count_;
  std::int64_t maximum_;
};

}  // namespace engine

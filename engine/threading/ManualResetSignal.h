#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace engine {

// A signal that stays set until it is reset: every waiter passes while it is
// set. Any thread.
class ManualResetSignal {
 public:
  explicit ManualResetSignal(bool initiallySet = false) : set_(initiallySet) {}

  ManualResetSignal(const ManualResetSignal&) = delete;
  ManualResetSignal& operator=(const ManualResetSignal&) = delete;

  void Set();
  void Reset();
  bool IsSet() const;
  void Wait() const;
  // Returns whether the signal was set within the timeout.
  bool WaitFor(std::chrono::milliseconds timeout) const;

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool set_;
};

}  // namespace engine

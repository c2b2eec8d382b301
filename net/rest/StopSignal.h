#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Network {

// A one-way stop flag that a wait can be cut short by. The request layer
// raises it when it is destroyed, so requests in a retry wait or a slow
// transfer end at once instead of holding up the end of the process.
class StopSignal {
 public:
  void Stop() {
    {
      std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    changed_.notify_all();
  }
  bool Stopped() const {
    std::lock_guard lock(mutex_);
    return stopped_;
  }
  // Waits for the time given or until stopped; true when stopped.
  bool WaitFor(std::chrono::milliseconds wait) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, wait, [this] { return stopped_; });
  }

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool stopped_ = false;
};

}  // namespace Network

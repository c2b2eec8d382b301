#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Network {

// The threads on which requests run. A request holds its thread through its
// attempts and retry waits, so the runner grows by one thread whenever no
// thread is idle instead of queueing behind busy ones; idle threads are kept
// for the next requests. A thread that has just finished a task polls for
// the next one for a short while (one thread at a time) before it sleeps: a
// request given right after the callback of the one before, as a screen's
// next page is, then starts at once instead of waiting for a sleeping thread
// to be woken, and Run only wakes a thread when no polling one is left to
// take the task. The destructor refuses new work, lets every task already
// given finish and joins every thread; it must not run on one of the
// runner's own threads.
class RequestRunner {
 public:
  // Starts one thread running the body; throws std::system_error when it cannot.
  using Spawner = std::function<std::thread(std::function<void()> body)>;

  // How long a thread that finished a task polls for the next one, and how
  // many threads may poll at once; the others sleep at once.
  static constexpr std::chrono::microseconds PollFor{50};
  static constexpr std::size_t MaxPollers = 1;

  // Without a spawner, threads are started with std::thread.
  explicit RequestRunner(Spawner spawn = nullptr);
  ~RequestRunner();
  RequestRunner(const RequestRunner&) = delete;
  RequestRunner& operator=(const RequestRunner&) = delete;

  // Queues the task; false when it is refused, because the runner is shutting
  // down or no thread could be started for it. A refused task never runs, so
  // the caller ends its work itself.
  [[nodiscard]] bool Run(std::function<void()> task);
  std::size_t ThreadCount() const;
  // Tasks given and not finished yet: queued for a thread or running.
  std::size_t Unfinished() const { return unfinished_.load(std::memory_order_acquire); }

 private:
  void Work();
  // Polls for a queued task without the lock, for at most PollFor; true when one was seen.
  bool PollForTask() const;

  Spawner spawn_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
  std::vector<std::thread> threads_;
  std::size_t idle_ = 0;
  // Idle threads polling rather than sleeping (counted in idle_ too).
  std::size_t polling_ = 0;
  // tasks_.size() and stopping_, readable without the lock by polling threads.
  std::atomic<std::size_t> queued_{0};
  std::atomic<bool> stopped_{false};
  std::atomic<std::size_t> unfinished_{0};
  bool stopping_ = false;
};

}  // namespace Network

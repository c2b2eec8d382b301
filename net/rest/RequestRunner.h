#pragma once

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
// for the next requests. The destructor refuses new work, lets every task
// already given finish and joins every thread; it must not run on one of the
// runner's own threads.
class RequestRunner {
 public:
  // Starts one thread running the body; throws std::system_error when it cannot.
  using Spawner = std::function<std::thread(std::function<void()> body)>;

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

 private:
  void Work();

  Spawner spawn_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
  std::vector<std::thread> threads_;
  std::size_t idle_ = 0;
  bool stopping_ = false;
};

}  // namespace Network

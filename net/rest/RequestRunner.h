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
// for the next requests. The destructor lets every given task finish.
class RequestRunner {
 public:
  RequestRunner() = default;
  ~RequestRunner();
  RequestRunner(const RequestRunner&) = delete;
  RequestRunner& operator=(const RequestRunner&) = delete;

  void Run(std::function<void()> task);
  std::size_t ThreadCount() const;

 private:
  void Work();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
  std::vector<std::thread> threads_;
  std::size_t idle_ = 0;
  bool stopping_ = false;
};

}  // namespace Network

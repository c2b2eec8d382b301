#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "net/rest/BaseWebRequests.h"

namespace rest_test {

// Stands in for the main-thread queue: the pipeline posts into it from its
// request threads and the test drains it on its own thread, as the frame loop would.
class TestMainQueue {
 public:
  TestMainQueue() {
    Network::BaseWebRequests::SetMainThreadPoster(
        [this](std::function<void()> action) { Post(std::move(action)); });
  }
  ~TestMainQueue() { Network::BaseWebRequests::SetMainThreadPoster(nullptr); }

  // Notifies under the lock: a test that saw the action may end and destroy
  // the queue at once, so the posting thread must be done with it by then.
  void Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
    posted_.notify_all();
  }
  // Waits until this many actions are waiting to be drained; true when they are.
  bool WaitForPosted(std::size_t count, std::chrono::milliseconds wait = std::chrono::seconds(20)) {
    std::unique_lock lock(mutex_);
    return posted_.wait_for(lock, wait, [&] { return actions_.size() >= count; });
  }
  std::size_t Posted() {
    std::lock_guard lock(mutex_);
    return actions_.size();
  }
  void Drain() {
    std::vector<std::function<void()>> batch;
    {
      std::lock_guard lock(mutex_);
      batch.swap(actions_);
    }
    for (auto& action : batch) action();
  }

 private:
  std::mutex mutex_;
  std::condition_variable posted_;
  std::vector<std::function<void()>> actions_;
};

// Collects what the log receives; Entries() hands over what arrived so far.
class LogCapture {
 public:
  LogCapture() {
    engine::Log::ResetForTests();
    id_ = engine::Log::AddListener([this](const engine::LogMessage& message) {
      entries_.push_back(message.text);
      types_.push_back(message.type);
    });
  }
  ~LogCapture() { engine::Log::RemoveListener(id_); }
  const std::vector<std::string>& Entries() {
    engine::Log::DeliverPending();
    return entries_;
  }
  std::string All() {
    std::string out;
    for (const auto& entry : Entries()) out += entry + "\n";
    return out;
  }
  std::size_t Count(engine::LogType type) {
    engine::Log::DeliverPending();
    std::size_t count = 0;
    for (auto t : types_) count += t == type ? 1 : 0;
    return count;
  }

 private:
  engine::Log::ListenerId id_ = 0;
  std::vector<std::string> entries_;
  std::vector<engine::LogType> types_;
};

// Records the retry waits and returns at once.
struct RecordingSleeper {
  std::shared_ptr<std::vector<std::chrono::milliseconds>> waits =
      std::make_shared<std::vector<std::chrono::milliseconds>>();
  Network::RetryPolicy::Sleeper Sleeper() const {
    auto target = waits;
    return [target](std::chrono::milliseconds wait) { target->push_back(wait); };
  }
};

class TestRequests : public Network::BaseWebRequests {
 public:
  TestRequests(std::string baseDomain, Network::RetryPolicy::Sleeper sleeper, int timeoutMs = 5000)
      : BaseWebRequests(std::move(baseDomain),
                        Network::RetryPolicy(Network::RetryPolicy::DefaultWaits(), std::move(sleeper))),
        timeoutMs_(timeoutMs) {}
  int GetTimeout() const override { return timeoutMs_; }

 private:
  int timeoutMs_;
};

}  // namespace rest_test

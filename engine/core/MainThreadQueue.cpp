#include "engine/core/MainThreadQueue.h"

#include <deque>
#include <exception>
#include <iterator>
#include <mutex>

#include "engine/log/Log.h"

namespace engine {
namespace {

struct Queue {
  std::mutex mutex;
  std::deque<std::function<void()>> actions;
};

Queue& GetQueue() {
  static Queue queue;
  return queue;
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> action) {
  if (!action) return;
  Queue& q = GetQueue();
  std::lock_guard lock(q.mutex);
  q.actions.push_back(std::move(action));
}

std::size_t MainThreadQueue::Drain() {
  Queue& q = GetQueue();
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(q.mutex);
    batch.swap(q.actions);
  }
  std::size_t ran = 0;
  bool failed = false;
  while (!batch.empty() && !failed) {
    std::function<void()> action = std::move(batch.front());
    batch.pop_front();
    ++ran;
    try {
      action();
    } catch (const std::exception& e) {
      Log::Exception(fmt::format("main-thread action failed: {}", e.what()));
      failed = true;
    } catch (...) {
      Log::Exception("main-thread action failed: unknown exception");
      failed = true;
    }
  }
  if (!batch.empty()) {
    // The actions behind a failed one go back in front of those posted since.
    std::lock_guard lock(q.mutex);
    q.actions.insert(q.actions.begin(), std::make_move_iterator(batch.begin()),
                     std::make_move_iterator(batch.end()));
  }
  return ran;
}

std::size_t MainThreadQueue::PendingCount() {
  Queue& q = GetQueue();
  std::lock_guard lock(q.mutex);
  return q.actions.size();
}

void MainThreadQueue::Clear() {
  Queue& q = GetQueue();
  std::lock_guard lock(q.mutex);
  q.actions.clear();
}

}  // namespace engine

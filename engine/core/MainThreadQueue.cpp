#include "engine/core/MainThreadQueue.h"

#include <atomic>
#include <deque>
#include <exception>
#include <mutex>

#include "engine/log/Log.h"

namespace engine {
namespace {

struct Queue {
  std::mutex mutex;
  std::deque<std::function<void()>> actions;
  // The size of `actions`, stored under the lock whenever it changes, so that
  // a drain of an empty queue (most frames) reads it without taking the lock
  // the posting threads need.
  std::atomic<std::size_t> size{0};
};

// Never destroyed: worker threads still running while the process exits
// (a hub connection closing from a static list) may post until they are joined.
Queue& GetQueue() {
  static Queue* queue = new Queue;
  return *queue;
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> action) {
  if (!action) return;
  Queue& q = GetQueue();
  std::lock_guard lock(q.mutex);
  q.actions.push_back(std::move(action));
  q.size.store(q.actions.size(), std::memory_order_release);
}

std::size_t MainThreadQueue::Drain() {
  Queue& q = GetQueue();
  std::size_t ran = 0;
  // Only what was queued when the drain began: a worker (or an action) that
  // keeps posting cannot hold one frame's drain. Actions are taken one at a
  // time, so an action that throws leaves those behind it queued.
  // An action posted while this is read waits for the next drain, as one
  // posted just after the drain began would.
  std::size_t left = q.size.load(std::memory_order_acquire);
  for (; left > 0; --left) {
    std::function<void()> action;
    {
      std::lock_guard lock(q.mutex);
      if (q.actions.empty()) break;
      action = std::move(q.actions.front());
      q.actions.pop_front();
      q.size.store(q.actions.size(), std::memory_order_release);
    }
    ++ran;
    try {
      action();
    } catch (const std::exception& e) {
      Log::Exception(fmt::format("main-thread action failed: {}", e.what()));
      break;
    } catch (...) {
      Log::Exception("main-thread action failed: unknown exception");
      break;
    }
  }
  return ran;
}

std::size_t MainThreadQueue::PendingCount() { return GetQueue().size.load(std::memory_order_acquire); }

void MainThreadQueue::Clear() {
  Queue& q = GetQueue();
  // The actions are destroyed after the lock is released: one may hold the
  // last reference to an object whose destructor joins a worker that is
  // waiting to post here.
  std::deque<std::function<void()>> dropped;
  {
    std::lock_guard lock(q.mutex);
    dropped.swap(q.actions);
    q.size.store(0, std::memory_order_release);
  }
}

}  // namespace engine

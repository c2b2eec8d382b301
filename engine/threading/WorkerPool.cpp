/*
 * Runs submitted tasks on a fixed set of threads that take them from one queue. Submit queues the
 * work with a state block that the returned handle shares; a worker takes it in Run, and Finish
 * stores the outcome and wakes those waiting on the handle. The queue and the thread list are
 * guarded by the core's mutex, while each task's status and error have a mutex of their own.
 */
#include "engine/threading/WorkerPool.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"

namespace engine {
namespace {

// The pool the current thread works for, if any. Thread ids would not do:
// once a worker is joined its id may be given to a new thread.
thread_local const void* tWorkerOf = nullptr;

}  // namespace

// Only raises the flag: a queued task stays Pending until a worker takes it or Shutdown drops it,
// and Wait lasts until then.
void TaskHandle::Cancel() const {
  if (state_) state_->cancel.Cancel();
}

TaskStatus TaskHandle::Status() const {
  // An empty handle reads as cancelled, so IsDone is true for it, and the waits return at once to
  // match.
  if (!state_) return TaskStatus::Cancelled;
  std::lock_guard lock(state_->mutex);
  return state_->status;
}

bool TaskHandle::IsDone() const {
  TaskStatus status = Status();
  return status != TaskStatus::Pending && status != TaskStatus::Running;
}

void TaskHandle::Wait() const {
  if (!state_) return;
  std::unique_lock lock(state_->mutex);
  state_->done.wait(lock, [this] {
    return state_->status != TaskStatus::Pending && state_->status != TaskStatus::Running;
  });
}

bool TaskHandle::WaitFor(std::chrono::milliseconds timeout) const {
  if (!state_) return true;
  std::unique_lock lock(state_->mutex);
  return state_->done.wait_for(lock, timeout, [this] {
    return state_->status != TaskStatus::Pending && state_->status != TaskStatus::Running;
  });
}

std::string TaskHandle::Error() const {
  if (!state_) return {};
  std::lock_guard lock(state_->mutex);
  return state_->error;
}

WorkerPool::WorkerPool(std::size_t threads) : core_(std::make_shared<Core>()) {
  threads = std::max<std::size_t>(threads, 1);
  // Held while the threads start, so a worker's first look at the queue waits until the thread
  // list is complete.
  std::lock_guard lock(core_->mutex);
  core_->threads.reserve(threads);
  for (std::size_t i = 0; i < threads; ++i) core_->threads.emplace_back([core = core_] { Run(core); });
}

WorkerPool::~WorkerPool() { Shutdown(); }

std::size_t WorkerPool::DefaultThreadCount() {
  unsigned cores = std::thread::hardware_concurrency();
  // An unknown core count, reported as 0, gives 2 threads; 1 core also gives 2, and 16 cores give
  // 8.
  return std::clamp<std::size_t>(cores == 0 ? 2 : cores, 2, 8);
}

WorkerPool& WorkerPool::Shared() {
  static WorkerPool pool;
  return pool;
}

TaskHandle WorkerPool::Submit(Work work) {
  auto state = std::make_shared<TaskHandle::State>();
  {
    std::lock_guard lock(core_->mutex);
    if (!core_->stopping) {
      core_->queue.push_back(Item{state, std::move(work)});
      core_->wake.notify_one();
      return TaskHandle(state);
    }
  }
  // The pool is stopping, so the handle comes back already finished and a Wait on it returns at
  // once.
  state->cancel.Cancel();
  Finish(*state, TaskStatus::Cancelled);
  return TaskHandle(state);
}

std::size_t WorkerPool::ThreadCount() const {
  std::lock_guard lock(core_->mutex);
  return core_->threads.size();
}

std::size_t WorkerPool::PendingCount() const {
  std::lock_guard lock(core_->mutex);
  return core_->queue.size();
}

void WorkerPool::Shutdown() {
  // The shutdown works on its own reference: a task may destroy the pool object meanwhile.
  const std::shared_ptr<Core> core = core_;
  const std::thread::id self = std::this_thread::get_id();
  std::deque<Item> dropped;
  std::vector<std::thread> threads;
  bool joiner = false;
  {
    std::unique_lock lock(core->mutex);
    core->stopping = true;
    // Taken out under the lock but finished after its release, so no task's mutex is locked while
    // the core's is held.
    dropped.swap(core->queue);
    if (!core->joining && !core->threads.empty()) {
      joiner = true;
      core->joining = true;
      threads.swap(core->threads);
    } else if (core->joining && tWorkerOf != core.get()) {
      // Another caller is joining the workers: wait until it is done. A
      // worker does not wait, as the joiner may be waiting for it.
      core->joined.wait(lock, [&core] { return !core->joining; });
    }
  }
  core->wake.notify_all();
  for (Item& item : dropped) {
    item.state->cancel.Cancel();
    Finish(*item.state, TaskStatus::Cancelled);
  }
  if (!joiner) return;
  for (std::thread& thread : threads) {
    // A worker cannot wait for itself: it ends when its task returns.
    if (thread.get_id() == self) {
      thread.detach();
    } else {
      thread.join();
    }
  }
  std::lock_guard lock(core->mutex);
  core->joining = false;
  core->joined.notify_all();
}

void WorkerPool::Finish(TaskHandle::State& state, TaskStatus status, std::string error) {
  {
    std::lock_guard lock(state.mutex);
    state.status = status;
    state.error = std::move(error);
  }
  state.done.notify_all();
}

void WorkerPool::Run(const std::shared_ptr<Core>& core) {
  tWorkerOf = core.get();
  for (;;) {
    Item item;
    {
      std::unique_lock lock(core->mutex);
      core->wake.wait(lock, [&core] { return core->stopping || !core->queue.empty(); });
      // An empty queue here means the pool is stopping, as the wait ends for no other reason.
      if (core->queue.empty()) return;
      item = std::move(core->queue.front());
      core->queue.pop_front();
    }
    TaskHandle::State& state = *item.state;
    if (state.cancel.IsCancellationRequested()) {
      Finish(state, TaskStatus::Cancelled);
      continue;
    }
    {
      std::lock_guard lock(state.mutex);
      state.status = TaskStatus::Running;
    }
    try {
      item.work(state.cancel.Token());
      // A task that returns normally after a cancel request reports Cancelled, even if it did all
      // its work; one that throws reports Faulted either way.
      Finish(state, state.cancel.IsCancellationRequested() ? TaskStatus::Cancelled : TaskStatus::Completed);
    } catch (const std::exception& e) {
      Log::Error("Worker task failed: {}", e.what());
      Finish(state, TaskStatus::Faulted, e.what());
    } catch (...) {
      Log::Error("Worker task failed with an unknown exception");
      Finish(state, TaskStatus::Faulted, "unknown exception");
    }
    // The work's captures are destroyed here, after waiters have been woken, so a finished status
    // does not mean they are gone.
    item.work = nullptr;
  }
}

}  // namespace engine

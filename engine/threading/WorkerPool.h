#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/threading/CancellationToken.h"

namespace engine {

enum class TaskStatus { Pending, Running, Completed, Cancelled, Faulted };

// The caller's view of one task given to a worker pool. Copies share the task.
class TaskHandle {
 public:
  TaskHandle() = default;

  // A task cancelled before it starts never runs; a running task sees the
  // request through its token and decides itself when to stop.
  void Cancel() const;
  TaskStatus Status() const;
  bool IsDone() const;
  void Wait() const;
  bool WaitFor(std::chrono::milliseconds timeout) const;
  // The exception text of a faulted task.
  std::string Error() const;
  explicit operator bool() const { return state_ != nullptr; }

 private:
  friend class WorkerPool;
  struct State {
    mutable std::mutex mutex;
    std::condition_variable done;
    TaskStatus status = TaskStatus::Pending;
    std::string error;
    CancellationSource cancel;
  };
  explicit TaskHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}

  std::shared_ptr<State> state_;
};

// A fixed set of worker threads running tasks in the order they were given.
// A task that throws is marked faulted and logged; the worker carries on.
class WorkerPool {
 public:
  using Work = std::function<void(const CancellationToken&)>;

  explicit WorkerPool(std::size_t threads = DefaultThreadCount());
  // Shuts the pool down (see Shutdown).
  ~WorkerPool();

  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // After Shutdown the task is cancelled at once and never runs.
  TaskHandle Submit(Work work);
  // Cancels the tasks that have not started and waits for the workers to
  // finish their running tasks. Safe to call more than once and from several
  // threads: one caller joins the workers, the others wait for it. A worker
  // that calls it (from a task) never waits for itself or for another caller:
  // it ends when its task returns.
  void Shutdown();
  // The workers not yet handed to a shutdown.
  std::size_t ThreadCount() const;
  std::size_t PendingCount() const;

  // The process-wide pool for downloads, requests and probes.
  static WorkerPool& Shared();
  static std::size_t DefaultThreadCount();

 private:
  struct Item {
    std::shared_ptr<TaskHandle::State> state;
    Work work;
  };
  // What the workers share with the pool. Each worker holds it too, so one
  // that outlives the pool object (it shut its own pool down) stays safe.
  struct Core {
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable joined;
    std::deque<Item> queue;
    bool stopping = false;
    bool joining = false;
    std::vector<std::thread> threads;
  };
  static void Run(const std::shared_ptr<Core>& core);
  static void Finish(TaskHandle::State& state, TaskStatus status, std::string error = {});

  std::shared_ptr<Core> core_;
};

}  // namespace engine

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
  // Cancels the tasks that have not started and joins the workers.
  ~WorkerPool();

  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // After Shutdown the task is cancelled at once and never runs.
  TaskHandle Submit(Work work);
  void Shutdown();
  std::size_t ThreadCount() const { return threads_.size(); }
  std::size_t PendingCount() const;

  // The process-wide pool for downloads, requests and probes.
  static WorkerPool& Shared();
  static std::size_t DefaultThreadCount();

 private:
  struct Item {
    std::shared_ptr<TaskHandle::State> state;
    Work work;
  };
  void Run();
  static void Finish(TaskHandle::State& state, TaskStatus status, std::string error = {});

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Item> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine

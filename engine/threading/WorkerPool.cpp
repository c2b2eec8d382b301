#include "engine/threading/WorkerPool.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"

namespace engine {

void TaskHandle::Cancel() const {
  if (state_) state_->cancel.Cancel();
}

TaskStatus TaskHandle::Status() const {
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

WorkerPool::WorkerPool(std::size_t threads) {
  threads = std::max<std::size_t>(threads, 1);
  threads_.reserve(threads);
  for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { Run(); });
}

WorkerPool::~WorkerPool() { Shutdown(); }

std::size_t WorkerPool::DefaultThreadCount() {
  unsigned cores = std::thread::hardware_concurrency();
  return std::clamp<std::size_t>(cores == 0 ? 2 : cores, 2, 8);
}

WorkerPool& WorkerPool::Shared() {
  static WorkerPool pool;
  return pool;
}

TaskHandle WorkerPool::Submit(Work work) {
  auto state = std::make_shared<TaskHandle::State>();
  {
    std::lock_guard lock(mutex_);
    if (!stopping_) {
      queue_.push_back(Item{state, std::move(work)});
      wake_.notify_one();
      return TaskHandle(state);
    }
  }
  state->cancel.Cancel();
  Finish(*state, TaskStatus::Cancelled);
  return TaskHandle(state);
}

std::size_t WorkerPool::PendingCount() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

void WorkerPool::Shutdown() {
  std::deque<Item> dropped;
  {
    std::lock_guard lock(mutex_);
    if (stopping_ && threads_.empty()) return;
    stopping_ = true;
    dropped.swap(queue_);
  }
  wake_.notify_all();
  for (Item& item : dropped) {
    item.state->cancel.Cancel();
    Finish(*item.state, TaskStatus::Cancelled);
  }
  for (std::thread& thread : threads_) {
    if (thread.joinable()) thread.join();
  }
  threads_.clear();
}

void WorkerPool::Finish(TaskHandle::State& state, TaskStatus status, std::string error) {
  {
    std::lock_guard lock(state.mutex);
    state.status = status;
    state.error = std::move(error);
  }
  state.done.notify_all();
}

void WorkerPool::Run() {
  for (;;) {
    Item item;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;
      item = std::move(queue_.front());
      queue_.pop_front();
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
      Finish(state, state.cancel.IsCancellationRequested() ? TaskStatus::Cancelled : TaskStatus::Completed);
    } catch (const std::exception& e) {
      Log::Error("Worker task failed: {}", e.what());
      Finish(state, TaskStatus::Faulted, e.what());
    } catch (...) {
      Log::Error("Worker task failed with an unknown exception");
      Finish(state, TaskStatus::Faulted, "unknown exception");
    }
    item.work = nullptr;
  }
}

}  // namespace engine

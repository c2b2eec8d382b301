#include "net/rest/RequestRunner.h"

#include <exception>

#include "engine/log/Log.h"

namespace Network {

RequestRunner::RequestRunner(Spawner spawn) : spawn_(std::move(spawn)) {
  if (!spawn_) spawn_ = [](std::function<void()> body) { return std::thread(std::move(body)); };
}

RequestRunner::~RequestRunner() {
  // Once stopping is set no thread is added, so the threads taken here are all there will be.
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    threads.swap(threads_);
  }
  wake_.notify_all();
  for (auto& thread : threads) thread.join();
}

bool RequestRunner::Run(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return false;
    tasks_.push_back(std::move(task));
    // Idle threads already waiting take queued tasks first; grow only when there are too few.
    if (idle_ < tasks_.size()) {
      try {
        threads_.reserve(threads_.size() + 1);
        threads_.push_back(spawn_([this] { Work(); }));
      } catch (const std::exception& error) {
        // No thread took the task while the lock was held: it is still the last one.
        tasks_.pop_back();
        engine::Log::Error("RequestRunner: no thread could be started for a request: {}", error.what());
        return false;
      }
    }
  }
  wake_.notify_one();
  return true;
}

std::size_t RequestRunner::ThreadCount() const {
  std::lock_guard lock(mutex_);
  return threads_.size();
}

void RequestRunner::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    ++idle_;
    wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
    --idle_;
    if (tasks_.empty()) return;
    auto task = std::move(tasks_.front());
    tasks_.pop_front();
    lock.unlock();
    try {
      task();
    } catch (const std::exception& error) {
      engine::Log::Error("RequestRunner: a request task failed: {}", error.what());
    } catch (...) {
      engine::Log::Error("RequestRunner: a request task failed");
    }
    lock.lock();
  }
}

}  // namespace Network

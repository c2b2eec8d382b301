#include "net/rest/RequestRunner.h"

#include <exception>

#include "engine/log/Log.h"

namespace Network {

RequestRunner::~RequestRunner() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& thread : threads_) thread.join();
}

void RequestRunner::Run(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    // Idle threads already waiting take queued tasks first; grow only when there are too few.
    if (idle_ < tasks_.size()) threads_.emplace_back([this] { Work(); });
  }
  wake_.notify_one();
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

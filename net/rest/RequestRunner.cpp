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
    stopped_.store(true, std::memory_order_release);
    threads.swap(threads_);
  }
  wake_.notify_all();
  for (auto& thread : threads) thread.join();
}

bool RequestRunner::Run(std::function<void()> task) {
  bool wake = false;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return false;
    tasks_.push_back(std::move(task));
    queued_.store(tasks_.size(), std::memory_order_release);
    unfinished_.fetch_add(1, std::memory_order_acq_rel);
    // Idle threads already waiting take queued tasks first; grow only when there are too few.
    if (idle_ < tasks_.size()) {
      try {
        threads_.reserve(threads_.size() + 1);
        threads_.push_back(spawn_([this] { Work(); }));
      } catch (const std::exception& error) {
        // No thread took the task while the lock was held: it is still the last one.
        tasks_.pop_back();
        queued_.store(tasks_.size(), std::memory_order_release);
        unfinished_.fetch_sub(1, std::memory_order_acq_rel);
        engine::Log::Error("RequestRunner: no thread could be started for a request: {}", error.what());
        return false;
      }
    }
    // A polling thread takes the task itself (it looks under the lock before
    // it sleeps); a sleeping one is woken only for tasks beyond the pollers.
    wake = tasks_.size() > polling_;
  }
  if (wake) wake_.notify_one();
  return true;
}

std::size_t RequestRunner::ThreadCount() const {
  std::lock_guard lock(mutex_);
  return threads_.size();
}

namespace {

// Tells the core the thread is waiting in a loop, so that it spends less
// power and leaves the other hardware thread of the core more room.
inline void PauseInLoop() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__) || defined(__arm__)
  asm volatile("yield");
#else
  std::this_thread::yield();
#endif
}

}  // namespace

bool RequestRunner::PollForTask() const {
  const auto until = std::chrono::steady_clock::now() + PollFor;
  for (unsigned round = 1;; ++round) {
    if (queued_.load(std::memory_order_acquire) != 0 || stopped_.load(std::memory_order_acquire)) return true;
    PauseInLoop();
    // The clock is read once every 64 rounds, about once a microsecond.
    if (round % 64 == 0 && std::chrono::steady_clock::now() >= until) return false;
  }
}

void RequestRunner::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    ++idle_;
    if (tasks_.empty() && !stopping_ && polling_ < MaxPollers) {
      ++polling_;
      lock.unlock();
      PollForTask();
      lock.lock();
      --polling_;
    }
    wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
    --idle_;
    if (tasks_.empty()) return;
    auto task = std::move(tasks_.front());
    tasks_.pop_front();
    queued_.store(tasks_.size(), std::memory_order_release);
    lock.unlock();
    try {
      task();
    } catch (const std::exception& error) {
      engine::Log::Error("RequestRunner: a request task failed: {}", error.what());
    } catch (...) {
      engine::Log::Error("RequestRunner: a request task failed");
    }
    // What the task holds goes before the lock is taken again, so that the
    // thread is back among the idle ones (and polling) as soon as it can be.
    task = nullptr;
    unfinished_.fetch_sub(1, std::memory_order_acq_rel);
    lock.lock();
  }
}

}  // namespace Network

#pragma once

#include <atomic>
#include <memory>

namespace engine {

// A cancellation flag shared between the code that asks for cancellation
// (the source) and the work that checks it (the tokens). Any thread may
// cancel or check; cancellation is one-way.
class CancellationToken {
 public:
  CancellationToken() = default;

  bool IsCancellationRequested() const { return state_ && state_->load(std::memory_order_acquire); }
  // A token made without a source can never be cancelled.
  bool CanBeCancelled() const { return state_ != nullptr; }

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<std::atomic<bool>> state) : state_(std::move(state)) {}

  std::shared_ptr<std::atomic<bool>> state_;
};

class CancellationSource {
 public:
  CancellationSource() : state_(std::make_shared<std::atomic<bool>>(false)) {}

  void Cancel() { state_->store(true, std::memory_order_release); }
  bool IsCancellationRequested() const { return state_->load(std::memory_order_acquire); }
  CancellationToken Token() const { return CancellationToken(state_); }

 private:
  std::shared_ptr<std::atomic<bool>> state_;
};

}  // namespace engine

#pragma once

#include <chrono>
#include <exception>
#include <future>
#include <utility>

#include "engine/core/Coroutine.h"

namespace Network::Socket {

// The outcome of an asynchronous connect. An engine coroutine waits for it
// without blocking the main thread (co_await checks it once a frame); any
// other thread may Get it. co_await and Get give the transport's error when
// the connect failed with one.
class AsyncFlag {
 public:
  AsyncFlag() = default;
  explicit AsyncFlag(std::future<bool> result) : result_(result.share()) {}
  static AsyncFlag FromValue(bool value) {
    std::promise<bool> promise;
    promise.set_value(value);
    return AsyncFlag(promise.get_future());
  }

  bool Ready() const {
    return !result_.valid() || result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }
  // Blocks until the outcome is known; false for an empty flag.
  bool Get() const { return result_.valid() && result_.get(); }

  bool await_ready() const { return Ready(); }
  void await_suspend(engine::Coroutine::HandleType handle) const {
    engine::WaitUntil([result = result_] {
      return !result.valid() || result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }).await_suspend(handle);
  }
  bool await_resume() const { return Get(); }

 private:
  std::shared_future<bool> result_;
};

}  // namespace Network::Socket

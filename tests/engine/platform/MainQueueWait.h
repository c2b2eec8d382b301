#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/MainThreadQueue.h"

namespace engine::platform_testing {

// Runs the main-thread queue until `done` holds, for results that come from
// a worker talking to a local server. Gives up after a generous deadline so
// a broken worker fails the test instead of hanging it.
inline bool DrainUntil(const std::function<bool()>& done) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    if (MainThreadQueue::Drain() == 0) std::this_thread::yield();
  }
  return true;
}

}  // namespace engine::platform_testing

#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Actions posted from any thread, run on the main thread in the order posted:
// at each fixed step and once in a frame that has no fixed step. Nothing is
// dropped or run twice: an action that throws ends that drain (it is logged);
// the actions behind it run at the next drain. A drain runs only the actions
// queued when it began; those posted while it runs wait for the next one.
class MainThreadQueue {
 public:
  static void Post(std::function<void()> action);
  // Main thread (the frame loop calls it). Returns how many actions ran.
  static std::size_t Drain();
  static std::size_t PendingCount();
  // Tests: drop every pending action.
  static void Clear();
};

}  // namespace engine

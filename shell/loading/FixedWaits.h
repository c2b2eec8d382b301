#pragma once

#include <cstdint>

namespace Tamvire::Game::Loading {

// The waits of the start whose length is fixed rather than set by work: the
// splash, the pause before the sign-in (and before a sign-in is tried again),
// the loading screen's delays, its minimum time and its slide. Each runs as a
// Scope for as long as it lasts; the client's frame loop asks, around every
// frame, whether one was running the whole frame, and reports the time such
// frames took, so that what the start costs beyond its waits can be told
// apart from the waits themselves. Main thread only.
class FixedWaits {
 public:
  // One running wait: from its construction until End() or its destruction
  // (a coroutine stopped in its wait, or the object that waited destroyed).
  class Scope {
   public:
    Scope() {
      ++running_;
      ++changes_;
    }
    ~Scope() { End(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    // Ends the wait now; later calls and the destructor do nothing.
    void End() {
      if (!open_) return;
      open_ = false;
      --running_;
      ++changes_;
    }

   private:
    bool open_ = true;
  };

  // Whether a wait is running.
  static bool Active() { return running_ > 0; }
  // How many waits have begun or ended so far: equal before and after a
  // frame when no wait began or ended in it.
  static std::uint64_t Changes() { return changes_; }

 private:
  static inline int running_ = 0;
  static inline std::uint64_t changes_ = 0;
};

}  // namespace Tamvire::Game::Loading

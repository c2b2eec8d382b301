#pragma once

#include <functional>
#include <utility>

namespace Tamvire::Game::Controllers {

// Before a quest or daily reward is taken, the squad controller forgets the
// last pack's instruction and player, so a reveal shows only what this take
// grants. The squad lies above this layer: the screens install the action
// (SetClear). Without one, Clear does nothing. Main thread only.
class SquadPackMemory {
 public:
  static void SetClear(std::function<void()> clear) { clear_ = std::move(clear); }
  static void Clear() {
    if (clear_) clear_();
  }

 private:
  static inline std::function<void()> clear_;
};

}  // namespace Tamvire::Game::Controllers

#pragma once

#include "engine/core/Time.h"

namespace Tamvire::Game::Captain {

// The guard of a button that starts a server action: a second press within
// 0.3 s of real time of the last accepted one is ignored, so a double tap
// never sends (or pays for) the action twice.
class PressGuard {
 public:
  static constexpr float Seconds = 0.3f;

  bool Allow() {
    const float now = engine::Time::realtimeSinceStartup();
    if (last_ >= 0 && now - last_ < Seconds) return false;
    last_ = now;
    return true;
  }

 private:
  float last_ = -1;
};

}  // namespace Tamvire::Game::Captain

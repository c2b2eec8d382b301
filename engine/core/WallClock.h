#pragma once

#include <chrono>
#include <functional>

namespace engine {

// The device's wall clock (UTC and local), replaceable by tests. The server
// clock is feature code; this is only what the device believes.
class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static TimePoint UtcNow();
  // The local clock reading: UTC shifted by the zone's offset.
  static TimePoint LocalNow();
  static std::chrono::minutes UtcOffset();

  // Tests: a fixed or moving fake clock and zone.
  static void Override(std::function<TimePoint()> utcNow, std::chrono::minutes utcOffset);
  static void ClearOverride();
};

}  // namespace engine

#pragma once

#include <functional>

namespace engine {

// How long the display may stay on without input. The frame rate itself is
// Time::targetFrameRate (engine/core). On a desktop a finite time-out lets
// the screen saver run; NeverSleep keeps the display on.
class ScreenSettings {
 public:
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;

  static int SleepTimeout();
  // Seconds, or one of the two constants above. Applied to the display at
  // once when the video system runs, otherwise when ApplyToDisplay() is called.
  static void SleepTimeout(int seconds);
  static void ApplyToDisplay();
};

}  // namespace engine

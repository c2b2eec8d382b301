#pragma once

namespace engine {

// Vibration and haptic pulses. A desktop has no vibration motor, so each call
// is written to the log and does nothing else.
class Haptics {
 public:
  static void InitVibration();
  static void Pulse();
  static void Vibrate(int milliseconds);
};

}  // namespace engine

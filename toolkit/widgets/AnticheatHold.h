#pragma once

#include <string_view>

// The process-wide state of the hold-to-press battle button: held from the
// moment the button is pressed until the hold is released or broken off. The
// button lives in a feature folder; it writes the flag and then raises the bus
// event kIsHoldEvent with the new value, so the toolkit's lists can stand
// still while it is held without knowing the button. Main thread only.
class AnticheatHold {
 public:
  static constexpr std::string_view kIsHoldEvent = "IsHold";

  AnticheatHold() = delete;

  static bool IsHold();
  static void IsHold(bool value);
};

/*
 * Keeps one hold flag shared by the whole program, false until set.
 */
#include "toolkit/widgets/AnticheatHold.h"

namespace {

bool& HoldFlag() {
  static bool held = false;
  return held;
}

}  // namespace

bool AnticheatHold::IsHold() { return HoldFlag(); }

void AnticheatHold::IsHold(bool value) { HoldFlag() = value; }

#pragma once

#include "engine/core/Component.h"

// The action check of the hold-to-press battle button: every action may
// proceed.
class BattleClickerDetector : public engine::Component {
 public:
  static bool CanAct() { return true; }
};

#pragma once

#include <cmath>

namespace engine {
class Label;
}

namespace Tamvire::Game::Views {

// The change cues both season pages share: when a pushed team power counts
// as changed, and the punch of a label that shows a changed value.
struct SeasonCues {
  // The two powers, each rounded to the nearest integer with halves to even,
  // differ by more than 1.
  static bool PowerChanged(double shown, double pushed) {
    return std::fabs(std::nearbyint(shown) - std::nearbyint(pushed)) > 1;
  }
  // A physical form moved by 0.1 or more; a hair below counts, since the
  // values are decimals carried as doubles.
  static bool FormChanged(double shown, double pushed) { return std::fabs(shown - pushed) >= 0.1 - 1e-9; }
  // Completes the label's running tweens, then punches its scale after a short delay.
  static void Punch(engine::Label* label);
};

}  // namespace Tamvire::Game::Views

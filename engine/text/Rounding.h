#pragma once

namespace engine {

// Rounding to a number of decimals, as the runtime's Math.Round does: the
// value is scaled by 10^digits, rounded to a whole number and scaled back
// (so 2.675 to two decimals gives 2.67, its binary value being below the tie).
// Digits run from 0 to 15 (to 6 for float); other counts are clamped.
class Rounding {
 public:
  static double HalfToEven(double value, int digits = 0);
  static double HalfAwayFromZero(double value, int digits = 0);
  static float HalfToEven(float value, int digits = 0);
  static float HalfAwayFromZero(float value, int digits = 0);
};

}  // namespace engine

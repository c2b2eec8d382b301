/*
 * Rounds doubles and floats to a number of decimals, with ties going to the even neighbour or away
 * from zero. Each public method clamps the digit count, which keeps the index into the power table
 * in range, and passes a tie rule to the scaling template for its precision. Values too large to
 * carry decimals come back unchanged.
 */
#include "engine/text/Rounding.h"

#include <cmath>

namespace engine {

namespace {

constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

int Clamp(int digits, int most) { return digits < 0 ? 0 : digits > most ? most : digits; }

// Past 2^52 every double is a whole number, and scaling could only lose it.
constexpr double kWholeLimit = 4503599627370496.0;

// Floor leaves a non-negative fraction for negative values too: -2.5 gives -3 and 0.5, and since
// -3 is odd the result is -2.
double EvenWhole(double value) {
  const double floor = std::floor(value);
  const double fraction = value - floor;
  if (fraction > 0.5) return floor + 1;
  if (fraction < 0.5) return floor;
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

// modf cuts towards zero and keeps the sign, so -2.5 splits into -2 and -0.5 and becomes -3.
double AwayWhole(double value) {
  double whole = 0;
  const double fraction = std::modf(value, &whole);
  if (std::fabs(fraction) >= 0.5) whole += value < 0 ? -1 : 1;
  return whole;
}

template <typename Whole>
double Scaled(double value, int digits, Whole whole) {
  if (!std::isfinite(value) || std::fabs(value) >= kWholeLimit) return value;
  const double power = kPowers[digits];
  const double scaled = value * power;
  // A scaled value this large is whole already: 5 at 15 decimals would be 5e15, so the input is
  // returned untouched.
  if (std::fabs(scaled) >= kWholeLimit) return value;
  return whole(scaled) / power;
}

}  // namespace

double Rounding::HalfToEven(double value, int digits) { return Scaled(value, Clamp(digits, 15), EvenWhole); }

double Rounding::HalfAwayFromZero(double value, int digits) {
  return Scaled(value, Clamp(digits, 15), AwayWhole);
}

// Single precision throughout: the scaled value is a float product, as the
// runtime's float overloads compute it.
template <typename Whole>
float ScaledFloat(float value, int digits, Whole whole) {
  // 8388608 is 2^23, from which every float is a whole number.
  if (!std::isfinite(value) || std::fabs(value) >= 8388608.0F) return value;
  const auto power = static_cast<float>(kPowers[digits]);
  const float scaled = value * power;
  if (std::fabs(scaled) >= 8388608.0F) return value;
  return static_cast<float>(whole(static_cast<double>(scaled))) / power;
}

float Rounding::HalfToEven(float value, int digits) {
  return ScaledFloat(value, Clamp(digits, 6), EvenWhole);
}

float Rounding::HalfAwayFromZero(float value, int digits) {
  return ScaledFloat(value, Clamp(digits, 6), AwayWhole);
}

}  // namespace engine

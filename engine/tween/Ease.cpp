/*
 * Turns linear progress into eased progress. Evaluate clamps t and picks a formula by the enum
 * value; the Flash easings share FlashCurve, which splits the progress into rising and falling
 * segments and eases inside each one. Only the Back and Flash easings read the overshoot, the
 * first as a strength and the second as a count. No state is kept between calls.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InQuad(float t) { return t * t; }
float OutQuad(float t) { return 1 - (1 - t) * (1 - t); }
float InOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2; }

float FlashCurve(float t, float flashes, float period, float (*inner)(float)) {
  const int count = std::max(1, static_cast<int>(std::lround(flashes)));
  const float scaled = t * static_cast<float>(count);
  // At t = 1 scaled equals count, so the cap keeps the last segment, with a local progress of 1.
  const int segment = std::min(count - 1, static_cast<int>(scaled));
  const float local = inner(scaled - static_cast<float>(segment));
  // Each segment rises from 0 to its peak (even segments) or falls from the peak to 0 (odd).
  float peak = 1.0f;
  if (period != 0.0f && count > 1) {
    const float share = static_cast<float>(segment) / static_cast<float>(count - 1);
    // With 4 flashes and a period of 1 the peaks are 1, 0.83, 0.67 and 0.5.
    peak = std::clamp(1.0f - std::clamp(period, -1.0f, 1.0f) * share * 0.5f, 0.0f, 2.0f);
    // An odd count ends on a rising segment, so its peak goes back to 1 to land on the end value.
    if (segment == count - 1 && count % 2 == 1) peak = 1.0f;
  }
  return segment % 2 == 0 ? local * peak : (1 - local) * peak;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot, float period) {
  t = std::clamp(t, 0.0f, 1.0f);
  // An explicit 0 is kept and turns the Back easings into plain cubic ones.
  const float back = overshoot < 0 ? kDefaultBackOvershoot : overshoot;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return InQuad(t);
    case Ease::OutQuad: return OutQuad(t);
    case Ease::InOutQuad: return InOutQuad(t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
    // Dips below 0 before it rises: with the default overshoot, t = 0.5 gives about -0.088.
    case Ease::InBack: return (back + 1) * t * t * t - back * t * t;
    case Ease::OutBack: {
      const float u = t - 1;
      return 1 + (back + 1) * u * u * u + back * u * u;
    }
    case Ease::InOutBack: {
      const float c = back * 1.525f;
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
    }
    case Ease::Flash: return FlashCurve(t, overshoot < 0 ? 1 : overshoot, period, [](float x) { return x; });
    case Ease::InFlash: return FlashCurve(t, overshoot < 0 ? 1 : overshoot, period, InQuad);
    case Ease::OutFlash: return FlashCurve(t, overshoot < 0 ? 1 : overshoot, period, OutQuad);
    case Ease::InOutFlash: return FlashCurve(t, overshoot < 0 ? 1 : overshoot, period, InOutQuad);
  }
  // Reached only for a value that is none of the enumerators.
  return t;
}

}  // namespace engine

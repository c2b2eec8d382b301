/*
 * Formats durations and large numbers as short text and offers small percentage, angle, curve and
 * random helpers. The functions keep no state of their own. The time functions split a count of
 * seconds into parts and hand them to a matching Get function, which pads and joins them.
 */
#include "toolkit/utils/MathUtils.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/util/Random.h"

namespace ZRTools::Utils {
namespace {

// A part of nine or less gets one leading zero.
std::string Pad(std::int64_t part) { return part <= 9 ? "0" + std::to_string(part) : std::to_string(part); }

// Up to two decimals, trailing zeros dropped, "." as the separator.
std::string TwoDecimals(float value) {
  // Halves round away from zero, and a value with fewer decimals is still printed with two, so the
  // loop below meets the point before it can strip zeros of the whole part: "10.00" ends as "10".
  const double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
  std::string text = fmt::format("{:.2f}", rounded);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

// Hours are not wrapped into days: 90061 gives "25:01:01". Zero and negative input give the zero
// text.
std::string MathUtils::SecondsToTimeString(std::int64_t seconds) {
  if (seconds < 1) return "00:00:00";
  return GetHhMmSsString(seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string MathUtils::GetHhMmSsString(std::int64_t hours, std::int64_t mins, std::int64_t secs) {
  return Pad(hours) + ":" + Pad(mins) + ":" + Pad(secs);
}

// Whole hours are dropped: 3725 gives "02:05".
std::string MathUtils::SecondsToMMSSString(std::int64_t seconds) {
  if (seconds < 1) return "00:00";
  return GetMmSsString(seconds % 3600 / 60, seconds % 60);
}

// Minutes run on past 59 instead of dropping hours: 3725 gives "62:05".
std::string MathUtils::SecondsToMMSSStringLong(std::int32_t seconds) {
  if (seconds < 1) return "00:00";
  return GetMmSsString(seconds / 60, seconds % 60);
}

std::string MathUtils::GetMmSsString(std::int64_t mins, std::int64_t secs) {
  return Pad(mins) + ":" + Pad(secs);
}

// The minute within the hour: 3725 leaves 2 full minutes, shown as 03 and the backtick.
std::string MathUtils::SecondsToMinutsString(std::int32_t seconds) {
  return GetMinustString(seconds < 1 ? 0 : seconds % 3600 / 60);
}

// Minutes are counted across hours: 3725 has 62 full minutes, shown as 63 and the backtick.
std::string MathUtils::SecondsToMinutsStringLong(std::int32_t seconds) {
  return GetMinustString(seconds < 1 ? 0 : seconds / 60);
}

// Widened before the addition, so the largest 32-bit value does not overflow.
std::string MathUtils::GetMinustString(std::int32_t mins) { return Pad(std::int64_t{mins} + 1) + "`"; }

std::string MathUtils::FormatPowerLong(std::int64_t power) {
  struct Unit {
    std::int64_t divisor;
    const char* name;
  };
  static constexpr Unit kUnits[] = {
      {1'000'000'000'000, "T"}, {1'000'000'000, "B"}, {1'000'000, "M"}, {1'000, "K"}};
  for (const Unit& unit : kUnits) {
    // A value equal to a divisor falls through to the next smaller unit: 1'000'000 gives "1000K"
    // and 1'000 stays "1000". Negative values pass every unit and come out as plain digits.
    if (power <= unit.divisor) continue;
    // A remainder of nine or less is dropped: 5'009 gives "5K".
    if (power % unit.divisor <= 9) return std::to_string(power / unit.divisor) + unit.name;
    // Rounds to two decimals: 1'250'000 gives "1.25M" and 1'999 gives "2K".
    return TwoDecimals(static_cast<float>(power) / static_cast<float>(unit.divisor)) + unit.name;
  }
  return std::to_string(power);
}

std::string MathUtils::FormatMoneyLong(std::int32_t power) {
  struct Unit {
    std::int32_t divisor;
    std::int32_t tenth;
    const char* name;
  };
  static constexpr Unit kUnits[] = {
      {1'000'000'000, 100'000'000, "B"}, {1'000'000, 100'000, "M"}, {1'000, 100, "K"}};
  for (const Unit& unit : kUnits) {
    if (power <= unit.divisor) continue;
    const std::int32_t remainder = power % unit.divisor;
    if (remainder == 0) return std::to_string(power / unit.divisor) + unit.name;
    // The single decimal is cut off, not rounded, unlike in FormatPowerLong: 1'999 gives "1.9K"
    // and 1'050 gives "1.0K".
    return std::to_string(power / unit.divisor) + "." + std::to_string(remainder / unit.tenth) + unit.name;
  }
  return std::to_string(power);
}

float MathUtils::AddPercent(float targetValue, float percent) {
  // 200 with 15 percent gives 230.
  return targetValue * percent * 0.01f + targetValue;
}

float MathUtils::SubstractPercent(float targetValue, float percent) {
  return targetValue + targetValue * percent * -0.01f;
}

float MathUtils::CalcPercentValue(float currentValue, float percent) {
  return currentValue * percent * 0.01f;
}

float MathUtils::CalcPercent(float targetValue) { return targetValue / 100.0f; }

float MathUtils::GetPercent(std::int32_t currentValue, std::int32_t maxValue) {
  if (maxValue == 0) return 0.0f;
  // Both sides are converted first, since an integer division would cut 3 of 4 to 0 instead of
  // giving 75.
  return static_cast<float>(currentValue) / static_cast<float>(maxValue) * 100.0f;
}

float MathUtils::Abs(float value) { return std::fabs(value); }

engine::Vector3 MathUtils::AbsVector(engine::Vector3 source) {
  return {std::fabs(source.x), std::fabs(source.y), std::fabs(source.z)};
}

// Shifts by one turn at most before clamping: 400 becomes 40, but 800 becomes only 440. min must
// not exceed max, as std::clamp requires.
float MathUtils::ClampAngle(float angle, float min, float max) {
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return std::clamp(angle, min, max);
}

std::vector<engine::Vector2> MathUtils::GetBezierQuadraticPoints(float x0, float y0, float x1, float y1,
                                                                 float x2, float y2, float step) {
  std::vector<engine::Vector2> points;
  // Written as a negated test so that a NaN step is turned away too.
  if (!(step > 0.0f)) return points;
  // The end point is produced only if the summed steps reach exactly 1: a step of 0.25 gives five
  // points including the end, a step of 0.3 gives four and stops near 0.9.
  for (float t = 0.0f; t <= 1.0f;) {
    const float u = 1.0f - t;
    points.push_back({u * u * x0 + 2 * t * u * x1 + t * t * x2, u * u * y0 + 2 * t * u * y1 + t * t * y2});
    const float next = t + step;
    // A step too small to move t would never end the walk.
    if (next <= t) break;
    t = next;
  }
  return points;
}

std::int32_t MathUtils::GetUniqRandomNumber(std::int32_t min, std::int32_t max, std::int32_t previousRandom) {
  // The difference is taken in 64 bits because it can exceed the 32-bit range. A range such as [3,
  // 4) with previous value 3 must skip the loop below, which would never end.
  const bool onlyPrevious = max <= min || (std::int64_t{max} - min == 1 && min == previousRandom);
  if (onlyPrevious) return engine::Random::Range(min, max);
  for (;;) {
    const std::int32_t draw = engine::Random::Range(min, max);
    if (draw != previousRandom) return draw;
  }
}

float MathUtils::GetUniqRandomNumber(float min, float max, float previousRandom) {
  // The only value is returned even if it equals previousRandom, as redrawing could never give
  // another.
  if (min == max) return min;
  for (;;) {
    const float draw = engine::Random::Range(min, max);
    if (draw != previousRandom) return draw;
  }
}

}  // namespace ZRTools::Utils

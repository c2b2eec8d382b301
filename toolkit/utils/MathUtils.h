#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vector.h"

namespace ZRTools::Utils {

// Countdown and duration texts, short number texts, percentages, a Bézier
// sampler and random numbers. Digits are ASCII; every part of a time text
// has at least two digits.
class MathUtils {
 public:
  static std::string SecondsToTimeString(std::int64_t seconds);
  static std::string GetHhMmSsString(std::int64_t hours, std::int64_t mins, std::int64_t secs);
  static std::string SecondsToMMSSString(std::int64_t seconds);
  static std::string SecondsToMMSSStringLong(std::int32_t seconds);
  static std::string GetMmSsString(std::int64_t mins, std::int64_t secs);
  static std::string SecondsToMinutsString(std::int32_t seconds);
  static std::string SecondsToMinutsStringLong(std::int32_t seconds);
  // The running minute counted from 1, then a backtick.
  static std::string GetMinustString(std::int32_t mins);

  static std::string FormatPowerLong(std::int64_t power);
  static std::string FormatMoneyLong(std::int32_t power);

  static float AddPercent(float targetValue, float percent);
  static float SubstractPercent(float targetValue, float percent);
  static float CalcPercentValue(float currentValue, float percent);
  static float CalcPercent(float targetValue);
  // 0 whenever maxValue is 0 (0 of 0 included).
  static float GetPercent(std::int32_t currentValue, std::int32_t maxValue);
  static float Abs(float value);
  static engine::Vector3 AbsVector(engine::Vector3 source);
  static float ClampAngle(float angle, float min, float max);

  // Points for t = 0, step, 2·step, … while t <= 1; none when step <= 0.
  static std::vector<engine::Vector2> GetBezierQuadraticPoints(float x0, float y0, float x1, float y1,
                                                               float x2, float y2, float step);

  // A draw from [min, max) that differs from previousRandom; when the range
  // holds no other value, the only value it can give.
  static std::int32_t GetUniqRandomNumber(std::int32_t min, std::int32_t max, std::int32_t previousRandom);
  // A draw from [min, max] that differs from previousRandom, as above.
  static float GetUniqRandomNumber(float min, float max, float previousRandom);
};

}  // namespace ZRTools::Utils

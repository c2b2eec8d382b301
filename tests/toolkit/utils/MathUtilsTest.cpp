/*
 * Pins down the exact texts and numbers that the static helpers in MathUtils produce, mostly as
 * tables of input and expected output. The cases gather at the edges: zero, negative input, the
 * point where a unit changes and ranges with a single value. The helpers are called without any
 * set-up, except for the random draws, which depend on the global engine::Random and therefore
 * seed it first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "engine/util/Random.h"
#include "toolkit/utils/MathUtils.h"

namespace ZRTools::Utils {
namespace {

// The variants differ in what they do with hours. 3725 s is 1 h 2 min 5 s: the full form gives
// 01:02:05, MMSS drops the hour (02:05), and the Long form folds it into minutes (62:05). Negative
// input counts as zero. The minute texts count from one, so minute 0 reads 01 and 59 reads 60.
TEST(MathUtils, TimeTexts) {
  struct Case {
    std::function<std::string()> call;
    const char* expected;
  };
  const Case cases[] = {
      {[] { return MathUtils::SecondsToTimeString(0); }, "00:00:00"},
      {[] { return MathUtils::SecondsToTimeString(-5); }, "00:00:00"},
      {[] { return MathUtils::SecondsToTimeString(59); }, "00:00:59"},
      {[] { return MathUtils::SecondsToTimeString(3600); }, "01:00:00"},
      {[] { return MathUtils::SecondsToTimeString(360000); }, "100:00:00"},
      {[] { return MathUtils::SecondsToTimeString(3725); }, "01:02:05"},
      {[] { return MathUtils::SecondsToMMSSString(3725); }, "02:05"},
      {[] { return MathUtils::SecondsToMMSSString(3599); }, "59:59"},
      {[] { return MathUtils::SecondsToMMSSString(3600); }, "00:00"},
      {[] { return MathUtils::SecondsToMMSSString(0); }, "00:00"},
      {[] { return MathUtils::SecondsToMMSSStringLong(3725); }, "62:05"},
      {[] { return MathUtils::SecondsToMMSSStringLong(3600); }, "60:00"},
      {[] { return MathUtils::SecondsToMMSSStringLong(-1); }, "00:00"},
      {[] { return MathUtils::GetHhMmSsString(1, 2, 10); }, "01:02:10"},
      {[] { return MathUtils::GetMmSsString(9, 10); }, "09:10"},
      {[] { return MathUtils::GetMinustString(0); }, "01`"},
      {[] { return MathUtils::GetMinustString(8); }, "09`"},
      {[] { return MathUtils::GetMinustString(9); }, "10`"},
      {[] { return MathUtils::GetMinustString(59); }, "60`"},
      {[] { return MathUtils::SecondsToMinutsString(3725); }, "03`"},
      {[] { return MathUtils::SecondsToMinutsString(0); }, "01`"},
      {[] { return MathUtils::SecondsToMinutsStringLong(3725); }, "63`"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(cases[i].call(), cases[i].expected) << "case " << i;
}

TEST(MathUtils, ShortNumberTexts) {
  // A unit starts above its threshold, not at it: 1000 stays plain and 1'000'000 is still 1000K.
  // Up to two decimals are kept and trailing zeros dropped, so 1010 gives 1.01K. Negative values
  // get no unit.
  const std::pair<std::int64_t, const char*> power[] = {
      {1000, "1000"},
      {1005, "1K"},
      {1500, "1.5K"},
      {1010, "1.01K"},
      {2'345'678, "2.35M"},
      {1'000'000, "1000K"},
      {1'000'009, "1M"},
      {-5000, "-5000"},
      {3'000'000'000'000'000, "3000T"},
      {1'250'000'000'000, "1.25T"},
      {7'500'000'000, "7.5B"},
  };
  for (const auto& [value, expected] : power) EXPECT_EQ(MathUtils::FormatPowerLong(value), expected) << value;

  // Money keeps one decimal, and just an exact multiple loses it: 2000 gives 2K, but 1001 gives
  // 1.0K. 1'250'000 comes out as 1.2M, not 1.3M.
  const std::pair<std::int32_t, const char*> money[] = {
      {1000, "1000"},       {1001, "1.0K"},          {1500, "1.5K"},          {2000, "2K"},
      {1'250'000, "1.2M"},  {1'500'000'000, "1.5B"}, {2'147'483'647, "2.1B"}, {-5000, "-5000"},
      {1'000'000, "1000K"},
  };
  for (const auto& [value, expected] : money) EXPECT_EQ(MathUtils::FormatMoneyLong(value), expected) << value;
}

TEST(MathUtils, Percentages) {
  EXPECT_FLOAT_EQ(MathUtils::AddPercent(200, 10), 220);
  EXPECT_FLOAT_EQ(MathUtils::SubstractPercent(200, 10), 180);
  EXPECT_FLOAT_EQ(MathUtils::CalcPercentValue(50, 20), 10);
  EXPECT_FLOAT_EQ(MathUtils::CalcPercent(250), 2.5f);
  EXPECT_FLOAT_EQ(MathUtils::GetPercent(1, 4), 25);
  EXPECT_EQ(MathUtils::GetPercent(5, 0), 0);
  EXPECT_EQ(MathUtils::GetPercent(0, 0), 0) << "no NaN for 0 of 0";
  // A full turn is added before clamping: -370 becomes -10, which is within the limits. Clamping
  // it directly would give -90.
  EXPECT_FLOAT_EQ(MathUtils::ClampAngle(-370, -90, 90), -10);
  EXPECT_FLOAT_EQ(MathUtils::ClampAngle(400, 0, 30), 30);
  EXPECT_EQ(MathUtils::AbsVector({-1, 2, -3}), engine::Vector3(1, 2, 3));
}

TEST(MathUtils, BezierSamplesFromStartToEnd) {
  const auto points = MathUtils::GetBezierQuadraticPoints(0, 0, 1, 2, 2, 0, 0.5f);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[0], (engine::Vector2{0, 0}));
  // At t = 0.5 the weights are 1/4, 1/2 and 1/4, so x = 0.5 + 0.5 and y = 0.5 x 2.
  EXPECT_EQ(points[1], (engine::Vector2{1, 1}));
  EXPECT_EQ(points[2], (engine::Vector2{2, 0}));
  // A step of zero or less could never reach t = 1, so the result is empty instead of an endless
  // loop.
  EXPECT_TRUE(MathUtils::GetBezierQuadraticPoints(0, 0, 1, 1, 2, 2, 0).empty());
  EXPECT_TRUE(MathUtils::GetBezierQuadraticPoints(0, 0, 1, 1, 2, 2, -0.1f).empty());
  EXPECT_EQ(MathUtils::GetBezierQuadraticPoints(0, 0, 1, 1, 2, 2, 0.3f).size(), 4u) << "t = 0, 0.3, 0.6, 0.9";
}

TEST(MathUtils, UniqueRandomNeverRepeatsAndStopsOnASingleValue) {
  // A fixed seed makes the 200 draws the same in each run.
  engine::Random::Seed(5);
  for (int i = 0; i < 200; ++i) {
    const int v = MathUtils::GetUniqRandomNumber(0, 3, 1);
    EXPECT_NE(v, 1);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 3);
  }
  // The upper bound is exclusive, so 4 is the sole candidate here. The call has to give back the
  // excluded value, as drawing again would never end.
  EXPECT_EQ(MathUtils::GetUniqRandomNumber(4, 5, 4), 4);
  EXPECT_EQ(MathUtils::GetUniqRandomNumber(4, 4, 4), 4);
  EXPECT_EQ(MathUtils::GetUniqRandomNumber(2.5f, 2.5f, 2.5f), 2.5f);
  EXPECT_NE(MathUtils::GetUniqRandomNumber(0.0f, 1.0f, 0.5f), 0.5f);
  // The source is global and would otherwise outlive this test.
  engine::Random::SetSource(nullptr);
}

}  // namespace
}  // namespace ZRTools::Utils

/*
 * Checks the text form, the components and the limits of TimeSpan, a signed count of 100 ns ticks.
 * The first table is used in both directions, ToString and then Parse, so a change to the format
 * has to be made on both sides.
 */
#include "engine/types/TimeSpan.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TimeSpanTest, ConstantTextForm) {
  struct Case {
    TimeSpan span;
    const char* text;
  };
  // Days appear only when they are not zero, and so does the fraction, which then has all seven
  // digits: 4 ms are 40,000 ticks, written .0040000. MinValue is one tick larger in size than
  // MaxValue, so a parser that built the positive number first and then negated it would overflow.
  const Case cases[] = {
      {TimeSpan::FromMinutes(1500), "1.01:00:00"},
      {TimeSpan::Zero(), "00:00:00"},
      {TimeSpan(0, 1, 2, 3, 4), "01:02:03.0040000"},
      {TimeSpan(-(TimeSpan(1, 2, 3, 4).Ticks())), "-1.02:03:04"},
      {TimeSpan(12345), "00:00:00.0012345"},
      {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
      {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.span.ToString(), c.text);
    EXPECT_EQ(TimeSpan::Parse(c.text), c.span) << c.text;
  }
}

TEST(TimeSpanTest, ComponentsAndTotalsKeepTheSign) {
  const TimeSpan span = -TimeSpan(1, 2, 3, 4, 5);
  EXPECT_EQ(span.Days(), -1);
  EXPECT_EQ(span.Hours(), -2);
  EXPECT_EQ(span.Minutes(), -3);
  EXPECT_EQ(span.Seconds(), -4);
  EXPECT_EQ(span.Milliseconds(), -5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(90).TotalMinutes(), 1.5);
  EXPECT_EQ(TimeSpan::FromSeconds(0.5).Ticks(), 5'000'000);
  // The From functions clamp what is too large, while the component constructor below throws.
  EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::FromSeconds(1) * 2.5, TimeSpan::FromMilliseconds(2500));
  // Components passed to the constructor may exceed their usual range and carry over, unlike in
  // text, where 10:61 and 25:00:00 are refused.
  EXPECT_EQ(TimeSpan(0, 90, 0), TimeSpan::FromMinutes(90));
  EXPECT_THROW(TimeSpan(INT32_MAX, 0, 0, 0), std::out_of_range);
}

TEST(TimeSpanTest, ParseRejectsMalformedText) {
  for (const char* text : {"", "-", "1:", "25:00:00", "10:61", "1.2", "00:00:00.12345678", "abc", "1:2:3x"}) {
    EXPECT_FALSE(TimeSpan::Parse(text).has_value()) << text;
  }
  // A single number counts as days and two numbers as hours and minutes. Spaces around the text
  // are ignored.
  EXPECT_EQ(TimeSpan::Parse("3"), TimeSpan::FromDays(3));
  EXPECT_EQ(TimeSpan::Parse(" 10:30 "), TimeSpan(10, 30, 0));
}

}  // namespace
}  // namespace engine

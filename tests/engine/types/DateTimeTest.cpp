/*
 * Checks calendar arithmetic, Unix time, zone conversion and ISO text of DateTime. The local zone
 * and the clock are static settings of DateTime, so the fixture pins the zone to UTC+3 before a
 * test and drops both overrides after it; expected local times can then be written as constants.
 * Equality looks at the ticks and not at the kind, which is why the kind is asserted separately
 * where it matters.
 */
#include "engine/types/DateTime.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class DateTimeTest : public ::testing::Test {
 protected:
  void SetUp() override { DateTime::SetFixedZone(TimeSpan(3, 0, 0)); }
  void TearDown() override {
    DateTime::SetZone(nullptr);
    DateTime::SetClock(nullptr);
  }
};

TEST_F(DateTimeTest, ComponentsCalendarAndUnixTime) {
  const DateTime t(2024, 2, 29, 23, 59, 58, 765, DateTimeKind::Utc);
  EXPECT_EQ(t.Year(), 2024);
  EXPECT_EQ(t.Month(), 2);
  EXPECT_EQ(t.Day(), 29);
  EXPECT_EQ(t.Hour(), 23);
  EXPECT_EQ(t.Minute(), 59);
  EXPECT_EQ(t.Second(), 58);
  EXPECT_EQ(t.Millisecond(), 765);
  // 2024 is a leap year, and 31 days of January plus 29 make day 60.
  EXPECT_EQ(t.DayOfYear(), 60);
  EXPECT_EQ(t.DayOfWeek(), DayOfWeek::Thursday);
  EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
  // Twelve months on there is no 29 February, so the day is cut to 28. Adding 2 s to 23:59:58.765
  // rolls over into 1 March.
  EXPECT_EQ(t.AddMonths(12).Day(), 28);
  EXPECT_EQ(t.AddSeconds(2).Month(), 3);

  EXPECT_EQ(DateTime::FromUnixTimeSeconds(0), DateTime(1970, 1, 1));
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(1714558830).ToIsoString(), "2024-05-01T10:20:30.0000000Z");
  // Seconds are rounded down and not towards zero: -1.5 s becomes -2. The next line takes 3 h off
  // the local time 03:00 and lands on the epoch.
  EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-1500).ToUnixTimeSeconds(), -2);
  EXPECT_EQ(DateTime(1970, 1, 1, 3, 0, 0, 0, DateTimeKind::Local).ToUnixTimeSeconds(), 0);
  EXPECT_EQ(t - t.AddDays(-1.5), TimeSpan::FromHours(36));

  // TryCreate reports an impossible date as an empty optional, while the constructor throws for
  // the same input.
  EXPECT_FALSE(DateTime::TryCreate(2023, 2, 29).has_value());
  EXPECT_FALSE(DateTime::TryCreate(2023, 13, 1).has_value());
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
}

TEST_F(DateTimeTest, ClockAndZoneConversions) {
  // The clock supplies UTC ticks. 22:30 on 1 May plus 3 h is 01:30 on 2 May, so Now and Today must
  // both show the next day.
  DateTime::SetClock([] { return DateTime(2024, 5, 1, 22, 30, 0).Ticks(); });
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::Now(), DateTime(2024, 5, 2, 1, 30, 0));
  EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
  EXPECT_EQ(DateTime::Today(), DateTime(2024, 5, 2));

  const DateTime local(2024, 5, 1, 10, 0, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(local.ToUniversalTime(), DateTime(2024, 5, 1, 7, 0, 0));
  EXPECT_EQ(local.ToUniversalTime().ToLocalTime(), local);
  // Unspecified counts as local when going to UTC and as UTC when going local.
  EXPECT_EQ(DateTime(2024, 5, 1, 10, 0, 0).ToUniversalTime().Hour(), 7);
  EXPECT_EQ(DateTime(2024, 5, 1, 10, 0, 0).ToLocalTime().Hour(), 13);
  // Conversions near the ends of the range clamp rather than fail.
  EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), DateTime::MinValue());
}

TEST_F(DateTimeTest, IsoTextRoundTripAndParse) {
  // A tick is 100 ns, so 1234567 ticks are the seven fraction digits .1234567. The kind decides
  // the suffix: Z for UTC, the offset for local, nothing for unspecified.
  const DateTime utc(DateTime(2024, 5, 1, 10, 20, 30).Ticks() + 1234567, DateTimeKind::Utc);
  EXPECT_EQ(utc.ToIsoString(), "2024-05-01T10:20:30.1234567Z");
  EXPECT_EQ(utc.ToLocalTime().ToIsoString(), "2024-05-01T13:20:30.1234567+03:00");
  EXPECT_EQ(DateTime::SpecifyKind(utc, DateTimeKind::Unspecified).ToIsoString(),
            "2024-05-01T10:20:30.1234567");

  for (const DateTime& value :
       {utc, utc.ToLocalTime(), DateTime::SpecifyKind(utc, DateTimeKind::Unspecified)}) {
    const auto back = DateTime::ParseIso(value.ToIsoString());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, value);
    EXPECT_EQ(back->Kind(), value.Kind());
  }

  struct Case {
    const char* text;
    DateTime expected;
    DateTimeKind kind;
  };
  // Fraction digits past the seventh are cut off, not rounded: .123456789 gives 1234567 ticks. A
  // text with an offset is turned into local time: 10:20:30+01:00 is 09:20:30 UTC and so 12:20:30
  // at UTC+3, and 10:20:30-0130 is 11:50:30 UTC and so 14:50:30.
  const Case cases[] = {
      {"2024-05-01", DateTime(2024, 5, 1), DateTimeKind::Unspecified},
      {"2024-05-01T10:20", DateTime(2024, 5, 1, 10, 20, 0), DateTimeKind::Unspecified},
      {"2024-05-01 10:20:30.5", DateTime(2024, 5, 1, 10, 20, 30, 500), DateTimeKind::Unspecified},
      {"2024-05-01T10:20:30.123456789Z", DateTime(DateTime(2024, 5, 1, 10, 20, 30).Ticks() + 1234567),
       DateTimeKind::Utc},
      {"2024-05-01T10:20:30+01:00", DateTime(2024, 5, 1, 12, 20, 30), DateTimeKind::Local},
      {"2024-05-01T10:20:30-0130", DateTime(2024, 5, 1, 14, 50, 30), DateTimeKind::Local},
      {"2024-05-01T10:20:30+05", DateTime(2024, 5, 1, 8, 20, 30), DateTimeKind::Local},
  };
  for (const auto& c : cases) {
    const auto parsed = DateTime::ParseIso(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(*parsed, c.expected) << c.text;
    EXPECT_EQ(parsed->Kind(), c.kind) << c.text;
  }
  // The last text is well formed, and its local time at UTC+3 would be 02:00 on the first day. It
  // is still refused, because its UTC instant lies an hour before the smallest value.
  for (const char* bad : {"", "2024-5-1", "2024-02-30", "2024-05-01T25:00", "2024-05-01T10:20:30.",
                          "2024-05-01X", "2024-05-01T10:20:30+1", "0001-01-01T00:00:00+01:00"}) {
    EXPECT_FALSE(DateTime::ParseIso(bad).has_value()) << bad;
  }
}

}  // namespace
}  // namespace engine

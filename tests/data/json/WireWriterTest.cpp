/*
 * Pins the exact text that Serialize produces for whole records and for bare numbers, dates, ids
 * and strings. Several tests then pass that text to Deserialize and check that the result is Ok
 * before they look at its value. The date test also sets a static time zone that local times
 * depend on, and replaces it at its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "data/json/Json.h"
#include "tests/data/json/WireRecords.h"

namespace {

using data::json::Deserialize;
using data::json::Serialize;
using wire_test::Inner;
using wire_test::Sample;
using wire_test::Tint;

TEST(WireWriterTest, WritesEveryFieldCompactlyWithNullsDefaultsAndComputedValues) {
  Sample sample;
  sample.Count = 3;
  // Entries follow the order of Sample's field list. Empty optionals and pointers are written as
  // null rather than skipped, and Doubled is 6 because Count is 3.
  EXPECT_EQ(
      Serialize(sample),
      R"({"c":3,"Big":0,"Flag":false,"Ratio":0.0,"Single":0.0,"Text":"","Maybe":null,"Shade":1,"Level":0,)"
      R"("Id":"00000000-0000-0000-0000-000000000000","OwnerId":null,"When":"0001-01-01T00:00:00",)"
      R"("Numbers":[],"Bits":[],"ByLevel":{},"ByName":{},"Child":{"v":0,"Label":""},"Shared":null,)"
      R"("Children":[],"Doubled":6})");
}

TEST(WireWriterTest, RecordsRoundTrip) {
  Sample sample;
  sample.Count = -5;
  sample.Big = 1LL << 60;
  sample.Flag = true;
  sample.Ratio = 2.0 / 3.0;
  sample.Single = 0.3f;
  sample.Text = "quote \" backslash \\ tab \t é";
  // Zero, not empty, so it must come back as a number and not as null.
  sample.Maybe = 0;
  sample.Shade = static_cast<Tint>(5);
  // Parsed from upper case; the text check below expects the lower-case form.
  sample.Id = engine::Guid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
  sample.OwnerId = sample.Id;
  sample.When = engine::DateTime(2024, 5, 1, 10, 20, 30, 125, engine::DateTimeKind::Utc);
  sample.Numbers = {1, -2};
  sample.Bits = {true, false};
  sample.ByLevel = {{-1, "minus"}, {10, "ten"}};
  sample.ByName = {{"a", 1}};
  sample.Child = Inner{4, "child"};
  sample.Shared = std::make_shared<Inner>(Inner{5, "shared"});
  sample.Children = {Inner{6, "x"}};
  const std::string text = Serialize(sample);
  // JSON object names must be strings, so integer keys are quoted. The map orders them as numbers,
  // which puts -1 before 10.
  EXPECT_NE(text.find(R"("ByLevel":{"-1":"minus","10":"ten"})"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("Id":"0f8fad5b-d9cb-469f-a165-70867728950e")"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("Shade":5)"), std::string::npos) << text;

  auto back = Deserialize<Sample>(text);
  ASSERT_TRUE(back.Ok()) << back.Error;
  // Sample has no equality operator, so the second text stands in for a comparison: a listed field
  // that came back changed would be written differently.
  EXPECT_EQ(Serialize(back.Value), text);
}

struct FloatCase {
  double value;
  const char* asDouble;
};

TEST(WireWriterTest, DoublesUseTheShortestRoundTripForm) {
  // Plain notation keeps at least one decimal and still holds at 100000000000000.0 and 0.0001;
  // 1e15 and 0.00001 already switch to an exponent with a sign and at least two digits. JSON has
  // no number for NaN or the infinities, so those are quoted strings.
  const FloatCase cases[] = {
      {1.0, "1.0"},
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {-2.5, "-2.5"},
      {0.1, "0.1"},
      {1.0 / 3.0, "0.3333333333333333"},
      {123456789.0, "123456789.0"},
      {100000000000000.0, "100000000000000.0"},
      {1e15, "1E+15"},
      {1.5e300, "1.5E+300"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {1e-7, "1E-07"},
      {1.2345e-10, "1.2345E-10"},
      {5e-324, "5E-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
      {std::nan(""), "\"NaN\""},
      {std::numeric_limits<double>::infinity(), "\"Infinity\""},
      {-std::numeric_limits<double>::infinity(), "\"-Infinity\""},
  };
  for (const auto& c : cases) {
    const std::string text = Serialize(c.value);
    EXPECT_EQ(text, c.asDouble);
    auto back = Deserialize<double>(text);
    ASSERT_TRUE(back.Ok()) << text << ": " << back.Error;
    // NaN never equals itself, so it needs its own check.
    if (std::isnan(c.value)) {
      EXPECT_TRUE(std::isnan(back.Value));
    } else {
      EXPECT_EQ(back.Value, c.value) << text;
      // -0.0 == 0.0 holds, so only the sign bit shows whether the minus survived.
      EXPECT_EQ(std::signbit(back.Value), std::signbit(c.value)) << text;
    }
  }
}

TEST(WireWriterTest, FloatsUseTheirOwnShortestForm) {
  // Floats turn to exponents earlier than doubles: 1234567.0 stays plain, while 1e7f becomes
  // 1E+07.
  const std::pair<float, const char*> cases[] = {
      {0.1f, "0.1"},    {0.3f, "0.3"},
      {1.0f, "1.0"},    {1234567.0f, "1234567.0"},
      {1e7f, "1E+07"},  {3.4028235e38f, "3.4028235E+38"},
      {1e-5f, "1E-05"}, {16777216.0f, "1.6777216E+07"},
  };
  for (const auto& [value, expected] : cases) {
    const std::string text = Serialize(value);
    EXPECT_EQ(text, expected);
    EXPECT_EQ(Deserialize<float>(text).Value, value) << text;
  }
  // The same value widened to double has a longer shortest form of its own.
  EXPECT_EQ(Serialize(static_cast<double>(0.1f)), "0.10000000149011612");
}

TEST(WireWriterTest, DateTimesKeepTheirKind) {
  // A fixed +03:00 makes the Local case give the same suffix on any machine.
  engine::DateTime::SetFixedZone(engine::TimeSpan(3, 0, 0));
  // Utc ends in Z, Local in the offset, and a date built without a kind has no suffix. Trailing
  // zeros of the fraction are dropped, so 120 ms is .12, while a single tick of 100 ns needs all
  // seven digits.
  const std::pair<engine::DateTime, const char*> cases[] = {
      {engine::DateTime(2024, 5, 1, 10, 20, 30, 0, engine::DateTimeKind::Utc), R"("2024-05-01T10:20:30Z")"},
      {engine::DateTime(2024, 5, 1, 10, 20, 30, 0, engine::DateTimeKind::Local),
       R"("2024-05-01T10:20:30+03:00")"},
      {engine::DateTime(2024, 5, 1, 10, 20, 30, 0), R"("2024-05-01T10:20:30")"},
      {engine::DateTime(2024, 5, 1, 10, 20, 30, 120, engine::DateTimeKind::Utc),
       R"("2024-05-01T10:20:30.12Z")"},
      {engine::DateTime(2024, 5, 1, 0, 0, 0, 0).AddTicks(1), R"("2024-05-01T00:00:00.0000001")"},
  };
  for (const auto& [value, expected] : cases) {
    const std::string text = Serialize(value);
    EXPECT_EQ(text, expected);
    auto back = Deserialize<engine::DateTime>(text);
    ASSERT_TRUE(back.Ok()) << text << ": " << back.Error;
    EXPECT_EQ(back.Value.Ticks(), value.Ticks()) << text;
    // Equal ticks alone would not reveal a lost kind, since the three 10:20:30 cases differ only
    // in that.
    EXPECT_EQ(back.Value.Kind(), value.Kind()) << text;
  }
  // An offset other than the device's gives the same instant in local time.
  auto shifted = Deserialize<engine::DateTime>(R"("2024-05-01T10:20:30+01:00")");
  ASSERT_TRUE(shifted.Ok()) << shifted.Error;
  EXPECT_EQ(shifted.Value.Kind(), engine::DateTimeKind::Local);
  // 10:20:30+01:00 is 09:20:30 in UTC, which the fixed +03:00 zone shows as 12:20:30.
  EXPECT_EQ(shifted.Value.Hour(), 12);
  EXPECT_FALSE(Deserialize<engine::DateTime>(R"("yesterday")").Ok());
  // The zone is static state, so the fixed one must not carry over into later tests.
  engine::DateTime::SetZone({});
}

TEST(WireWriterTest, BareValuesFormWholeBodies) {
  const auto id = engine::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_EQ(Serialize(id), R"("0f8fad5b-d9cb-469f-a165-70867728950e")");
  // 36 characters of id plus the two quotes.
  EXPECT_EQ(Serialize(id).size(), 38u);
  EXPECT_EQ(Serialize(std::optional<engine::Guid>()), "null");
  EXPECT_EQ(Serialize(true), "true");
  EXPECT_EQ(Serialize(static_cast<std::int16_t>(-7)), "-7");
  EXPECT_EQ(Serialize(Tint::Sign), "-2147483648");
  // An empty key is still written as a name.
  EXPECT_EQ(Serialize(std::map<std::string, std::vector<std::string>>{{"", {"not_enough_money"}}}),
            R"({"":["not_enough_money"]})");
}

TEST(WireWriterTest, StringsAreEscapedAndStayValidUtf8) {
  const std::pair<std::string, const char*> cases[] = {
      {"plain", R"("plain")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"\n\r\t\b\f", R"("\n\r\t\b\f")"},
      {std::string("\x01\x1f", 2), R"("\u0001\u001F")"},
      {"ünï €", "\"ünï €\""},
      {"\xF0\x9F\x8F\x92", "\"\xF0\x9F\x8F\x92\""},
      {"bad \xC3\x28 \xFF end", "\"bad \xEF\xBF\xBD( \xEF\xBF\xBD end\""},
      {"\xE2\x80\xA8", R"("\u2028")"},
  };
  for (const auto& [value, expected] : cases) {
    const std::string text = Serialize(value);
    EXPECT_EQ(text, expected);
    auto back = Deserialize<std::string>(text);
    // Only success is checked, because text whose bad bytes were replaced cannot come back equal
    // to its input.
    ASSERT_TRUE(back.Ok()) << text << ": " << back.Error;
  }
}

}  // namespace

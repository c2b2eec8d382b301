#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "data/json/Json.h"

namespace {

using data::json::Deserialize;

// More fields than the linear scan covers, so keys are found through the hash.
struct WideRecord {
  int A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, G = 0, H = 0, I = 0, J = 0;
  int Twin = 0;
  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&WideRecord::A>("a"), Field<&WideRecord::B>("b"), Field<&WideRecord::C>("c"),
                  Field<&WideRecord::D>("d"), Field<&WideRecord::E>("e"), Field<&WideRecord::F>("f"),
                  Field<&WideRecord::G>("g"), Field<&WideRecord::H>("Hotel"), Field<&WideRecord::I>("i"),
                  Field<&WideRecord::J>("j"), Field<&WideRecord::Twin>("a"));
  }
};

struct WideCase {
  const char* json;
  std::vector<int> values;  // A..J, Twin
};

TEST(FastReadTest, WideRecordFindsKeysInAnyOrderAndCase) {
  const WideCase cases[] = {
      {R"({"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7,"Hotel":8,"i":9,"j":10})",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}},
      {R"({"j":10,"i":9,"Hotel":8,"a":1})", {1, 0, 0, 0, 0, 0, 0, 8, 9, 10, 0}},
      {R"({"HOTEL":3,"J":4,"zz":5})", {0, 0, 0, 0, 0, 0, 0, 3, 0, 4, 0}},
      {R"({"hotel":3,"Hotel":8})", {0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0}},
      // A repeated wire key: right after "j" the cursor reaches the second
      // field of that key; elsewhere the first one is found.
      {R"({"j":1,"a":2,"a":3})", {3, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2}},
  };
  for (const auto& c : cases) {
    auto result = Deserialize<WideRecord>(c.json);
    ASSERT_TRUE(result.Ok()) << c.json << ": " << result.Error;
    const auto& v = result.Value;
    const std::vector<int> got{v.A, v.B, v.C, v.D, v.E, v.F, v.G, v.H, v.I, v.J, v.Twin};
    EXPECT_EQ(got, c.values) << c.json;
  }
}

// Long enough that the key buckets are built, then filled, then built again
// larger while the table grows; the last key repeats the first.
struct LongRecord {
  int Twin = 0;
  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&LongRecord::A>("k0"), Field<&LongRecord::B>("k1"), Field<&LongRecord::C>("k2"),
                  Field<&LongRecord::D>("k3"), Field<&LongRecord::E>("k4"), Field<&LongRecord::F>("k5"),
                  Field<&LongRecord::G>("k6"), Field<&LongRecord::H>("k7"), Field<&LongRecord::I>("k8"),
                  Field<&LongRecord::J>("k9"), Field<&LongRecord::K>("k10"), Field<&LongRecord::L>("k11"),
                  Field<&LongRecord::M>("k12"), Field<&LongRecord::N>("k13"), Field<&LongRecord::O>("k14"),
                  Field<&LongRecord::P>("k15"), Field<&LongRecord::Q>("k16"), Field<&LongRecord::R>("k17"),
                  Field<&LongRecord::S>("k18"), Field<&LongRecord::T>("k19"), Field<&LongRecord::Twin>("k0"));
  }
  int A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, G = 0, H = 0, I = 0, J = 0;
  int K = 0, L = 0, M = 0, N = 0, O = 0, P = 0, Q = 0, R = 0, S = 0, T = 0;
};

TEST(FastReadTest, LongRecordFindsEveryKeyOutOfOrder) {
  // Keys from last to first: each is looked up rather than met where the
  // table expects it.
  std::string reversed = "{";
  for (int i = 19; i >= 0; --i) reversed += "\"k" + std::to_string(i) + "\":" + std::to_string(100 + i) + ",";
  reversed.back() = '}';
  std::vector<int> all(20);
  for (int i = 0; i < 20; ++i) all[i] = 100 + i;
  std::vector<int> last(20, 0);
  last[19] = 1;
  const struct {
    std::string json;
    std::vector<int> values;  // the twenty fields
    int twin;
  } cases[] = {
      {reversed, all, 0},
      // An exact match moves the expected key on: after the last field comes
      // the second "k0", which only a key found exactly reaches.
      {R"({"k19":1,"k0":2})", last, 2},
  };
  for (const auto& c : cases) {
    for (const bool quick : {true, false}) {
      LongRecord record;
      std::string error;
      if (quick) {
        auto result = Deserialize<LongRecord>(c.json);
        error = result.Error;
        record = result.Value;
      } else {
        error = data::json::Populate(c.json, record);
      }
      ASSERT_TRUE(error.empty()) << c.json << ": " << error;
      const std::vector<int> got{record.A, record.B, record.C, record.D, record.E, record.F, record.G,
                                 record.H, record.I, record.J, record.K, record.L, record.M, record.N,
                                 record.O, record.P, record.Q, record.R, record.S, record.T};
      EXPECT_EQ(got, c.values) << c.json << (quick ? " (quick)" : " (full)");
      EXPECT_EQ(record.Twin, c.twin) << c.json << (quick ? " (quick)" : " (full)");
    }
  }
}

struct First {
  std::int64_t Left = 0;
  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&First::Left>("l"));
  }
};
struct Second {
  std::string Right;
  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&Second::Right>("r"));
  }
};
// The second base sits at an offset inside the record: its members must land
// in the right place.
struct Both : First, Second {
  double Own = 0;
  static constexpr auto JsonFields() {
    using namespace data::json;
    return Join(First::JsonFields(), Second::JsonFields(), Fields(Field<&Both::Own>("o")));
  }
};

TEST(FastReadTest, MembersOfEveryBaseLandInPlace) {
  auto result = Deserialize<Both>(R"({"o":2.5,"r":"text","l":-7})");
  ASSERT_TRUE(result.Ok()) << result.Error;
  EXPECT_EQ(result.Value.Left, -7);
  EXPECT_EQ(result.Value.Right, "text");
  EXPECT_EQ(result.Value.Own, 2.5);
}

// The full conversion straight to F; a value beyond F's range is the double
// narrowed to F, as the reader has always stored it.
template <class F>
F Reference(const char* text) {
  const char* end = text + std::strlen(text);
  F value{};
  if (std::from_chars(text, end, value, std::chars_format::general).ec == std::errc()) return value;
  double wide{};
  std::from_chars(text, end, wide, std::chars_format::general);
  return static_cast<F>(wide);
}

template <class F>
void ExpectSameAsFullConversion(const char* text) {
  struct Holder {
    F Value = -1;
    static constexpr auto JsonFields() {
      using namespace data::json;
      return Fields(data::json::Field<&Holder::Value>("v"));
    }
  };
  const std::string json = std::string(R"({"v":)") + text + "}";
  auto result = Deserialize<Holder>(json);
  const F expected = Reference<F>(text);
  if (std::isinf(expected)) {
    // Beyond the type's range the value is refused instead of becoming infinite.
    EXPECT_NE(result.Error.find("number out of range"), std::string::npos) << json << ": " << result.Error;
    return;
  }
  ASSERT_TRUE(result.Ok()) << json << ": " << result.Error;
  EXPECT_EQ(std::signbit(result.Value.Value), std::signbit(expected)) << json;
  EXPECT_EQ(result.Value.Value, expected) << json;
  // The full reader, which Deserialize's quick path stands in for, too.
  Holder full;
  ASSERT_EQ(data::json::Populate(json, full), "") << json;
  EXPECT_EQ(full.Value, expected) << json;
}

// The short-decimal conversion must give exactly the correctly rounded value,
// at and beyond the limits where it hands over to the full conversion.
TEST(FastReadTest, NumbersMatchTheCorrectlyRoundedValue) {
  const char* const texts[] = {"0.1",
                               "0.3",
                               "-0.0",
                               "1e22",
                               "1e23",
                               "1.5e-22",
                               "1e-23",
                               "123456789012345",
                               "1234567890123456",
                               "9007199254740993",
                               "0.1234567890123456789",
                               "0.30000000000000004441",
                               "1.00000005960464477539",
                               "123456789012345678901234567890",
                               "2.2250738585072014e-308",
                               "1.7976931348623157e308",
                               "3.4028235e38",
                               "1e-45",
                               "16777217",
                               "0.000001",
                               "5e-324",
                               "1E+2",
                               "7.0e0",
                               "4.35",
                               "1234.5678142857143",
                               "-98765.4321"};
  for (const char* text : texts) {
    ExpectSameAsFullConversion<double>(text);
    ExpectSameAsFullConversion<float>(text);
  }
}

TEST(FastReadTest, NumbersInTextKeepTheirForms) {
  const char* const texts[] = {"+1.5", "00012.5", "1.", ".5", "1e", "1e+", "-", "NaN", "Infinity", "1e0001"};
  for (const char* text : texts) {
    const auto parsed = data::json::detail::ParseDouble(text);
    double expected{};
    const char* begin = text[0] == '+' ? text + 1 : text;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(begin, end, expected, std::chars_format::general);
    const bool whole = error == std::errc() && stop == end;
    if (std::string(text) == "NaN") {
      ASSERT_TRUE(parsed && std::isnan(*parsed));
    } else if (std::string(text) == "Infinity") {
      ASSERT_TRUE(parsed && std::isinf(*parsed));
    } else {
      ASSERT_EQ(parsed.has_value(), whole) << text;
      if (whole) {
        EXPECT_EQ(*parsed, expected) << text;
      }
    }
  }
}

// The writer takes each base's members from that base, in the joined order.
TEST(FastReadTest, MembersOfEveryBaseAreWrittenFromPlace) {
  Both record;
  record.Left = -7;
  record.Right = "text";
  record.Own = 2.5;
  EXPECT_EQ(data::json::Serialize(record), R"({"l":-7,"r":"text","o":2.5})");
}

}  // namespace

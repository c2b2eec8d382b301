#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "WireRecords.h"
#include "data/json/Json.h"

namespace wire_test {
namespace {

// Lists of records behind shared pointers and records inside optionals,
// which the quick path reads through the records' tables.
struct Holders {
  std::vector<std::shared_ptr<Inner>> Shared;
  std::optional<Inner> Maybe;
  std::map<int, int> Levels;
  std::optional<std::vector<std::int16_t>> Shorts;
  std::optional<engine::DateTime> At;
  std::optional<double> Ratio;
  std::optional<std::int64_t> Big;
  std::shared_ptr<engine::Guid> Owner;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&Holders::Shared>("s"), Field<&Holders::Maybe>("m"), Field<&Holders::Levels>("l"),
                  Field<&Holders::Shorts>("h"), Field<&Holders::At>("t"), Field<&Holders::Ratio>("r"),
                  Field<&Holders::Big>("b"), Field<&Holders::Owner>("o"));
  }
};

struct Case {
  const char* name;
  std::string json;
  bool quick;  // whether the quick path takes it
};

// The quick path gives the full reader's value, or leaves the document to it.
TEST(QuickListsTest, RecordsBehindPointersGiveTheFullReadersValue) {
  const Case cases[] = {
      {"shared records, null among them", R"({"s":[{"v":1,"Label":"a"},null,{},{"Label":"b","v":2}]})", true},
      {"a null list, then a list", R"({"s":null,"s":[{"v":3}]})", true},
      {"an optional record, cleared and set", R"({"m":{"v":1},"m":null,"m":{"Label":"c"}})", true},
      {"integer maps out of order, repeated", R"({"l":{"2":20,"1":10,"2":21,"-5":0}})", true},
      {"a shared record element that is not an object", R"({"s":[{"v":1},"x"]})", false},
      {"a shared record with a wrong member", R"({"s":[{"v":"one"}]})", false},
      {"a map key that is no integer", R"({"l":{"x":1}})", false},
      {"integer map keys in other spellings",
       R"({"l":{"007":1,"+5":2,"-0":3,"\u0031":4,"12" : 5, "8":6,"-2147483648":7}})", true},
      {"integer map keys with blanks around them", "{\"l\": {\n  \"1\": 10,\n  \"-2\": 20\n}}", true},
      {"an integer map key out of range", R"({"l":{"2147483648":1}})", false},
      {"an integer map key of 18 digits, out of range", R"({"l":{"123456789012345678":1}})", false},
      {"an integer map key with a fraction or exponent", R"({"l":{"1.5":1}})", false},
      {"an integer map key that is empty or not closed", R"({"l":{"":1}})", false},
      {"an integer map key without its colon", R"({"l":{"1"})", false},
      {"short integers in place, a null list, an empty one", R"({"h":[-32768,0,32767],"h":null,"h":[],"h":[5]})", true},
      {"a short integer out of range", R"({"h":[1,32768]})", false},
      {"a short integer with a fraction", R"({"h":[1.5]})", false},
      {"scalars inside optionals and a shared pointer",
       R"({"t":"2026-12-30T19:00:00.5Z","r":0.1,"b":-9223372036854775808,"o":"C1000000-0000-4000-8000-0000000000FF"})",
       true},
      {"scalars inside optionals cleared", R"({"t":"2026-01-01T00:00:00","t":null,"r":null,"b":null,"o":null})", true},
      {"a malformed date-time", R"({"t":"tomorrow"})", false},
      {"an optional integer beyond 64 bits", R"({"b":9223372036854775808})", false},
      {"a malformed GUID behind a shared pointer", R"({"o":"nope"})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Holders quick;
    const bool took =
        data::json::ReadQuickly(c.json, data::json::Slot{&data::json::TypeOf<Holders>(), &quick, {}}, {});
    EXPECT_EQ(took, c.quick);
    Holders full;
    const std::string fullError = data::json::Populate(c.json, full);
    if (took) {
      EXPECT_EQ(fullError, "");
      EXPECT_EQ(data::json::Serialize(quick), data::json::Serialize(full));
      // Null elements stay null pointers; the others are records of their own.
      for (std::size_t i = 0; i < full.Shared.size(); ++i) {
        EXPECT_EQ(quick.Shared[i] == nullptr, full.Shared[i] == nullptr) << i;
      }
    }
    const auto decoded = data::json::Deserialize<Holders>(c.json);
    EXPECT_EQ(decoded.Error, fullError);
    if (decoded.Ok()) {
      EXPECT_EQ(data::json::Serialize(decoded.Value), data::json::Serialize(full));
    }
  }
}

// Long lists of records, of records behind shared pointers and of text.
struct LongLists {
  std::vector<Inner> Values;
  std::vector<std::shared_ptr<Inner>> Shared;
  std::vector<std::string> Texts;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&LongLists::Values>("v"), Field<&LongLists::Shared>("s"), Field<&LongLists::Texts>("t"));
  }
};

// The quick path grows long lists faster than one at a time and fits them
// afterwards: every element arrives in order, the lists hold the full
// reader's value, and none keeps more than twice its size in room.
TEST(QuickListsTest, LongListsGiveTheFullReadersValueAndKeepLittleRoomUnused) {
  for (const std::size_t count : {1u, 4u, 5u, 63u, 64u, 65u, 256u, 257u, 300u, 1024u, 1025u, 3000u}) {
    SCOPED_TRACE(count);
    std::string values;
    std::string texts;
    for (std::size_t i = 0; i < count; ++i) {
      const std::string label = "label number " + std::to_string(i) + (i % 3 == 0 ? " with more text past sixteen" : "");
      values += (i ? "," : "") + std::string(R"({"v":)") + std::to_string(i) + R"(,"Label":")" + label + "\"}";
      texts += (i ? ",\"" : "\"") + label + "\"";
    }
    // The second list of records comes twice: it is appended to.
    const std::string json =
        R"({"v":[)" + values + R"(],"s":[)" + values + R"(],"s":[)" + values + R"(],"t":[)" + texts + "]}";
    LongLists quick;
    ASSERT_TRUE(
        data::json::ReadQuickly(json, data::json::Slot{&data::json::TypeOf<LongLists>(), &quick, {}}, {}));
    LongLists full;
    ASSERT_EQ(data::json::Populate(json, full), "");
    EXPECT_EQ(data::json::Serialize(quick), data::json::Serialize(full));
    ASSERT_EQ(quick.Values.size(), count);
    ASSERT_EQ(quick.Shared.size(), 2 * count);
    EXPECT_EQ(quick.Values.back().Value, static_cast<int>(count - 1));
    EXPECT_EQ(quick.Shared[count]->Value, 0);
    for (const std::size_t room : {quick.Values.capacity(), quick.Shared.capacity() / 2, quick.Texts.capacity()}) {
      EXPECT_LE(room, std::max<std::size_t>(2 * count, 64));
    }
  }
}

// Lists of integers of several widths: the 32-bit list read by the member
// loop, a list behind a shared pointer and lists of wider and narrower
// numbers, each read through the list type.
struct IntegerLists {
  std::vector<std::int32_t> Ints;
  std::shared_ptr<std::vector<std::int32_t>> SharedInts;
  std::vector<std::int64_t> Longs;
  std::vector<std::uint8_t> Bytes;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&IntegerLists::Ints>("i"), Field<&IntegerLists::SharedInts>("p"),
                  Field<&IntegerLists::Longs>("l"), Field<&IntegerLists::Bytes>("b"));
  }
};

// Long lists of integers hold every number in order, are appended to when
// their key comes again, and keep no more than twice their size in room;
// the sizes lie around the lengths at which the read's gathering of numbers
// fills up (256 to 2048 numbers, by their width).
TEST(QuickListsTest, LongIntegerListsGiveTheFullReadersValueAndKeepLittleRoomUnused) {
  for (const std::size_t count : {0u, 1u, 5u, 150u, 255u, 256u, 257u, 511u, 512u, 513u, 1025u, 2047u, 2048u, 2049u, 5000u}) {
    SCOPED_TRACE(count);
    std::string ints;
    std::string longs;
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) {
      ints += (i ? "," : "") + std::to_string(static_cast<std::int32_t>(i * 2654435761u));
      longs += (i ? "," : "") + std::to_string(static_cast<std::int64_t>(i) * -3037000493);
      bytes += (i ? "," : "") + std::to_string(i % 256);
    }
    // Each list comes twice, the second time after a short one: it is
    // appended to.
    const std::string json = R"({"i":[)" + ints + R"(],"i":[7,8],"i":[)" + ints + R"(],"p":[)" + ints +
                             R"(],"l":[)" + longs + R"(],"l":[)" + longs + R"(],"b":[)" + bytes + "]}";
    IntegerLists quick;
    ASSERT_TRUE(
        data::json::ReadQuickly(json, data::json::Slot{&data::json::TypeOf<IntegerLists>(), &quick, {}}, {}));
    IntegerLists full;
    ASSERT_EQ(data::json::Populate(json, full), "");
    EXPECT_EQ(quick.Ints, full.Ints);
    ASSERT_TRUE(quick.SharedInts && full.SharedInts);
    EXPECT_EQ(*quick.SharedInts, *full.SharedInts);
    EXPECT_EQ(quick.Longs, full.Longs);
    EXPECT_EQ(quick.Bytes, full.Bytes);
    ASSERT_EQ(quick.Ints.size(), 2 * count + 2);
    ASSERT_EQ(quick.Longs.size(), 2 * count);
    if (count > 0) {
      EXPECT_EQ(quick.Ints[count + 2 + count - 1], static_cast<std::int32_t>((count - 1) * 2654435761u));
      EXPECT_EQ(quick.Longs.back(), static_cast<std::int64_t>(count - 1) * -3037000493);
    }
    for (const auto& [size, room] : {std::pair{quick.Ints.size(), quick.Ints.capacity()},
                                     std::pair{quick.SharedInts->size(), quick.SharedInts->capacity()},
                                     std::pair{quick.Longs.size(), quick.Longs.capacity()},
                                     std::pair{quick.Bytes.size(), quick.Bytes.capacity()}}) {
      EXPECT_LE(room, std::max<std::size_t>(2 * size, 4));
    }
  }
  // A number out of its type's range gives the document up wherever it
  // stands, in the first gathering or after it.
  for (const std::size_t at : {0u, 300u, 600u, 3000u}) {
    SCOPED_TRACE(at);
    std::string ints;
    std::string bytes;
    for (std::size_t i = 0; i <= at; ++i) {
      ints += (i ? "," : "") + (i == at ? std::string("2147483648") : std::to_string(i));
      bytes += (i ? "," : "") + (i == at ? std::string("256") : std::to_string(i % 256));
    }
    for (const std::string& json : {R"({"i":[)" + ints + "]}", R"({"p":[)" + ints + "]}", R"({"b":[)" + bytes + "]}"}) {
      IntegerLists quick;
      EXPECT_FALSE(
          data::json::ReadQuickly(json, data::json::Slot{&data::json::TypeOf<IntegerLists>(), &quick, {}}, {}));
      EXPECT_FALSE(data::json::Deserialize<IntegerLists>(json).Ok());
    }
  }
}

}  // namespace
}  // namespace wire_test

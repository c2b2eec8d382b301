/*
 * Parses short JSON texts into ValueRecord and checks what its lookups give back. A record is
 * walked key by key or by index, and the typed getters return an empty optional when the value is
 * absent or does not fit the type asked for. The same view can be handed to Populate, which fills
 * a typed record from a subtree and returns an empty string on success.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/json/Json.h"
#include "tests/data/json/WireRecords.h"

namespace {

using data::json::ValueRecord;

TEST(ValueRecordTest, ReadsNamedValuesOfEveryKind) {
  std::string error;
  auto record = ValueRecord::Parse(
      R"({"number":7,"big":9000000000,"ratio":1.5,"whole":2.0,"name":"Ann","on":true,"none":null,)"
      R"("playersOp":[{"number":1},{"number":2}],"logo":{"logoId":3}})",
      &error);
  ASSERT_TRUE(record.has_value()) << error;
  EXPECT_TRUE(record->IsRecord());
  EXPECT_TRUE(record->ContainsKey("none"));
  EXPECT_FALSE(record->ContainsKey("missing"));
  EXPECT_FALSE(record->ContainsKey("Number"));
  EXPECT_EQ(record->GetInt("number"), 7);
  // 9000000000 is above the int maximum of 2147483647, so it can be had through GetLong alone. In
  // the same way 2.0 counts as an integer and 1.5 does not.
  EXPECT_EQ(record->GetInt("big"), std::nullopt);
  EXPECT_EQ(record->GetLong("big"), 9000000000LL);
  EXPECT_EQ(record->GetInt("whole"), 2);
  EXPECT_EQ(record->GetInt("ratio"), std::nullopt);
  EXPECT_EQ(record->GetDouble("number"), 7.0);
  EXPECT_EQ(record->GetString("name"), "Ann");
  EXPECT_EQ(record->GetString("number"), std::nullopt);
  EXPECT_EQ(record->GetBool("on"), true);
  EXPECT_TRUE(record->Get("none").IsNull());
  EXPECT_TRUE(record->Get("missing").IsNull());
  EXPECT_EQ(record->Get("logo").GetInt("logoId"), 3);
  // A missing key gives a null record that still accepts lookups, so a chain needs no check at
  // each step.
  EXPECT_EQ(record->Get("missing").GetInt("logoId"), std::nullopt);

  auto players = record->GetList("playersOp");
  ASSERT_TRUE(players.has_value());
  ASSERT_EQ(players->size(), 2u);
  EXPECT_EQ((*players)[1].GetInt("number"), 2);
  EXPECT_FALSE(record->GetList("logo").has_value());
  EXPECT_EQ(record->Keys().size(), 9u);
}

TEST(ValueRecordTest, ViewsKeepTheDocumentAlive) {
  // Declared outside the block so that it outlives the record it was taken from.
  ValueRecord inner;
  {
    auto record = ValueRecord::Parse(R"({"a":{"b":[10,20]}})");
    ASSERT_TRUE(record.has_value());
    inner = record->Get("a").Get("b");
  }
  ASSERT_EQ(inner.Size(), 2u);
  EXPECT_EQ(inner.At(1).AsInt(), 20);
  EXPECT_TRUE(inner.At(5).IsNull());
  EXPECT_EQ(inner.ToJson(), "[10,20]");
}

TEST(ValueRecordTest, BadTextIsRefusedWithAReason) {
  std::string error;
  EXPECT_FALSE(ValueRecord::Parse("{\"a\":", &error).has_value());
  EXPECT_NE(error.find("not valid JSON"), std::string::npos);
  data::json::ReadOptions shallow;
  // The text below opens six arrays, two more than this allows.
  shallow.MaxDepth = 4;
  EXPECT_FALSE(ValueRecord::Parse("[[[[[[1]]]]]]", &error, shallow).has_value());
  EXPECT_NE(error.find("nesting"), std::string::npos) << error;
}

TEST(ValueRecordTest, ASubtreeReadsIntoARecordLikeText) {
  auto record = ValueRecord::Parse(R"({"payload":{"c":4,"Numbers":[1,2],"Ratio":0.1,"Shade":"Blue"}})");
  ASSERT_TRUE(record.has_value());
  wire_test::Sample sample;
  ASSERT_EQ(data::json::Populate(record->Get("payload"), sample), "");
  EXPECT_EQ(sample.Count, 4);
  EXPECT_EQ(sample.Numbers.size(), 2u);
  EXPECT_EQ(sample.Ratio, 0.1);
  EXPECT_EQ(sample.Shade, wire_test::Tint::Blue);
  // The payload's "c" is the number 4, not an object, so a non-empty error comes back.
  EXPECT_NE(data::json::Populate(record->Get("payload").Get("c"), sample), "");
}

}  // namespace

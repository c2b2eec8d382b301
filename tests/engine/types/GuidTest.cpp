/*
 * Checks how Guid reads and writes text, compares, hashes and generates values. Most tests build
 * values with Parse or TryParse and go back through ToString, so the text form is the common
 * yardstick. The generator test also swaps the static random source and must put the default back,
 * since the setting would carry over to later tests.
 */
#include "engine/types/Guid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <unordered_set>
#include <vector>

namespace {

using engine::Guid;

// This is the exact form ToString gives: lower case, hyphens, no braces. The ordering and
// round-trip checks depend on that.
constexpr const char* kCanonical = "0f8fad5b-d9cb-469f-a165-70867728950e";

TEST(GuidTest, ParsesAcceptedFormsToTheSameValue) {
  const Guid expected = Guid::Parse(kCanonical);
  // Letter case and one matching pair of braces make no difference to the value, and neither
  // survives into the text written back.
  for (const char* text :
       {"0f8fad5b-d9cb-469f-a165-70867728950e", "0F8FAD5B-D9CB-469F-A165-70867728950E",
        "{0f8fad5b-d9cb-469f-a165-70867728950e}", "{0F8FaD5b-d9cB-469f-A165-70867728950e}"}) {
    auto parsed = Guid::TryParse(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_EQ(*parsed, expected) << text;
    EXPECT_EQ(parsed->ToString(), kCanonical) << text;
  }
}

TEST(GuidTest, RejectsMalformedText) {
  // The fourth text has the right length of 36 but a hyphen in the wrong place, so a length check
  // would not be enough to reject it. A brace on one side, round brackets and a leading space are
  // refused as well.
  for (const char* text : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5b-d9cb-469f-a165-70867728950e0",
                           "0f8fad5bd9cb-469f-a165-70867728950e-", "0f8fad5b-d9cb-469f-a165-70867728950g",
                           "{0f8fad5b-d9cb-469f-a165-70867728950e", "0f8fad5b-d9cb-469f-a165-70867728950e}",
                           "(0f8fad5b-d9cb-469f-a165-70867728950e)", " 0f8fad5b-d9cb-469f-a165-70867728950e",
                           "0f8fad5b+d9cb-469f-a165-70867728950e"}) {
    EXPECT_FALSE(Guid::TryParse(text).has_value()) << text;
  }
  EXPECT_THROW(Guid::Parse("nope"), std::invalid_argument);
}

TEST(GuidTest, EmptyIsAllZeroAndDefault) {
  EXPECT_TRUE(Guid().IsEmpty());
  EXPECT_EQ(Guid::Empty(), Guid());
  EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
  EXPECT_FALSE(Guid::Parse(kCanonical).IsEmpty());
}

TEST(GuidTest, OrderingFollowsCanonicalText) {
  std::vector<std::string> texts = {
      "ffffffff-0000-0000-0000-000000000000", "00000000-0000-0000-0000-000000000001",
      "0a000000-0000-0000-0000-000000000000", "00000000-0000-0000-0001-000000000000",
      "a0000000-0000-0000-0000-000000000000", kCanonical};
  std::vector<Guid> guids;
  for (const auto& text : texts) guids.push_back(Guid::Parse(text));
  // Both lists are sorted on their own and must agree position by position. Hyphens sit at fixed
  // places and digits sort before lower-case letters, so text order equals byte order from the
  // left. The bytes must compare as unsigned, or those starting with a0 and ff would come before
  // 00.
  std::sort(texts.begin(), texts.end());
  std::sort(guids.begin(), guids.end());
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(guids[i].ToString(), texts[i]);
}

TEST(GuidTest, HashAgreesWithEquality) {
  // The first two entries are one value in two spellings. They collapse into one element only if
  // equal values also give equal hashes, leaving two elements with the empty one.
  std::unordered_set<Guid> set{Guid::Parse(kCanonical), Guid::Parse("{0F8FAD5B-D9CB-469F-A165-70867728950E}"),
                               Guid::Empty()};
  EXPECT_EQ(set.size(), 2u);
  EXPECT_EQ(set.count(Guid::Parse(kCanonical)), 1u);
}

TEST(GuidTest, NewGuidIsRandomVersionFourUnlessASourceIsInstalled) {
  std::set<Guid> seen;
  for (int i = 0; i < 100; ++i) {
    const Guid guid = Guid::NewGuid();
    const std::string text = guid.ToString();
    // Position 14 opens the third group and holds the version digit. Position 19 opens the fourth
    // group, where the variant bits 10 allow just 8, 9, a or b.
    EXPECT_EQ(text[14], '4');
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
    seen.insert(guid);
  }
  EXPECT_EQ(seen.size(), 100u);

  // Bytes from an installed source are used as they come: the expected texts have 0 and not 4 in
  // the version position. Byte 15 is the last pair of digits, so the counter shows up at the end.
  Guid::SetRandomSource([counter = 0](Guid::Bytes& bytes) mutable {
    bytes.fill(0);
    bytes[15] = static_cast<std::uint8_t>(++counter);
  });
  EXPECT_EQ(Guid::NewGuid().ToString(), "00000000-0000-0000-0000-000000000001");
  EXPECT_EQ(Guid::NewGuid().ToString(), "00000000-0000-0000-0000-000000000002");
  // An empty source brings the random generator back, as the version digit below confirms.
  Guid::SetRandomSource({});
  EXPECT_EQ(Guid::NewGuid().ToString()[14], '4');
}

}  // namespace

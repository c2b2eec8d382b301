/*
 * Checks the Random facade in two ways: seeded runs for repeatability and spread, and a scripted
 * bit source where exact results matter. The source and the Guid hook are shared static state, so
 * what a test installs has to be removed again, by TearDown for the source and by the last test
 * itself for the hook.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <set>
#include <vector>

#include "engine/util/Random.h"

namespace engine {
namespace {

// Hands out the given bits in order, then repeats the last one.
class ScriptedSource final : public RandomSource {
 public:
  // The list must hold at least one value, because NextBits reads the front without checking.
  explicit ScriptedSource(std::deque<std::uint64_t> bits) : bits_(std::move(bits)) {}
  std::uint64_t NextBits() override {
    const std::uint64_t v = bits_.front();
    if (bits_.size() > 1) bits_.pop_front();
    return v;
  }

 private:
  std::deque<std::uint64_t> bits_;
};

class RandomTest : public ::testing::Test {
 protected:
  // Keeps a scripted source from feeding the next test.
  void TearDown() override { Random::SetSource(nullptr); }
};

TEST_F(RandomTest, SameSeedGivesSameSequence) {
  auto draw = [] {
    std::vector<double> values;
    for (int i = 0; i < 20; ++i) {
      values.push_back(Random::Range(0, 1000));
      values.push_back(Random::Range(-1.0f, 1.0f));
    }
    return values;
  };
  Random::Seed(42);
  const auto first = draw();
  Random::Seed(42);
  EXPECT_EQ(draw(), first);
  Random::Seed(43);
  EXPECT_NE(draw(), first);
}

TEST_F(RandomTest, IntegerRangeIsHalfOpenAndEmptyGivesLow) {
  Random::Seed(7);
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) seen.insert(Random::Range(-2, 3));
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));

  // An empty or reversed range returns the low bound.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  for (int i = 0; i < 50; ++i) {
    // The width of this range does not fit in an int, so the span has to be computed in a wider or
    // unsigned type.
    const int v = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(v, std::numeric_limits<int>::max());
  }
}

TEST_F(RandomTest, FloatRangeReachesBothEnds) {
  // The draws use 24 bits: 0 gives the low end, 2^24 - 1 gives exactly the high end, and 2^23
  // lands near the middle, about 3.
  Random::SetSource(std::make_shared<ScriptedSource>(std::deque<std::uint64_t>{0, (1u << 24) - 1, 1u << 23}));
  EXPECT_EQ(Random::Range(2.0f, 4.0f), 2.0f);
  EXPECT_EQ(Random::Range(2.0f, 4.0f), 4.0f);
  const float middle = Random::Range(2.0f, 4.0f);
  EXPECT_GT(middle, 2.9f);
  EXPECT_LT(middle, 3.1f);
}

TEST_F(RandomTest, UnitCirclePointsStayInsideAndSpread) {
  Random::Seed(1);
  int left = 0;
  for (int i = 0; i < 500; ++i) {
    const auto p = Random::InsideUnitCircle();
    EXPECT_LE(std::hypot(p.x, p.y), 1.0f + 1e-6f);
    left += p.x < 0 ? 1 : 0;
  }
  // An even spread puts about 250 of the 500 points on the left, so the bounds leave wide room for
  // chance.
  EXPECT_GT(left, 150);
  EXPECT_LT(left, 350);
}

TEST_F(RandomTest, GuidBytesCarryVersionAndVariant) {
  Random::SetSource(std::make_shared<ScriptedSource>(std::deque<std::uint64_t>{~0ULL, 0}));
  const auto ones = Random::GuidBytes();
  // Byte 6 starts as 0xFF and its high nibble becomes the version, 4, giving 0x4F. The second GUID
  // draws only zeros, as the script repeats its last value, which leaves the bare version 0x40 and
  // variant 0x80.
  EXPECT_EQ(ones[6], 0x4F);
  EXPECT_EQ(ones[8] & 0xC0, 0x80);
  const auto zeros = Random::GuidBytes();
  EXPECT_EQ(zeros[6], 0x40);
  EXPECT_EQ(zeros[8], 0x80);
  EXPECT_NE(ones, zeros);
}

TEST_F(RandomTest, SeededRunRepeatsItsIdentifiers) {
  Random::UseForGuids();
  Random::Seed(9);
  const Guid first = Guid::NewGuid();
  const Guid own = Random::NewGuid();
  Random::Seed(9);
  EXPECT_EQ(Guid::NewGuid(), first);
  EXPECT_EQ(Random::NewGuid(), own);
  EXPECT_NE(first, own);
  EXPECT_EQ(first.ToString()[14], '4');
  // TearDown resets only the source of Random, so the Guid hook set by UseForGuids is cleared
  // here.
  Guid::SetRandomSource({});
}

}  // namespace
}  // namespace engine

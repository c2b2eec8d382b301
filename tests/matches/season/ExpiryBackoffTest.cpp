#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "matches/season/ExpiryBackoff.h"

namespace matches_test {
namespace {

using Tamvire::Game::Views::ExpiryBackoff;
using D = ExpiryBackoff::Decision;

// One reload at the expiry, then reloads after 2, 4, 8 ... seconds, at most
// a minute apart, while the countdown stays expired; a running countdown
// clears the rule, so the next expiry reloads at once.
TEST(ExpiryBackoffTest, AnExpiredCountdownBacksOffUntilItRunsAgain) {
  ExpiryBackoff backOff;
  std::vector<std::int64_t> reloads;
  for (std::int64_t now = 1000; now <= 1300; ++now) {
    if (backOff.Decide(now) != D::None) reloads.push_back(now - 1000);
  }
  EXPECT_EQ(reloads, (std::vector<std::int64_t>{0, 2, 6, 14, 30, 62, 122, 182, 242}));
  backOff.Reset();
  EXPECT_EQ(backOff.Decide(1301), D::First);
  EXPECT_EQ(backOff.Decide(1302), D::None);
}

// The expiry itself reloads blocking the screen; while the countdown stays
// out the reloads come in the background after 2, 4, 8 ... at most 60 seconds.
TEST(ExpiryBackoffTest, OnlyTheFirstReloadOfAnExpiryBlocks) {
  ExpiryBackoff backoff;
  struct Step {
    std::int64_t now;
    D expected;
  };
  const Step steps[] = {{1000, D::First}, {1001, D::None},  {1002, D::Retry}, {1005, D::None},
                        {1006, D::Retry}, {1013, D::None},  {1014, D::Retry}, {1030, D::Retry},
                        {1062, D::Retry}, {1121, D::None},  {1122, D::Retry}, {1182, D::Retry},
                        {1183, D::None},  {1241, D::None}};
  for (const Step& step : steps) EXPECT_EQ(backoff.Decide(step.now), step.expected) << "at " << step.now;
  EXPECT_EQ(backoff.Wait(), ExpiryBackoff::LongestWait);
  backoff.Reset();
  EXPECT_EQ(backoff.Wait(), ExpiryBackoff::FirstWait);
  EXPECT_EQ(backoff.Decide(1242), D::First) << "a countdown that ran again starts over";
}

}  // namespace
}  // namespace matches_test

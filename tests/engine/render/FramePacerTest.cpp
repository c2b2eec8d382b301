#include "engine/render/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(FramePacerTest, HeadlessReportsAFixedDeltaAndNeverSleeps) {
  FramePacer pacer(false, 45);
  int sleeps = 0;
  pacer.SetClockForTests([] { return FramePacer::Clock::time_point{}; }, [&](auto) { ++sleeps; });
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(pacer.NextFrame(), 1.0 / 45);
  EXPECT_EQ(sleeps, 0);
  pacer.TargetFrameRate(0);
  EXPECT_EQ(pacer.TargetFrameRate(), FramePacer::kDefaultFrameRate);
}

TEST(FramePacerTest, RealTimeSleepsUntilTheNextFrameIsDueAndCapsStalls) {
  FramePacer pacer(true, 50);  // 20 ms frames
  FramePacer::Clock::time_point now{};
  std::vector<FramePacer::Clock::duration> slept;
  pacer.SetClockForTests([&] { return now; },
                         [&](FramePacer::Clock::duration d) {
                           slept.push_back(d);
                           now += d;
                         });
  EXPECT_NEAR(pacer.NextFrame(), 0.02, 1e-9);  // first frame: nominal delta
  now += 5ms;                                  // the frame's work took 5 ms
  EXPECT_NEAR(pacer.NextFrame(), 0.02, 1e-9);
  ASSERT_EQ(slept.size(), 1u);
  EXPECT_EQ(slept[0], 15ms);
  now += 2s;  // a stall
  EXPECT_NEAR(pacer.NextFrame(), FramePacer::kMaxDelta, 1e-9);
  EXPECT_EQ(slept.size(), 1u);
  // After a stall the schedule restarts instead of racing through missed frames.
  now += 1ms;
  EXPECT_NEAR(pacer.NextFrame(), 0.02, 1e-9);
  EXPECT_EQ(slept.back(), 19ms);
}

}  // namespace
}  // namespace engine

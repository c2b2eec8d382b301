/*
 * Checks that the pointer and wheel axes give one frame's summed input times 0.1 and fall back to
 * zero in a frame without input.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Input.h"

namespace engine {
namespace {

using InputAxesTest = testing::UiFixture;

TEST_F(InputAxesTest, WheelAndPointerAxesReadTheFrameTimesATenth) {
  // Sets the starting point. The two later moves add up to (50, -10) from here, hence 5 and -1.
  Input::FeedPointerMove({100, 100});
  Frames(1);
  Input::FeedPointerMove({130, 80});
  Input::FeedPointerMove({150, 90});
  Input::FeedWheel({0, 2});
  Frames(1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 5);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
  Frames(1);  // nothing happened in this frame
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);
}

}  // namespace
}  // namespace engine

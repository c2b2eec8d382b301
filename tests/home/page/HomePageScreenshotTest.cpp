#include "home/page/HomeStyle.h"
#include "tests/home/ScreenshotSupport.h"
#include "tests/home/page/HomeTestSupport.h"

namespace shell_home_test {
namespace {

using Tamvire::Game::Views::HomeStyle;

// The client of the "queues" scenario drawn headless.
class HomePageScreenshotTest : public HomeClientTest {
 protected:
  std::string Scenario() const override { return "queues"; }
  void SetUp() override {
    HomeClientTest::SetUp();
    host_ = shell_test::AttachRenderHost();
    ASSERT_NE(host_, nullptr);
  }
  void TearDown() override {
    host_.reset();
    HomeClientTest::TearDown();
  }
  std::unique_ptr<engine::RenderHost> host_;
};

TEST_F(HomePageScreenshotTest, BothQueueBoxesAreDrawn) {
  Client().Driver().Step(30);  // the intro animation
  const shell_test::Screenshot shot = shell_test::Screenshot::Take(*host_, Client().Driver(), "home-queues");
  ASSERT_FALSE(shot.empty()) << shot.error();
  // A box is 1000 x 140 reference pixels, a quarter of that on this surface;
  // its caption, count and stop button cover part of it.
  const int boxArea = static_cast<int>(HomeStyle::QueueBoxSize.x * HomeStyle::QueueBoxSize.y / 4);
  EXPECT_GT(shot.CountColour(HomeStyle::MatchQueueColor), boxArea / 3) << "the match queue box";
  EXPECT_GT(shot.CountColour(HomeStyle::CupQueueColor), boxArea / 3) << "the cup queue box";
}

}  // namespace
}  // namespace shell_home_test

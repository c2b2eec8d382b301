/*
 * Draws the signed-in main screen headless and checks that the header reaches the picture as well
 * as the labels.
 */
#include "tests/home/ScreenshotSupport.h"
#include "tests/home/main/MainScreenTestSupport.h"

namespace shell_main_test {
namespace {

// The client drawn headless as the executable draws it.
class MainScreenScreenshotTest : public MainScreenTest {
 protected:
  void SetUp() override {
    MainScreenTest::SetUp();
    host_ = shell_test::AttachRenderHost();
    ASSERT_NE(host_, nullptr);
  }
  void TearDown() override {
    // The render host goes before the base class destroys the client, the reverse of SetUp.
    host_.reset();
    MainScreenTest::TearDown();
  }
  std::unique_ptr<engine::RenderHost> host_;
};

TEST_F(MainScreenScreenshotTest, TheHeaderShowsTheSignedInClub) {
  EXPECT_EQ(Screen().teamName->text(), "Ice Wolves");
  EXPECT_EQ(Screen().coinsPanel->_label->text(), "48250");
  EXPECT_EQ(Screen().goldPanel->_label->text(), "320");
  EXPECT_EQ(Screen().energyPanel->_label->text(), "<b>37</b>/<size=27>100</size>");

  // The label checks above would pass with nothing drawn, so the picture is examined too. At a
  // height of 960 the header share is 960 * 300 / 1920 = 150.
  const shell_test::Screenshot shot = shell_test::Screenshot::Take(*host_, Client().Driver(), "main-header");
  ASSERT_FALSE(shot.empty()) << shot.error();
  // The header takes the top 300 of the 1920 reference rows.
  EXPECT_GT(shot.DistinctColours(shot.height() * 300 / 1920), 8u)
      << "the header is drawn: texts, counters and the bar";
}

}  // namespace
}  // namespace shell_main_test

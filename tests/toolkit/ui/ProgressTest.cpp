/*
 * Checks the progress bar and the progress button in the headless interface world. The bar test
 * sets a range and a value and reads back the stored value, the foreground width and the band
 * colour. The button test starts a one-second lock, runs frames of known length and watches the
 * fill, the clicks that get through and the completion event.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Input.h"
#include "tests/engine/ui/UiFixture.h"
#include "toolkit/ui/ProgressBar.h"
#include "toolkit/ui/ProgressButton.h"

namespace ZRTools::UI {
namespace {

using engine::Color;

class ProgressTest : public engine::testing::UiFixture {};

TEST_F(ProgressTest, BarWidthAndBandFollowTheValue) {
  // Three bands over a 200 wide bar: up to 200 red, up to 133.3 yellow, up to 66.7 blue.
  ProgressBar* bar = ProgressBar::Create(&canvasRect_->gameObject(), "Bar", {200, 20},
                                         {{Color::Red()}, {Color::Yellow()}, {Color::Blue()}});
  ASSERT_FLOAT_EQ(bar->Size(), 200);
  struct Row {
    float min, max, value;
    float stored, width;
    Color band;
  };
  // The width is 200 x (value - min) / (max - min): 12 in 5..15 gives 140, which is above 133.3
  // and so red. Values outside the range are stored as its nearer end, and the empty range 5..5
  // gives width 0.
  const std::vector<Row> rows = {
      {0, 10, 12, 10, 200, Color::Red()},  {0, 10, 9, 9, 180, Color::Red()},
      {0, 10, 4, 4, 80, Color::Yellow()},  {0, 10, 2, 2, 40, Color::Blue()},
      {0, 10, -3, 0, 0, Color::Blue()},    {5, 15, 7, 7, 40, Color::Blue()},
      {5, 15, 12, 12, 140, Color::Red()},  {5, 5, 5, 5, 0, Color::Blue()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.min << ".." << row.max << " at " << row.value);
    bar->min = row.min;
    bar->max = row.max;
    bar->CurrentProgress(row.value);
    EXPECT_FLOAT_EQ(bar->CurrentProgress(), row.stored);
    EXPECT_NEAR(bar->foreground->rectTransform()->rect().width, row.width, 1e-3);
    EXPECT_EQ(bar->foreground->color(), row.band);
  }

  // The first argument becomes the maximum, the second the minimum.
  bar->SetProgress(8, 2);
  EXPECT_FLOAT_EQ(bar->min, 2);
  EXPECT_FLOAT_EQ(bar->max, 8);
  EXPECT_FLOAT_EQ(bar->CurrentProgress(), 8) << "a new range shows a full bar";
  EXPECT_NEAR(bar->TargetSize(), 200, 1e-3);
}

class ProgressButtonTest : public engine::testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    button_ = ProgressButton::Create(&canvasRect_->gameObject(), "Reroll", {200, 200});
    button_->ProgressTime(1);
    button_->progressComplete.AddListener([this] { ++completed_; });
    button_->button->onClick().AddListener([this] { ++clicks_; });
    Frames();
  }

  void Tap() {
    engine::Input::FeedPointerDown({540, 960});
    engine::Input::FeedPointerUp({540, 960});
    // This frame adds 0.01 s to a running lock, which the times in the test below count.
    Frames(1, 0.01);
  }

  ProgressButton* button_ = nullptr;
  int completed_ = 0;
  int clicks_ = 0;
};

TEST_F(ProgressButtonTest, LocksForItsTimeAndCompletesOnce) {
  engine::Image* fill = button_->progressImage.Get();
  ASSERT_NE(fill, nullptr);
  EXPECT_FALSE(fill->enabled());
  EXPECT_EQ(fill->fillMethod(), engine::Image::FillMethod::Radial360);
  Tap();
  EXPECT_EQ(clicks_, 1);

  button_->StartTimer();
  EXPECT_TRUE(fill->enabled());
  EXPECT_EQ(button_->_countText->color(), Color::Black());
  Frames(5, 0.1);
  EXPECT_NEAR(fill->fillAmount(), 0.5f, 1e-4);
  // A start during the lock is ignored. With the tap and four more frames the time is 0.5 + 0.01 +
  // 0.4 = 0.91 s, and a fifth frame passes the full second; a restart would have left it at 0.51.
  button_->StartTimer();
  Tap();
  EXPECT_EQ(clicks_, 1) << "a click during the lock does nothing";
  Frames(4, 0.1);
  EXPECT_TRUE(button_->IsTimerStarted()) << "0.91 s after the first start";
  Frames(1, 0.1);
  EXPECT_FALSE(button_->IsTimerStarted()) << "the second start did not lengthen the lock";
  EXPECT_EQ(completed_, 1);
  EXPECT_FALSE(fill->enabled());
  EXPECT_EQ(button_->_countText->color(), Color::White());
  // Three more seconds show that completion is not raised again.
  Frames(30, 0.1);
  EXPECT_EQ(completed_, 1);
  Tap();
  EXPECT_EQ(clicks_, 2);

  button_->ChangeCount(12);
  EXPECT_EQ(button_->_countText->text(), "12");
}

}  // namespace
}  // namespace ZRTools::UI

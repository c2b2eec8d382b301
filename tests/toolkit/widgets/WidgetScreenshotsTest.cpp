/*
 * Draws two widgets on the offscreen surface and checks single pixels in the areas they should and
 * should not paint. Each test sets the static state its widget reads, builds the objects, runs
 * frames and only then samples with At.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "tests/engine/render/UiRenderTestFixture.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/widgets/ShellFacts.h"
#include "toolkit/widgets/StarsDropDown.h"
#include "toolkit/widgets/TimerIndicator.h"

namespace engine::test {
namespace {

using Tamvire::Game::UI::ShellFacts;

constexpr PaintColor kBlackPaint{0, 0, 0, 1};
constexpr PaintColor kWhitePaint{1, 1, 1, 1};

// What the widgets look like on the offscreen surface (200 x 200 pixels, y down).
class WidgetScreenshotsTest : public UiRenderTest {
 protected:
  void TearDown() override {
    // The study colours are static and would otherwise carry over into later tests.
    ShellFacts::Reset();
    UiRenderTest::TearDown();
  }
};

TEST_F(WidgetScreenshotsTest, TimerAtHalfFillsTheRightHalfCounterClockwiseFromTheBottom) {
  const std::int64_t now = 1'700'000'000;
  // Pins the game clock before the timer starts, so the share left is exact: 30 of 60 seconds
  // gives 0.5.
  GameTimer::TimeStamp(now);
  Image* image = MakeImage("Timer", canvas_, 0, 0, 200, 200, Color::White());
  image->type(Image::Type::Filled);
  auto* timer = image->gameObject().AddComponent<Tamvire::Gam::UI::Components::TimerIndicator>();
  timer->StartTimer(now + 30, 60);
  Frame();
  Frame();
  // Stops here on a wrong amount, so a failing pixel below points at the drawing and not at the
  // timer.
  ASSERT_FLOAT_EQ(image->fillAmount(), 0.5f);
  // The samples lie on both sides of x = 100 and of y = 100, so a half filled from the top or
  // bottom would fail too.
  EXPECT_TRUE(At(150, 40, kWhitePaint));
  EXPECT_TRUE(At(150, 160, kWhitePaint));
  EXPECT_TRUE(At(50, 40, kBlackPaint));
  EXPECT_TRUE(At(50, 160, kBlackPaint));
}

TEST_F(WidgetScreenshotsTest, StarsHeaderAtLevelSevenShowsTwoStarsOfTheSecondColour) {
  ShellFacts::SetPlatinumStudyColors(
      ShellFacts::StudyColors{Color{1, 1, 0, 1}, Color{1, 0, 0, 1}, Color{0, 0, 1, 1}});
  RectTransform* header = Place("Header", canvas_, 0, 80, 200, 40);
  RectTransform* stars = Place("Stars", header, 0, 0, 200, 40);
  std::vector<Handle<Image>> images;
  // The stars stand edge to edge, so their centres are at x = 20, 60, 100, 140 and 180, and at y =
  // 80 + 20 = 100.
  for (int i = 0; i < 5; ++i) images.emplace_back(MakeImage("Star", stars, 40.0f * i, 0, 40, 40, Color::White()));
  auto* dropDown = header->gameObject().AddComponent<StarsDropDown>();
  dropDown->_starsSelected = images;
  // Level 7 is one full round of five stars plus 2, hence two red stars.
  dropDown->CreateList(7, 7, false);
  Frame();
  EXPECT_TRUE(At(20, 100, PaintColor{1, 0, 0, 1}));
  EXPECT_TRUE(At(60, 100, PaintColor{1, 0, 0, 1}));
  // The other three must be absent, not drawn in the first colour, yellow.
  for (int x : {100, 140, 180}) EXPECT_TRUE(At(x, 100, kBlackPaint));
}

}  // namespace
}  // namespace engine::test

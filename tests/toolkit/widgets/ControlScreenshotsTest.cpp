/*
 * Draws a progress bar, a button and an animated toggle on an offscreen surface and checks single
 * pixels. Each test creates its control under the shared canvas, sets its state, runs frames and
 * only then samples, because the pixels show the last drawn frame. The sample points follow from
 * the control's size around the centre at (100, 100).
 */
#include <gtest/gtest.h>

#include "engine/ui/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/render/UiRenderTestFixture.h"
#include "toolkit/ui/ProgressBar.h"
#include "toolkit/ui/UniversalButton.h"
#include "toolkit/widgets/NewToggleAnimated.h"

namespace engine::test {
namespace {

using Tamvire::Game::Views::Components::NewToggleAnimated;
using ZRTools::UI::ProgressBar;
using ZRTools::UI::UniversalButton;

constexpr PaintColor kBlackPaint{0, 0, 0, 1};
constexpr PaintColor kWhitePaint{1, 1, 1, 1};
constexpr PaintColor kRedPaint{1, 0, 0, 1};
constexpr PaintColor kGreenPaint{0, 1, 0, 1};

// The controls on the offscreen surface (200 x 200 pixels, y down); each is
// centred on the canvas.
class ControlScreenshotsTest : public UiRenderTest {};

TEST_F(ControlScreenshotsTest, BarAtFortyPercentShowsTheMiddleBandOverFortyPercent) {
  ProgressBar* bar = ProgressBar::Create(&canvas_->gameObject(), "Bar", {200, 40},
                                         {{Color::Red()}, {Color{0, 1, 0, 1}}, {Color::Blue()}});
  bar->CurrentProgress(4);
  Frame();
  // The bar spans x 0 to 200, so forty percent ends at x = 80. Samples at 77 and 83 stay clear of
  // the blended edge.
  for (int x : {2, 40, 77}) EXPECT_TRUE(At(x, 100, kGreenPaint)) << x;
  for (int x : {83, 120, 198}) EXPECT_TRUE(At(x, 100, kBlackPaint)) << x;
  EXPECT_TRUE(At(40, 70, kBlackPaint)) << "above the bar";
}

TEST_F(ControlScreenshotsTest, InvisibleHitAreaDrawsNothingYetCatchesTheClick) {
  UniversalButton* button = UniversalButton::Create(&canvas_->gameObject(), "Button", {120, 120},
                                                    {.label = false});
  int clicks = 0;
  button->OnClick().AddListener([&clicks] { ++clicks; });
  Frame();
  // The click count below means something only if the button is really there, unseen.
  for (int x : {50, 100, 150}) EXPECT_TRUE(At(x, 100, kBlackPaint)) << x;
  const Vector2 centre = RectTransformUtility::GetScreenRect(*RectTransform::Of(&button->gameObject())).center();
  Input::FeedPointerDown(centre);
  Input::FeedPointerUp(centre);
  Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlScreenshotsTest, AnimatedToggleThumbSitsOnTheRightWhenOn) {
  NewToggleAnimated* animated = NewToggleAnimated::Create(&canvas_->gameObject(), "Switch", {120, 60});
  animated->_colorOn = Color::Red();
  animated->_colorOff = Color::Blue();
  // Both thumb colours are white, so the white samples test where the thumb is, not which state
  // coloured it.
  animated->_tumbColorOn = Color::White();
  animated->_tumbColorOff = Color::White();
  animated->GetComponent<Toggle>()->isOn(true);
  driver_->Step(8, 0.05);
  // The 60 x 60 thumb is centred 20 px right of the switch's centre.
  EXPECT_TRUE(At(145, 100, kWhitePaint));
  // The thumb covers x 90 to 150, and the switch starts at x = 40, so 70 and 85 fall on the track.
  EXPECT_TRUE(At(95, 100, kWhitePaint));
  EXPECT_TRUE(At(70, 100, kRedPaint));
  EXPECT_TRUE(At(85, 100, kRedPaint));
}

}  // namespace
}  // namespace engine::test

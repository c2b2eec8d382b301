/*
 * Drives a zoomable map and a page-snapping scroller with simulated wheel and pointer input, lets
 * frames run until they settle, and then checks the rendered pixels. Both tests build a masked
 * view over the whole surface, so a gap in the content shows up as a sampled pixel of another
 * colour. State is asserted before pixels, so a control that failed to react is told apart from
 * one that drew wrongly.
 */
#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/render/UiRenderTestFixture.h"
#include "toolkit/ui/UIMap.h"
#include "toolkit/widgets/PageSnapScroller.h"

namespace engine::test {
namespace {

constexpr PaintColor kRedPaint{1, 0, 0, 1};
constexpr PaintColor kGreenPaint{0, 1, 0, 1};

// Zoomed and paged views on the offscreen surface (200 x 200 pixels, y down),
// each a masked view over the whole surface on the black background.
class ScrollScreenshotsTest : public UiRenderTest {
 protected:
  // The map test replaces the device facts, which outlive a fixture object, so they are reset here
  // before the base fixture goes down.
  void TearDown() override {
    Device::ResetFacts();
    UiRenderTest::TearDown();
  }

  RectTransform* View() {
    RectTransform* view = Place("View", canvas_, 0, 0, 200, 200);
    view->gameObject().AddComponent<RectMask2D>();
    return view;
  }

  ::testing::AssertionResult Covered(PaintColor colour) {
    // First, middle and last pixel of the 200 on both axes: nine points that include the corners
    // and edge middles, where a page or map that stops short shows first.
    for (int x : {0, 100, 199}) {
      for (int y : {0, 100, 199}) {
        if (auto pixel = At(x, y, colour); !pixel) return pixel << " at " << x << "," << y;
      }
    }
    return ::testing::AssertionSuccess();
  }
};

TEST_F(ScrollScreenshotsTest, MapZoomedNearACornerStillCoversTheView) {
  Device::Facts(DeviceFacts{});
  RectTransform* view = View();
  // The view stays inactive until the map has its content and zoom limit, so UIMap wakes with both
  // set.
  view->gameObject().SetActive(false);
  RectTransform* content = RectTransform::Create("Map", &view->gameObject());
  content->sizeDelta({400, 400});
  content->gameObject().AddComponent<Image>()->color(Color{1, 0, 0, 1});
  auto* map = view->gameObject().AddComponent<ZRTools::ScrollMap::UIMap>();
  map->scrollableContent = content;
  map->maxZoomScale = 3;
  view->gameObject().SetActive(true);
  Frame();
  // 100 is half of the 200 by which the 400 map exceeds the 200 view.
  map->GotoPosition({100, 100}, false);  // the map's lower-left corner on the view's
  Frame();
  Input::FeedPointerMove({4, 4});  // zoomed about a point by that corner
  Input::FeedWheel({0, 2});        // to scale 2
  for (int i = 0; i < 120; ++i) Frame();
  ASSERT_NEAR(content->gameObject().localScale().x, 2, 0.02);
  EXPECT_TRUE(Covered(kRedPaint));
}

TEST_F(ScrollScreenshotsTest, SnappedPageFillsTheView) {
  RectTransform* view = View();
  auto* scroll = view->gameObject().AddComponent<ScrollRect>();
  scroll->vertical(false);
  view->gameObject().AddComponent<Image>()->color(Color{0, 0, 0, 1});
  RectTransform* content = Place("Pages", view, 0, 0, 600, 200);
  const Color colours[] = {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1}};
  for (int i = 0; i < 3; ++i) MakeImage("Page", content, 200.0f * static_cast<float>(i), 0, 200, 200, colours[i]);
  scroll->content(content);
  auto* snapper = view->gameObject().AddComponent<PageSnapScroller>();
  Frame();
  // Dragged a little past half a page, then let go.
  Input::FeedPointerDown({180, 100});
  Frame();
  // Twelve steps of 10 take the pointer from 180 to 60. Those 120 pixels leave page 1 nearer (80
  // away) than page 0 (120 away).
  for (int i = 1; i <= 12; ++i) {
    Input::FeedPointerMove({180 - 10.0f * static_cast<float>(i), 100});
    Frame();
  }
  for (int i = 0; i < 20; ++i) Frame();
  Input::FeedPointerUp({60, 100});
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(snapper->SelectedPage(), 1);
  // Being off by a single pixel would show a neighbouring page at x 0 or 199.
  EXPECT_TRUE(Covered(kGreenPaint));
}

}  // namespace
}  // namespace engine::test

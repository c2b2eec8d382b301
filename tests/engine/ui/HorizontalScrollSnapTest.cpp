/*
 * Swipes through a three-page scroll view and checks which page it comes to rest on. SetUp builds
 * the view, Swipe plays a drag over a number of frames, and further frames let the settling motion
 * finish. The content's x position shows the page, and settled_ records the pages reported by the
 * snap component.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"

namespace engine {
namespace {

using testing::UiFixture;

// Three 400 px pages side by side in a 400 px view centred on the screen.
class HorizontalScrollSnapTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    RectTransform* view = Make("Pager", nullptr, {400, 300});
    view->gameObject().AddComponent<Image>();
    scroll_ = view->gameObject().AddComponent<ScrollRect>();
    scroll_->vertical(false);
    snap_ = view->gameObject().AddComponent<HorizontalScrollSnap>();
    RectTransform* content = Make("Content", view, {1200, 300});
    // Anchors and pivot sit on the left edge, so the content's x is 0 on the first page, -400 on
    // the second and -800 on the third.
    content->anchorMin({0, 0.5f});
    content->anchorMax({0, 0.5f});
    content->pivot({0, 0.5f});
    content->anchoredPosition({0, 0});
    for (int i = 0; i < 3; ++i) {
      RectTransform* page = Make("Page", content, {400, 300});
      page->anchorMin({0, 0.5f});
      page->anchorMax({0, 0.5f});
      page->pivot({0, 0.5f});
      page->anchoredPosition({400.0f * static_cast<float>(i), 0});
    }
    scroll_->content(content);
    snap_->onSettled().AddListener([this](int page) { settled_.push_back(page); });
    // Runs once with content and pages in place, since the snap component was added before either
    // existed.
    Frames(1);
  }

  float X() const { return scroll_->content()->anchoredPosition().x; }

  // The number of steps sets the speed: -150 px in 30 steps is 5 px a frame, a slow drag, while 3
  // steps make it 50 px a frame, a flick. The press gets a frame of its own before the pointer
  // moves.
  void Swipe(float dx, int steps) {
    Input::FeedPointerDown({540, 960});
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      Input::FeedPointerMove({540 + dx * static_cast<float>(i) / static_cast<float>(steps), 960});
      Frames(1);
    }
    Input::FeedPointerUp({540 + dx, 960});
    Frames(1);
  }

  ScrollRect* scroll_ = nullptr;
  HorizontalScrollSnap* snap_ = nullptr;
  std::vector<int> settled_;
};

TEST_F(HorizontalScrollSnapTest, SlowDragsSettleOnTheNearestPage) {
  EXPECT_EQ(snap_->PageCount(), 3);
  Swipe(-150, 30);  // not past half a page: back to the first
  EXPECT_TRUE(snap_->isSettling());
  Frames(60);
  EXPECT_FALSE(snap_->isSettling());
  EXPECT_EQ(snap_->CurrentPage(), 0);
  EXPECT_NEAR(X(), 0, 1e-3);
  // 290 px is more than the half page of 200 px, so the view moves on to the second page even
  // without speed.
  Swipe(-290, 40);
  Frames(60);
  EXPECT_EQ(snap_->CurrentPage(), 1);
  EXPECT_NEAR(X(), -400, 1e-3);
  // Falling back to the page it started from is reported as well, hence the leading 0.
  EXPECT_EQ(settled_, (std::vector<int>{0, 1}));
}

TEST_F(HorizontalScrollSnapTest, FlickTurnsAPageAndGoToScreen) {
  Swipe(-150, 3);  // short but fast
  Frames(60);
  EXPECT_EQ(snap_->CurrentPage(), 1);
  snap_->GoToScreen(5);  // clamped to the last page
  Frames(60);
  EXPECT_EQ(snap_->CurrentPage(), 2);
  EXPECT_NEAR(X(), -800, 1e-3);
  // With true the view jumps at once: position and settled event are both there without a frame in
  // between.
  snap_->GoToScreen(0, true);
  EXPECT_NEAR(X(), 0, 1e-3);
  EXPECT_EQ(settled_.back(), 0);
}

TEST_F(HorizontalScrollSnapTest, StopSettlingLeavesTheViewWhereItStands) {
  Swipe(-150, 30);
  ASSERT_TRUE(snap_->isSettling());
  // Two frames put the view somewhere between the drag's end and the page, so a stop can be told
  // from an arrival.
  Frames(2);
  const float at = X();
  snap_->StopSettling();
  EXPECT_FALSE(snap_->isSettling());
  Frames(20);
  EXPECT_FLOAT_EQ(X(), at);
  // A settling motion that was stopped reports no page.
  EXPECT_TRUE(settled_.empty());
}

}  // namespace
}  // namespace engine

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

using testing::UiFixture;

constexpr double kFrame = 1.0 / 45.0;

// A vertical scroll view of 400 x 400 in the middle of the screen (its top
// edge at y = 1160) with 1000 px of content anchored to its top.
class ScrollRectTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    view_ = Make("View", nullptr, {400, 400});
    view_->gameObject().AddComponent<Image>();
    scroll_ = view_->gameObject().AddComponent<ScrollRect>();
    content_ = Make("Content", view_);
    content_->anchorMin({0, 1});
    content_->anchorMax({1, 1});
    content_->pivot({0.5f, 1});
    content_->sizeDelta({0, 1000});
    content_->anchoredPosition({0, 0});
    scroll_->content(content_);
    scroll_->horizontal(false);
    scroll_->onValueChanged().AddListener([this](Vector2 v) { changes_.push_back(v); });
    Frames(1);
    changes_.clear();
  }

  float Y() const { return content_->anchoredPosition().y; }

  // Drags from the view's centre by `dy` in `steps` frames, then lets go.
  void Drag(float dy, int steps) {
    Vector2 at{540, 960};
    Input::FeedPointerDown(at);
    Frames(1, kFrame);
    for (int i = 1; i <= steps; ++i) {
      Input::FeedPointerMove({at.x, at.y + dy * static_cast<float>(i) / static_cast<float>(steps)});
      Frames(1, kFrame);
    }
    Input::FeedPointerUp({at.x, at.y + dy});
    Frames(1, kFrame);
  }

  RectTransform* view_ = nullptr;
  RectTransform* content_ = nullptr;
  ScrollRect* scroll_ = nullptr;
  std::vector<Vector2> changes_;
};

TEST_F(ScrollRectTest, DragThenInertiaDeceleratesToAStop) {
  Drag(100, 5);
  const float released = Y();
  // The drag starts where the pointer crossed the threshold (20 px in); the
  // release frame already coasts a little.
  EXPECT_GT(released, 80);
  EXPECT_LT(released, 100);
  EXPECT_GT(scroll_->velocity().y, 400);  // 20 px per frame at 45 frames per second, smoothed
  std::vector<float> speeds;
  for (int i = 0; i < 45; ++i) {
    Frames(1, kFrame);
    speeds.push_back(scroll_->velocity().y);
  }
  EXPECT_GT(Y(), released + 200);
  for (std::size_t i = 1; i < speeds.size(); ++i) EXPECT_LE(speeds[i], speeds[i - 1]);
  // After one second of coasting 0.135 of the speed is left.
  EXPECT_NEAR(speeds[44] / speeds[0], std::pow(0.135f, 44.0f / 45.0f), 0.01);
  EXPECT_FALSE(changes_.empty());
  scroll_->StopMovement();
  const float stopped = Y();
  Frames(3, kFrame);
  EXPECT_FLOAT_EQ(Y(), stopped);
}

TEST_F(ScrollRectTest, ElasticPullSpringsBackAndClampedStops) {
  Drag(-100, 4);  // pulls the content's top 100 px below the view's top
  const float rubber = (1 - 1 / (100 * 0.55f / 400 + 1)) * 400;
  EXPECT_LT(Y(), 0);
  EXPECT_GT(Y(), -rubber - 15);  // the pull shows less than the finger moved
  for (int i = 0; i < 45; ++i) Frames(1, kFrame);
  EXPECT_NEAR(Y(), 0, 0.5);

  scroll_->movementType(ScrollRect::MovementType::Clamped);
  Drag(-100, 4);
  EXPECT_NEAR(Y(), 0, 1e-3);
  Drag(-1000, 4);
  EXPECT_NEAR(Y(), 0, 1e-3);
  Drag(2000, 4);  // and stops at the bottom edge too
  for (int i = 0; i < 30; ++i) Frames(1, kFrame);
  EXPECT_NEAR(Y(), 600, 1e-3);

  scroll_->movementType(ScrollRect::MovementType::Unrestricted);
  EXPECT_EQ(scroll_->CalculateOffset({0, 5000}), (Vector2{0, 0}));
}

TEST_F(ScrollRectTest, NormalisedPositionReadWriteAndValueChanged) {
  EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 1, 1e-4);
  scroll_->verticalNormalizedPosition(0);
  EXPECT_NEAR(Y(), 600, 1e-3);
  EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 0, 1e-4);
  scroll_->verticalNormalizedPosition(0.25f);
  EXPECT_NEAR(Y(), 450, 1e-3);
  Frames(1, kFrame);
  ASSERT_FALSE(changes_.empty());
  EXPECT_NEAR(changes_.back().y, 0.25f, 1e-4);
  changes_.clear();
  Frames(2, kFrame);
  EXPECT_TRUE(changes_.empty());  // nothing moved, nothing raised

  // The wheel: positive deltas point down the page.
  Input::FeedPointerMove({540, 960});
  Input::FeedWheel({0, -1});
  scroll_->scrollSensitivity(30);
  Frames(1, kFrame);
  EXPECT_NEAR(Y(), 480, 1e-3);
  scroll_->horizontal(true);
  scroll_->vertical(false);
  const float before = Y();
  Input::FeedWheel({0, -3});
  Frames(1, kFrame);
  EXPECT_FLOAT_EQ(Y(), before);  // a horizontal-only view turns the wheel into sideways movement
}

TEST_F(ScrollRectTest, ShortContentAndScrollbars) {
  RectTransform* barRect = Make("Bar", view_, {20, 400});
  auto* bar = barRect->gameObject().AddComponent<Scrollbar>();
  bar->direction(Scrollbar::Direction::BottomToTop);
  scroll_->verticalScrollbar(bar);
  scroll_->verticalScrollbarVisibility(ScrollRect::ScrollbarVisibility::AutoHide);
  Frames(1, kFrame);
  EXPECT_TRUE(barRect->gameObject().activeSelf());
  EXPECT_NEAR(bar->size(), 0.4f, 1e-4);
  EXPECT_NEAR(bar->value(), 1, 1e-4);
  bar->value(0.5f);  // the bar moves the content
  EXPECT_NEAR(Y(), 300, 1e-3);

  content_->sizeDelta({0, 200});
  Frames(1, kFrame);
  EXPECT_FALSE(barRect->gameObject().activeSelf());
  const float n = scroll_->verticalNormalizedPosition();
  EXPECT_TRUE(n == 0 || n == 1);
}

TEST_F(ScrollRectTest, ExpandingScrollbarsShrinkTheViewportAndShortenEachOther) {
  RectTransform* viewport = Make("Viewport", view_, {400, 400});
  content_->gameObject().SetParent(&viewport->gameObject(), false);
  scroll_->viewport(viewport);
  scroll_->horizontal(true);
  content_->anchorMin({0, 1});
  content_->anchorMax({0, 1});
  content_->pivot({0, 1});
  content_->sizeDelta({300, 1000});
  RectTransform* hRect = Make("HBar", view_, {0, 20});
  hRect->anchorMin({0, 0});
  hRect->anchorMax({1, 0});
  auto* hBar = hRect->gameObject().AddComponent<Scrollbar>();
  RectTransform* vRect = Make("VBar", view_, {30, 0});
  vRect->anchorMin({1, 0});
  vRect->anchorMax({1, 1});
  auto* vBar = vRect->gameObject().AddComponent<Scrollbar>();
  scroll_->horizontalScrollbar(hBar);
  scroll_->verticalScrollbar(vBar);
  scroll_->horizontalScrollbarVisibility(ScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport);
  scroll_->verticalScrollbarVisibility(ScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport);
  scroll_->verticalScrollbarSpacing(5);
  Frames(2, kFrame);
  // Only the vertical bar is needed: the viewport loses its thickness and spacing.
  EXPECT_FALSE(hRect->gameObject().activeSelf());
  EXPECT_TRUE(vRect->gameObject().activeSelf());
  EXPECT_EQ(viewport->sizeDelta(), (Vector2{-35, 0}));
  EXPECT_FLOAT_EQ(vRect->sizeDelta().y, 0);

  content_->sizeDelta({900, 1000});  // now both are needed
  Frames(2, kFrame);
  EXPECT_TRUE(hRect->gameObject().activeSelf());
  EXPECT_EQ(viewport->sizeDelta(), (Vector2{-35, -20}));
  EXPECT_FLOAT_EQ(hRect->sizeDelta().x, -35);
  EXPECT_FLOAT_EQ(vRect->sizeDelta().y, -20);

  // A horizontal bar alone in the expand mode still shrinks the viewport.
  scroll_->verticalScrollbarVisibility(ScrollRect::ScrollbarVisibility::Permanent);
  scroll_->verticalScrollbar(nullptr);
  vRect->gameObject().SetActive(false);
  Frames(2, kFrame);
  EXPECT_EQ(viewport->sizeDelta(), (Vector2{0, -20}));
  EXPECT_FLOAT_EQ(hRect->sizeDelta().x, 0);
}

TEST_F(ScrollRectTest, DisabledDragSwitchIgnoresTheFinger) {
  scroll_->dragEnabled(false);
  Drag(100, 4);
  EXPECT_NEAR(Y(), 0, 1e-3);
}

}  // namespace
}  // namespace engine

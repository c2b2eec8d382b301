/*
 * Checks zooming and panning of a content inside a view, by pinch, mouse wheel and single finger,
 * and the scroll view that the pinch locks. Each zoom test first picks a touch device or a
 * desktop, then wires the component and feeds input between frames of known length. A gesture sets
 * a target scale, the content moves towards it as frames run, and the tests read both along with
 * the state flags. The position limit they check is L = 0.5 x (content size x scale - view size),
 * within which the content covers the view.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/platform/Device.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "tests/engine/ui/UiFixture.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/ui/CustomScrollRect.h"
#include "toolkit/ui/PinchScale2D.h"
#include "toolkit/ui/UIMap.h"

namespace ZRTools {
namespace {

using engine::Input;
using engine::RectTransform;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

constexpr double kFrame = 1.0 / 45.0;

// A 400 x 400 view at the screen's centre over an 800 x 800 content centred
// in it, so a content-local point p lies at screen (540, 960) + p at scale 1.
class ZoomTest : public engine::testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    view_ = Make("View", nullptr, {400, 400});
    view_->gameObject().AddComponent<engine::Image>();
    content_ = Make("Content", view_, {800, 800});
  }

  void TearDown() override {
    // The device facts and the event bus are process-wide, and the zoom listener left on the bus
    // would point to a fixture that is gone.
    engine::Device::ResetFacts();
    EventsSystem::EventsManager::Instance().Clear();
    UiFixture::TearDown();
  }

  static void TouchDevice(bool touch) {
    engine::DeviceFacts facts;
    facts.touchSupported = touch;
    engine::Device::Facts(facts);
  }

  PinchScale2D* Pinch() {
    scroll_ = view_->gameObject().AddComponent<UI::CustomScrollRect>();
    scroll_->content(content_);
    group_ = Make("Markers", content_)->gameObject().AddComponent<engine::CanvasGroup>();
    auto* pinch = view_->gameObject().AddComponent<PinchScale2D>();
    pinch->scrollRect = scroll_;
    pinch->canvGroups.emplace_back(group_);
    pinch->minZoom = 1;
    pinch->maxZoom = 3;
    EventsSystem::EventsManager::Instance().Add<Vector3>(PinchScale2D::OnZoomingEvent,
                                                         [this](const Vector3& v) { zoomEvents_.push_back(v); });
    Frames(1, kFrame);
    return pinch;
  }

  ScrollMap::UIMap* Map(float maxZoom) {
    // Wired before it wakes, as a layout does.
    view_->gameObject().SetActive(false);
    auto* map = view_->gameObject().AddComponent<ScrollMap::UIMap>();
    map->scrollableContent = content_;
    map->maxZoomScale = maxZoom;
    view_->gameObject().SetActive(true);
    Frames(1, kFrame);
    return map;
  }

  // Two fingers `gap` apart about `centre`, put down in one frame.
  static void FingersDown(Vector2 centre, float gap) {
    // The fingers lie evenly about the centre, so a change of the gap alone does not move their
    // midpoint.
    Input::FeedTouch(1, TouchPhase::Began, centre - Vector2{gap / 2, 0});
    Input::FeedTouch(2, TouchPhase::Began, centre + Vector2{gap / 2, 0});
  }
  static void Spread(Vector2 centre, float gap) {
    Input::FeedTouch(1, TouchPhase::Moved, centre - Vector2{gap / 2, 0});
    Input::FeedTouch(2, TouchPhase::Moved, centre + Vector2{gap / 2, 0});
  }
  static void Lift(Vector2 centre, float gap) {
    Input::FeedTouch(1, TouchPhase::Ended, centre - Vector2{gap / 2, 0});
    Input::FeedTouch(2, TouchPhase::Ended, centre + Vector2{gap / 2, 0});
  }

  Vector3 Scale() const { return content_->gameObject().localScale(); }

  RectTransform* view_ = nullptr;
  RectTransform* content_ = nullptr;
  UI::CustomScrollRect* scroll_ = nullptr;
  engine::CanvasGroup* group_ = nullptr;
  std::vector<Vector3> zoomEvents_;
};

TEST_F(ZoomTest, PinchZoomsAboutTheFingersStopsAtTheLimitAndStaysFitted) {
  TouchDevice(true);
  PinchScale2D* pinch = Pinch();
  const Vector2 corner{540 + 400, 960 + 420};  // content-local (400, 420)
  FingersDown(corner, 200);
  Frames(1, kFrame);
  // A gap change of 100 counts as a step of 1, so 1000 more gives 10, and 1 + 10 is cut to maxZoom
  // 3.
  Spread(corner, 1200);  // a step of 10: far past the largest scale
  Frames(1, kFrame);
  EXPECT_TRUE(pinch->isZooming);
  EXPECT_FLOAT_EQ(pinch->scaleVec.x, 3);
  EXPECT_FLOAT_EQ(pinch->scaleVec.y, 3);
  EXPECT_TRUE(scroll_->disableDrag);
  EXPECT_FALSE(scroll_->enabled());
  EXPECT_FALSE(group_->blocksRaycasts());
  EXPECT_FALSE(group_->interactable());
  Lift(corner, 1200);

  // The scaled content covers the view only within L = 0.5 (800 x 3 - 400).
  for (int i = 0; i < 90; ++i) {
    // The limit is checked in each of the 90 frames (2 s), so the content may not uncover the view
    // even on the way.
    Frames(1, kFrame);
    const Vector2 at = content_->anchoredPosition();
    EXPECT_LE(std::fabs(at.x), 1000 + 1e-3);
    EXPECT_LE(std::fabs(at.y), 1000 + 1e-3);
  }
  EXPECT_NEAR(Scale().x, 3, 0.01);
  EXPECT_NEAR(content_->anchoredPosition().x, -1000, 1);
  EXPECT_NEAR(content_->anchoredPosition().y, -1000, 1);
  ASSERT_FALSE(zoomEvents_.empty());
  EXPECT_EQ(zoomEvents_.back(), (Vector3{3, 3, 0}));
}

TEST_F(ZoomTest, APinchStepBelowTheThresholdEndsTheZoom) {
  TouchDevice(true);
  PinchScale2D* pinch = Pinch();
  const Vector2 centre{540, 960};
  FingersDown(centre, 200);
  Frames(1, kFrame);
  // The gap grows by 100, a step of 1, which starts the zoom. The step of 0.005 that follows is
  // too small and ends it at the scale reached so far.
  Spread(centre, 300);
  Frames(1, kFrame);
  ASSERT_TRUE(pinch->startZoom);
  Spread(centre, 300.5f);  // a step of 0.005
  Frames(1, kFrame);
  EXPECT_FALSE(pinch->startZoom);
  EXPECT_FALSE(pinch->isZooming);
  const Vector3 stopped = Scale();
  Frames(5, kFrame);
  EXPECT_EQ(Scale(), stopped) << "the animation does not run on";
}

TEST_F(ZoomTest, LiftedFingersKeepTheViewLockedUntilTheScaleConverges) {
  TouchDevice(true);
  PinchScale2D* pinch = Pinch();
  const Vector2 centre{540, 960};
  FingersDown(centre, 200);
  Frames(1, kFrame);
  Spread(centre, 300);  // target scale 2
  Frames(1, kFrame);
  Lift(centre, 300);
  Frames(1, kFrame);
  // Guards the loop below: with the scale already at 2 there would be no wait left to see.
  ASSERT_GT(std::fabs(Scale().x - 2), 0.1) << "lifted mid-zoom";
  int locked = 0;
  // The cap of 200 frames ends the loop if the view stays locked, and the check after it then
  // fails.
  while (scroll_->disableDrag && locked < 200) {
    EXPECT_FALSE(scroll_->enabled());
    EXPECT_FALSE(group_->blocksRaycasts());
    Frames(1, kFrame);
    ++locked;
  }
  EXPECT_GT(locked, 5);
  EXPECT_LT(locked, 200);
  EXPECT_NEAR(Scale().x, 2, 0.002) << "unlocked only once converged";
  EXPECT_TRUE(scroll_->enabled());
  EXPECT_TRUE(group_->blocksRaycasts());
  EXPECT_FALSE(pinch->startZoom);
}

TEST_F(ZoomTest, WheelZoomOnADesktopAndTheStartZoom) {
  TouchDevice(false);
  PinchScale2D* pinch = Pinch();
  Input::FeedPointerMove({540, 960});
  // The target is 1 + 0.5 = 1.5, and the single long frame reaches it.
  Input::FeedWheel({0, 5});  // 0.5 on the axis
  Frames(1, 0.2);  // one long frame lands on the target instead of passing it
  EXPECT_FLOAT_EQ(pinch->scaleVec.x, 1.5f);
  EXPECT_FLOAT_EQ(Scale().x, 1.5f);
  Frames(2, kFrame);
  EXPECT_FALSE(pinch->startZoom);
  EXPECT_FALSE(scroll_->disableDrag);

  // The start zoom applies to the three axes at once, without a frame.
  pinch->SetStartZoom(2);
  EXPECT_EQ(Scale(), (Vector3{2, 2, 2}));
  content_->anchoredPosition({900, 0});
  // The delayed form puts the scale back to 1 and the position to the origin, and for now just
  // notes 2.5 as the target.
  pinch->SetStartZoomDelayed(2.5f);
  EXPECT_EQ(Scale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(content_->anchoredPosition(), (Vector2{0, 0}));
  EXPECT_FLOAT_EQ(pinch->scaleVec.x, 2.5f);
}

TEST_F(ZoomTest, MapWheelZoomsWithinItsLimitsAndNotOutsideTheContent) {
  TouchDevice(false);
  ScrollMap::UIMap* map = Map(3);
  EXPECT_FLOAT_EQ(map->minZoomScale, 0.5f);  // 400 / 800
  // The content spans 140 to 940 across the screen and 560 to 1360 along its height, so (10, 10)
  // misses it and the wheel is ignored.
  Input::FeedPointerMove({10, 10});  // off the content
  Input::FeedWheel({0, 1});
  Frames(1, kFrame);
  EXPECT_FALSE(map->startZoom);
  EXPECT_EQ(map->zoomScale, (Vector2{1, 1}));
  EXPECT_EQ(Scale(), (Vector3{1, 1, 1}));

  Input::FeedPointerMove({640, 960});  // content-local (100, 0)
  Input::FeedWheel({0, 1});            // 0.1 x zoomSpeed 5
  Frames(1, 0.2);
  EXPECT_EQ(map->zoomScale, (Vector2{1.5f, 1.5f}));
  EXPECT_FLOAT_EQ(Scale().x, 1.5f) << "a long frame does not overshoot";
  // The content point under the pointer is brought to the view's centre: -100 x 1.5 = -150, well
  // inside the limit of 0.5 x (1200 - 400) = 400.
  EXPECT_FLOAT_EQ(content_->anchoredPosition().x, -150);
  Frames(1, kFrame);
  EXPECT_FALSE(map->startZoom);
  EXPECT_FALSE(map->zoomPointFixed);
  EXPECT_EQ(map->lastScrollPos, (Vector2{-150, 0}));
}

TEST_F(ZoomTest, MapWithoutRoomBetweenItsLimitsNeverAnimates) {
  TouchDevice(true);
  // Content and view now have the same size, so the least scale is 400 / 400 = 1 and equals the
  // largest. L is then 0, which pulls the offset of 30 back to the centre.
  content_->sizeDelta({400, 400});
  ScrollMap::UIMap* map = Map(1);  // the least cover scale is 1 too
  content_->anchoredPosition({30, 0});
  const Vector2 centre{540, 960};
  FingersDown(centre, 100);
  Frames(1, kFrame);
  Spread(centre, 200);
  Frames(1, kFrame);
  EXPECT_FALSE(map->startZoom);
  EXPECT_EQ(Scale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(content_->anchoredPosition(), (Vector2{0, 0})) << "only the position is re-fitted";
}

TEST_F(ZoomTest, MapPansWithOneFingerInsideTheFittedRange) {
  TouchDevice(true);
  ScrollMap::UIMap* map = Map(3);
  Input::FeedTouch(1, TouchPhase::Began, {540, 960});
  Frames(1, kFrame);
  // The finger moves by (50, -20) and the content by twice that.
  Input::FeedTouch(1, TouchPhase::Moved, {590, 940});
  Frames(1, kFrame);
  EXPECT_EQ(content_->anchoredPosition(), (Vector2{100, -40}));  // twice the finger
  // 500 right of the start would mean 1000 for the content, which is cut to 200.
  Input::FeedTouch(1, TouchPhase::Moved, {1040, 960});
  Frames(1, kFrame);
  EXPECT_EQ(content_->anchoredPosition(), (Vector2{200, 0})) << "held inside L = 0.5 (800 - 400)";
  Input::FeedTouch(1, TouchPhase::Ended, {1040, 960});
  Frames(1, kFrame);
  EXPECT_FALSE(map->startDrag);
  EXPECT_EQ(map->lastScrollPos, (Vector2{200, 0}));
  // The target lies inside the limit of 200 and is applied without waiting for a frame.
  map->GotoPosition({-50, 60}, true);
  EXPECT_EQ(content_->anchoredPosition(), (Vector2{-50, 60}));
}

TEST_F(ZoomTest, StoppedScrollViewTakesNoDragAndDoesNotCoast) {
  scroll_ = view_->gameObject().AddComponent<UI::CustomScrollRect>();
  scroll_->content(content_);
  Frames(1, kFrame);
  auto drag = [this](float dy) {
    Input::FeedPointerDown({540, 960});
    Frames(1, kFrame);
    // Five moves of a fifth each, with a frame after each, let the scroll view build up speed.
    for (int i = 1; i <= 5; ++i) {
      Input::FeedPointerMove({540, 960 + dy * static_cast<float>(i) / 5});
      Frames(1, kFrame);
    }
    Input::FeedPointerUp({540, 960 + dy});
    Frames(1, kFrame);
  };
  scroll_->disableDrag = true;
  drag(100);
  EXPECT_EQ(content_->anchoredPosition(), (Vector2{0, 0}));
  ASSERT_TRUE(scroll_->pointerData.has_value()) << "the enter is remembered";

  scroll_->disableDrag = false;
  drag(100);
  const Vector2 released = content_->anchoredPosition();
  // The rest means something only if this drag moved the content and left speed behind; stopping
  // must then hold it still for ten frames.
  ASSERT_GT(released.y, 50);
  ASSERT_GT(scroll_->velocity().y, 100);
  scroll_->disableDrag = true;
  Frames(10, kFrame);
  EXPECT_EQ(content_->anchoredPosition(), released) << "no coasting while stopped";
}

}  // namespace
}  // namespace ZRTools

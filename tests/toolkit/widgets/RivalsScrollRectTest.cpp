#include <gtest/gtest.h>

#include <vector>

#include "WidgetFixture.h"
#include "engine/ui/Input.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/widgets/AnticheatHold.h"
#include "toolkit/widgets/RivalsScrollRect.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using ZRTools::EventsSystem::EventsManager;

constexpr double kFrame = 1.0 / 45.0;

// A vertical list of 400 x 400 in the middle of the screen with 1000 px of
// content anchored to its top, so it scrolls from 0 (top) to 600 (bottom).
class RivalsScrollRectTest : public toolkit_test::WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    AnticheatHold::IsHold(false);
    view_ = Hittable("List", nullptr, {0, 0}, {400, 400});
    scroll_ = view_->gameObject().AddComponent<RivalsScrollRect>();
    content_ = Make("Content", view_);
    content_->anchorMin({0, 1});
    content_->anchorMax({1, 1});
    content_->pivot({0.5f, 1});
    content_->sizeDelta({0, 1000});
    scroll_->content(content_);
    scroll_->horizontal(false);
    scroll_->onValueChanged().AddListener([this](Vector2 v) { changes_.push_back(v); });
    Frames(1, kFrame);
    changes_.clear();
  }

  void TearDown() override {
    AnticheatHold::IsHold(false);
    WidgetFixture::TearDown();
  }

  // What the battle button does: write the flag, then raise the event.
  static void Hold(bool held) {
    AnticheatHold::IsHold(held);
    EventsManager::Instance().Call<bool>(AnticheatHold::kIsHoldEvent, held);
  }

  float Y() const { return content_->anchoredPosition().y; }

  // A finger drag from the view's centre by `dy` in `steps` frames, then lifted.
  void Drag(float dy, int steps, int finger = 1) {
    const Vector2 at{540, 960};
    Input::FeedTouch(finger, TouchPhase::Began, at);
    Frames(1, kFrame);
    for (int i = 1; i <= steps; ++i) {
      Input::FeedTouch(finger, TouchPhase::Moved, {at.x, at.y + dy * static_cast<float>(i) / static_cast<float>(steps)});
      Frames(1, kFrame);
    }
    Input::FeedTouch(finger, TouchPhase::Ended, {at.x, at.y + dy});
    Frames(1, kFrame);
  }

  engine::RectTransform* view_ = nullptr;
  engine::RectTransform* content_ = nullptr;
  RivalsScrollRect* scroll_ = nullptr;
  std::vector<Vector2> changes_;
};

TEST_F(RivalsScrollRectTest, UnheldListScrollsClampsAndCoasts) {
  Drag(150, 5);
  const float released = Y();
  EXPECT_GT(released, 100);
  Frames(10, kFrame);
  EXPECT_GT(Y(), released + 50) << "coasts after the flick";
  EXPECT_FALSE(changes_.empty());
  scroll_->movementType(engine::ScrollRect::MovementType::Clamped);
  Drag(2000, 4);
  Frames(60, kFrame);
  EXPECT_NEAR(Y(), 600, 1e-3);
}

TEST_F(RivalsScrollRectTest, HoldStopsACoastingFlickAtOnceUntilReleased) {
  Drag(150, 5);
  Frames(2, kFrame);
  ASSERT_GT(scroll_->velocity().y, 100);
  Hold(true);
  EXPECT_EQ(scroll_->velocity(), (Vector2{0, 0}));
  const float stopped = Y();
  Frames(30, kFrame);
  EXPECT_FLOAT_EQ(Y(), stopped);

  Hold(false);
  Frames(10, kFrame);
  EXPECT_FLOAT_EQ(Y(), stopped) << "the speed was dropped, not kept for later";

  // A disabled list no longer listens.
  view_->gameObject().SetActive(false);
  EXPECT_FALSE(EventsManager::Instance().HasEventType(AnticheatHold::kIsHoldEvent));
  view_->gameObject().SetActive(true);
  EXPECT_TRUE(EventsManager::Instance().HasEventType(AnticheatHold::kIsHoldEvent));
}

TEST_F(RivalsScrollRectTest, WhileHeldFingersAndWheelMoveNothingAndAPressKeepsTheVelocity) {
  Hold(true);
  Drag(200, 5, 2);
  Input::FeedPointerMove({540, 960});
  Input::FeedWheel({0, -3});
  scroll_->scrollSensitivity(30);
  Frames(3, kFrame);
  EXPECT_FLOAT_EQ(Y(), 0);
  EXPECT_TRUE(changes_.empty());

  scroll_->velocity({0, 500});
  Input::FeedTouch(3, TouchPhase::Began, {540, 960});
  Frames(1, kFrame);
  EXPECT_GT(scroll_->velocity().y, 400) << "a press under the hold keeps the velocity";
  EXPECT_FLOAT_EQ(Y(), 0) << "and the velocity moves nothing";
  Input::FeedTouch(3, TouchPhase::Ended, {540, 960});
  Frames(1, kFrame);

  // The normalised setters are code, not the player: they still move a held list.
  scroll_->verticalNormalizedPosition(0);
  EXPECT_NEAR(Y(), 600, 1e-3);
  EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 0, 1e-4);
}

TEST_F(RivalsScrollRectTest, ElasticPullStaysThroughTheHoldThenSpringsBack) {
  Drag(-100, 4);  // the content's top pulled below the view's top, then let go
  Hold(true);
  const float pulled = Y();
  ASSERT_LT(pulled, -5);
  Frames(20, kFrame);
  EXPECT_FLOAT_EQ(Y(), pulled);

  Hold(false);
  Frames(1, kFrame);
  EXPECT_GT(Y(), pulled) << "the spring resumes in the next frame";
  Frames(17, kFrame);  // 0.4 s: a few elasticity times
  EXPECT_NEAR(Y(), 0, 1);
}

}  // namespace

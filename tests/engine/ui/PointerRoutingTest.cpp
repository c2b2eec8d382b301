/*
 * Checks how pointer, touch and key input reaches UI objects: which object is hit, which handlers
 * run, and in what order. Tests queue input with the Feed calls and run a frame to have it
 * delivered; small recorder components then append lines to a shared log, which is compared with
 * the expected sequence. The log is reached through a global pointer that the fixture sets before
 * a test and clears after it. Targets are 200 x 200 images around the screen's centre unless
 * moved, so several of them overlap on purpose.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

using testing::UiFixture;

// Points at the running test's log. It is a global because the engine creates the recorders
// through AddComponent, which gives them no link to the fixture.
std::vector<std::string>* gLog = nullptr;

// Does nothing while no log is set, so handlers may still run during setup and teardown.
void Record(const Component& c, const std::string& what) {
  if (gLog != nullptr) gLog->push_back(c.name() + " " + what);
}

class ClickRecorder : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IPointerEnterHandler,
                      public IPointerExitHandler {
 public:
  void OnPointerDown(PointerEventData&) override { Record(*this, "down"); }
  void OnPointerUp(PointerEventData&) override { Record(*this, "up"); }
  // The click handler takes a pointer, unlike the others, so null has to be allowed for; without
  // data the click counts as a plain one.
  void OnPointerClick(PointerEventData* data) override {
    Record(*this, data != nullptr && data->dragging ? "click after drag" : "click");
  }
  void OnPointerEnter(PointerEventData&) override { Record(*this, "enter"); }
  void OnPointerExit(PointerEventData&) override { Record(*this, "exit"); }
};

class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  void OnBeginDrag(PointerEventData&) override { Record(*this, "begin drag"); }
  // Logs the vertical movement cut to a whole number, which keeps the expected lines short and
  // free of float formatting.
  void OnDrag(PointerEventData& data) override {
    Record(*this, "drag " + std::to_string(static_cast<int>(data.delta.y)));
  }
  void OnEndDrag(PointerEventData&) override { Record(*this, "end drag"); }
};

class ClickCounter : public Component, public IPointerClickHandler {
 public:
  std::vector<int> counts;
  // Keeps the counts in order of arrival, so that a test can see where the counting started again.
  void OnPointerClick(PointerEventData* data) override {
    if (data != nullptr) counts.push_back(data->clickCount);
  }
};

class PointerRoutingTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    gLog = &log_;
  }
  void TearDown() override {
    // Cleared before the base teardown, so that handlers triggered there add nothing, and so that
    // the pointer does not outlive log_, which goes with the fixture.
    gLog = nullptr;
    UiFixture::TearDown();
  }

  // A 200 x 200 image centred at the screen's middle (540, 960).
  RectTransform* Target(const char* name, RectTransform* parent = nullptr) {
    // The Image makes the rect visible to raycasts, and the recorder logs what it receives.
    RectTransform* rect = Make(name, parent, {200, 200});
    rect->gameObject().AddComponent<Image>();
    rect->gameObject().AddComponent<ClickRecorder>();
    return rect;
  }

  // Queues press and release at one spot before a single frame, so both are handled in that frame.
  // No move is fed first: the enter event follows from the press position.
  void Tap(Vector2 at) {
    Input::FeedPointerDown(at);
    Input::FeedPointerUp(at);
    Frames(1);
  }

  std::vector<std::string> log_;
};

TEST_F(PointerRoutingTest, TopmostTargetInDrawOrderGetsTheEvent) {
  Target("Back");
  RectTransform* front = Target("Front");
  // Siblings created later are drawn on top, and the hit list runs from front to back. Both
  // targets are hit, but only the first receives the events.
  EXPECT_EQ(EventSystem::current().RaycastAll({540, 960}).front().name, "Front");
  ASSERT_EQ(EventSystem::current().RaycastAll({540, 960}).size(), 2u);
  Tap({540, 960});
  EXPECT_EQ(log_, (std::vector<std::string>{"Front enter", "Front down", "Front up", "Front click"}));
  // Takes the original front target away, so that the probes below compete with "Back" alone.
  front->gameObject().SetActive(false);

  struct Case {
    const char* label;
    void (*change)(RectTransform&);
    const char* receiver;
  } cases[] = {
      {"not a pointer target",
       [](RectTransform& r) { r.gameObject().GetComponent<Image>()->raycastTarget(false); }, "Back"},
      {"transparent still catches",
       [](RectTransform& r) { r.gameObject().GetComponent<Image>()->color(Color::Clear()); }, "Front"},
      {"group that does not block",
       [](RectTransform& r) { r.gameObject().AddComponent<CanvasGroup>()->blocksRaycasts(false); }, "Back"},
      {"inactive", [](RectTransform& r) { r.gameObject().SetActive(false); }, "Back"},
  };
  for (const auto& c : cases) {
    // The probe is a new last sibling and so lies on top. It would win unless the change takes it
    // out of the running.
    RectTransform* probe = Target("Front");
    c.change(*probe);
    // Drops what the previous case's removal and the frame after it may have logged.
    log_.clear();
    Tap({540, 960});
    ASSERT_FALSE(log_.empty()) << c.label;
    // Compares just the last line, since enters and exits depend on what was hovered in the case
    // before, while the click comes at the end of a tap.
    EXPECT_EQ(log_[log_.size() - 1], std::string(c.receiver) + " click") << c.label;
    Destroy(&probe->gameObject());
    Frames(1);
  }
}

TEST_F(PointerRoutingTest, CanvasOrderMasksAndNestedGroups) {
  Target("Low");
  RectTransform* overlay = RectTransform::Create("Overlay");
  overlay->gameObject().AddComponent<Canvas>()->sortingOrder(5);
  RectTransform* high = Target("High", overlay);
  // A later canvas with a lower order is drawn below.
  RectTransform* under = RectTransform::Create("Under");
  // Created last but ordered first: the sorting order outranks the order of creation between
  // canvases.
  under->gameObject().AddComponent<Canvas>()->sortingOrder(-1);
  Target("Below", under);
  Canvas::ForceUpdateCanvases();
  auto hits = EventSystem::current().RaycastAll({540, 960});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].name, "High");
  EXPECT_EQ(hits[1].name, "Low");
  EXPECT_EQ(hits[2].name, "Below");

  // A clipping mask hides the part of its subtree outside it from the pointer.
  high->gameObject().SetActive(false);
  RectTransform* clip = Make("Clip", nullptr, {50, 50});
  clip->gameObject().AddComponent<RectMask2D>();
  Target("Clipped", clip);
  EXPECT_EQ(EventSystem::current().RaycastAll({540, 960}).front().name, "Clipped");
  // The mask spans x 515 to 565. The point 620 lies inside the clipped image, which reaches to
  // 640, but outside the mask, so the hit falls through to "Low".
  EXPECT_EQ(EventSystem::current().RaycastAll({620, 960}).front().name, "Low");

  // Groups nest: a non-blocking group anywhere above lets the pointer through.
  RectTransform* outer = Make("Outer", nullptr, {10, 10});
  outer->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts(false);
  RectTransform* inner = Make("Inner", outer, {10, 10});
  inner->gameObject().AddComponent<CanvasGroup>();
  Target("Deep", inner);
  // Tested at x 620 again, where the clipped image cannot be hit. The inner group blocks raycasts
  // itself, but the outer one overrules it.
  EXPECT_EQ(EventSystem::current().RaycastAll({620, 960}).front().name, "Low");

  // Alphas multiply down the tree; a group that ignores its parents starts afresh.
  outer->gameObject().GetComponent<CanvasGroup>()->alpha(0.5f);
  inner->gameObject().GetComponent<CanvasGroup>()->alpha(0.5f);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(inner->gameObject()), 0.25f);
  // Cuts the inner group off from the outer one for alpha and for blocking alike: the alpha is its
  // own 0.5 instead of 0.5 x 0.5, and "Deep" can be hit again.
  inner->gameObject().GetComponent<CanvasGroup>()->ignoreParentGroups(true);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(inner->gameObject()), 0.5f);
  EXPECT_EQ(EventSystem::current().RaycastAll({620, 960}).front().name, "Deep");
}

TEST_F(PointerRoutingTest, DestroyedHoveredObjectHandsTheExitsToItsAncestors) {
  using Lines = std::vector<std::string>;
  RectTransform* panel = Target("Panel");
  RectTransform* row = Target("Row", panel);
  RectTransform* item = Target("Item", row);
  Input::FeedPointerMove({540, 960});
  Frames(1);
  // Enters run from the outermost object inwards, because hovering a child hovers its ancestors
  // too. Exits run the other way.
  EXPECT_EQ(log_, (Lines{"Panel enter", "Row enter", "Item enter"}));

  log_.clear();
  // The frame after this lets routing notice that the hovered object is gone. The item can no
  // longer receive an exit, but its ancestors are still owed theirs.
  Destroy(&item->gameObject());
  Frames(1);
  Input::FeedPointerMove({10, 10});
  Frames(1);
  EXPECT_EQ(log_, (Lines{"Row exit", "Panel exit"})) << "the ancestors stayed hovered";
  log_.clear();
  Input::FeedPointerMove({540, 960});
  Frames(1);
  EXPECT_EQ(log_, (Lines{"Panel enter", "Row enter"}));

  // Destroyed under a pointer that stays over its parent: the parent stays hovered, entered once.
  log_.clear();
  Destroy(&row->gameObject());
  Frames(1);
  Input::FeedPointerMove({545, 965});
  Frames(1);
  // The pointer is still over the panel, so losing the row must cause neither an exit nor a second
  // enter.
  EXPECT_TRUE(log_.empty());
  Input::FeedPointerMove({10, 10});
  Frames(1);
  EXPECT_EQ(log_, (Lines{"Panel exit"}));
}

TEST_F(PointerRoutingTest, ClickCountGrowsForQuickPressesOnOneObject) {
  // Builds a clickable image moved sideways from the centre. At -300 and 300 the two span x 140 to
  // 340 and 740 to 940, so a tap hits one of them.
  auto counter = [this](const char* name, float x) {
    RectTransform* rect = Make(name, nullptr, {200, 200});
    rect->anchoredPosition({x, 0});
    rect->gameObject().AddComponent<Image>();
    return rect->gameObject().AddComponent<ClickCounter>();
  };
  ClickCounter* left = counter("Left", -300);
  ClickCounter* right = counter("Right", 300);
  const Vector2 onLeft{240, 960};
  const Vector2 onRight{840, 960};
  for (int i = 0; i < 3; ++i) Tap(onLeft);  // a frame (1/45 s) apart
  Tap(onRight);
  Tap(onLeft);
  Frames(20);  // longer than the double-click time
  Tap(onLeft);
  Tap(onLeft);
  // The first three taps count up. The fourth count is 1 because a press on the other object came
  // between, the fifth because 20 frames, about 0.44 s, passed, and the last tap follows quickly
  // and gives 2.
  EXPECT_EQ(left->counts, (std::vector<int>{1, 2, 3, 1, 1, 2}));
  EXPECT_EQ(right->counts, (std::vector<int>{1}));
}

TEST_F(PointerRoutingTest, DragBeyondThresholdSuppressesTheClick) {
  // The area has no image, so it cannot be hit itself. Its drag events come up from the item,
  // which has no drag handler.
  RectTransform* area = Make("Area", nullptr, {400, 400});
  area->gameObject().AddComponent<DragRecorder>();
  Target("Item", area);

  Input::FeedPointerDown({540, 960});
  Input::FeedPointerMove({540, 965});  // inside the threshold: no drag yet
  Frames(1);
  Input::FeedPointerMove({540, 990});
  Frames(1);
  Input::FeedPointerMove({540, 1000});
  Input::FeedPointerUp({540, 1000});
  Frames(1);
  // The item gets its "up" when the drag begins, not when the pointer is released, and no click
  // follows, because another object has taken over the gesture. The first drag line is 990 - 965 =
  // 25, the movement since the last handled position rather than since the press.
  EXPECT_EQ(log_, (std::vector<std::string>{"Item enter", "Item down", "Area begin drag", "Item up",
                                            "Area drag 25", "Area drag 10", "Area end drag"}));

  log_.clear();
  Input::FeedPointerDown({540, 960});
  Input::FeedPointerMove({545, 963});
  Input::FeedPointerUp({545, 963});
  Frames(1);
  // The move of (5, 3) is about 5.8 px and stays within the threshold, so this is a click. There
  // is no new "enter", because the pointer never left the item between the gestures.
  EXPECT_EQ(log_, (std::vector<std::string>{"Item down", "Item up", "Item click"}));
}

// When the pressed object handles the drag itself, it keeps the press and still gets a click,
// marked as dragging so that the handler can tell it apart.
TEST_F(PointerRoutingTest, ClickAfterOwnDragCarriesTheDraggingFlag) {
  RectTransform* both = Target("Both");
  both->gameObject().AddComponent<DragRecorder>();
  Input::FeedPointerDown({540, 960});
  Input::FeedPointerMove({540, 1000});
  Input::FeedPointerUp({540, 1000});
  Frames(1);
  ASSERT_GE(log_.size(), 2u);
  EXPECT_NE(std::find(log_.begin(), log_.end(), "Both click after drag"), log_.end());
}

TEST_F(PointerRoutingTest, ScrollViewInsideAButtonListScrollsInsteadOfClicking) {
  RectTransform* view = Make("View", nullptr, {400, 400});
  view->gameObject().AddComponent<Image>();
  view->gameObject().AddComponent<RectMask2D>();
  auto* scroll = view->gameObject().AddComponent<ScrollRect>();
  RectTransform* content = Make("Content", view, {400, 1000});
  // The content hangs from the view's top edge and takes its width. At 1000 px tall in a 400 px
  // view it can scroll by 600.
  content->anchorMin({0, 1});
  content->anchorMax({1, 1});
  content->pivot({0.5f, 1});
  content->sizeDelta({0, 1000});
  content->anchoredPosition({0, 0});
  scroll->content(content);
  scroll->horizontal(false);
  int clicks = 0;
  RectTransform* row = Make("Row", content, {400, 100});
  row->anchorMin({0.5f, 1});
  row->anchorMax({0.5f, 1});
  row->anchoredPosition({0, -150});
  row->gameObject().AddComponent<Image>();
  row->gameObject().AddComponent<Button>()->onClick().AddListener([&clicks] { ++clicks; });
  Frames(1);

  // The view's top edge is at 960 + 200 = 1160, and the row's centre lies 150 below it.
  const Vector2 onRow{540, 1160 - 150};
  Input::FeedPointerDown(onRow);
  Input::FeedPointerUp(onRow);
  Frames(1);
  EXPECT_EQ(clicks, 1);

  Input::FeedPointerDown(onRow);
  Frames(1);
  // Moves 20 px a frame, so that the scroll view sees a drag in several steps, as from a finger,
  // and not a single jump.
  for (int i = 1; i <= 5; ++i) {
    Input::FeedPointerMove({onRow.x, onRow.y + 20.0f * static_cast<float>(i)});
    Frames(1);
  }
  Input::FeedPointerUp({onRow.x, onRow.y + 100});
  Frames(1);
  EXPECT_EQ(clicks, 1);
  // The content follows the pointer's 100 px upwards. The bound is lower than that, so the test
  // does not depend on how the first step past the threshold is counted.
  EXPECT_GT(content->anchoredPosition().y, 90);
}

TEST_F(PointerRoutingTest, CameraCanvasConvertsThroughItsCamera) {
  // The overlay canvas would otherwise take part in the raycast at the end.
  canvas_->gameObject().SetActive(false);
  GameObject* eye = GameObject::Create("Camera");
  eye->tag("MainCamera");
  auto* camera = eye->AddComponent<Camera>();
  camera->orthographicSize(9.6f);  // 0.01 world units per pixel on a 1920 px screen
  eye->position({100, 50, -10});
  RectTransform* root = RectTransform::Create("World Canvas");
  auto* worldCanvas = root->gameObject().AddComponent<Canvas>();
  worldCanvas->renderMode(Canvas::RenderMode::ScreenSpaceCamera);
  worldCanvas->worldCamera(camera);
  // Places the canvas in front of the camera at once, so its position and size can be read without
  // running a frame.
  worldCanvas->UpdateScreenPlacement();
  EXPECT_EQ(Camera::main(), camera);
  EXPECT_NEAR(root->transform().position().x, 100, 1e-3);
  EXPECT_NEAR(root->rect().width, 1080, 1e-2);  // canvas units stay pixels of the reference
  RectTransform* target = Target("Far", root);
  target->anchoredPosition({300, 0});  // its centre lands on screen (840, 960)
  Vector2 local;
  // The point is 20 px above the target's centre. The answer is in canvas units, not in the world
  // units of 0.01 per pixel.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*target, {840, 980}, camera, local));
  EXPECT_NEAR(local.x, 0, 1e-2);
  EXPECT_NEAR(local.y, 20, 1e-2);
  // The target spans x 740 to 940 on the screen, so 900 is inside and 960 is outside.
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*target, {900, 960}, camera));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*target, {960, 960}, camera));
  const Rect screen = RectTransformUtility::GetScreenRect(*target, camera);
  EXPECT_NEAR(screen.x, 740, 1e-2);
  EXPECT_NEAR(screen.width, 200, 1e-2);
  auto hits = EventSystem::current().RaycastAll({840, 960});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].name, "Far");
  // The hit carries the camera that was used, which a handler needs to convert the pointer's
  // position later.
  EXPECT_EQ(hits[0].eventCamera.Get(), camera);
  Tap({840, 960});
  EXPECT_EQ(log_.back(), "Far click");
}

// Follows one finger through its phases, with a frame between inputs because phases are per frame.
// A touch with no new input becomes stationary.
TEST_F(PointerRoutingTest, TouchesHavePhasesAndClickLikeTheMouse) {
  Target("Item");
  Input::FeedTouch(3, TouchPhase::Began, {540, 960});
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // The list is indexed from 0, whatever id the finger has.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Input::FeedTouch(3, TouchPhase::Moved, {542, 961});
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{2, 1}));
  Input::FeedTouch(3, TouchPhase::Ended, {542, 961});
  Frames(1);
  // An ended touch stays in the list for this frame, so that code polling it can see the end, and
  // is gone in the next.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 0);
  // Unlike a mouse, a lifted finger does not go on hovering, so an exit follows the click.
  EXPECT_EQ(log_,
            (std::vector<std::string>{"Item enter", "Item down", "Item up", "Item click", "Item exit"}));

  Input::FeedKey(KeyCode::Escape, true);
  Frames(1);
  // Key edges last one frame: "down" shows in the frame that handles the press, and "up" in the
  // one that handles the release and not in the next.
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
  Input::FeedKey(KeyCode::Escape, false);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  Frames(1);
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

}  // namespace
}  // namespace engine

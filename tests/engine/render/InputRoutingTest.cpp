#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "UiRenderTestFixture.h"
#include "engine/core/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

// Records what the pointer event system delivered to its object.
class PointerProbe : public Component,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
 public:
  void OnPointerClick(PointerEventData*) override { ++clicks; }
  void OnBeginDrag(PointerEventData&) override { ++dragStarts; }
  void OnDrag(PointerEventData& data) override { dragged += data.delta; }
  void OnEndDrag(PointerEventData&) override { ++dragEnds; }
  void OnScroll(PointerEventData& data) override { scrolled += data.scrollDelta; }

  int clicks = 0;
  int dragStarts = 0;
  int dragEnds = 0;
  Vector2 dragged;
  Vector2 scrolled;
};

class InputRoutingTest : public test::UiRenderTest {
 protected:
  void SetUp() override {
    UiRenderTest::SetUp();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    Image* target = MakeImage("Target", canvas_, 50, 50, 100, 100, Color::White());
    probe_ = target->gameObject().AddComponent<PointerProbe>();
  }

  static void Push(SDL_Event e) { SDL_PushEvent(&e); }
  static void Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    Push(e);
  }

  PointerProbe* probe_ = nullptr;
};

TEST_F(InputRoutingTest, AClickOnATargetReachesIt) {
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
  Mouse(SDL_MOUSEBUTTONUP, 100, 100);
  Frame();
  EXPECT_EQ(probe_->clicks, 1);
  // Outside the target nothing is clicked.
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
  Mouse(SDL_MOUSEBUTTONUP, 10, 10);
  Frame();
  EXPECT_EQ(probe_->clicks, 1);
}

TEST_F(InputRoutingTest, AClickOnAButtonInvokesIt) {
  Image* image = MakeImage("Button", canvas_, 0, 160, 100, 40, Color::White());
  auto* button = image->gameObject().AddComponent<Button>();
  int clicks = 0;
  button->onClick().AddListener([&clicks] { ++clicks; });
  Mouse(SDL_MOUSEBUTTONDOWN, 50, 180);
  Frame();
  Mouse(SDL_MOUSEBUTTONUP, 52, 181);
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(probe_->clicks, 0);
}

TEST_F(InputRoutingTest, ADragMovesUpOnScreenAsPositiveY) {
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 140);
  Frame();
  Mouse(SDL_MOUSEMOTION, 100, 120);
  Frame();
  Mouse(SDL_MOUSEMOTION, 100, 80);
  Frame();
  Mouse(SDL_MOUSEBUTTONUP, 100, 80);
  Frame();
  EXPECT_EQ(probe_->dragStarts, 1);
  EXPECT_EQ(probe_->dragEnds, 1);
  // Pixels grow downwards, screen points upwards: dragging up is +y.
  EXPECT_FLOAT_EQ(probe_->dragged.y, 60);
}

TEST_F(InputRoutingTest, ADragScrollsAScrollView) {
  probe_->gameObject().SetActive(false);
  RectTransform* viewport = Place("Viewport", canvas_, 0, 0, 200, 200);
  viewport->gameObject().AddComponent<Image>()->color(Color{0.1f, 0.1f, 0.1f, 1});
  viewport->gameObject().AddComponent<RectMask2D>();
  RectTransform* content = Place("Content", viewport, 0, 0, 200, 1000);
  auto* scroll = viewport->gameObject().AddComponent<ScrollRect>();
  scroll->viewport(viewport);
  scroll->content(content);
  scroll->horizontal(false);
  Frame();
  const float before = content->anchoredPosition().y;
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 150);
  Frame();
  for (int y = 140; y >= 50; y -= 10) {
    Mouse(SDL_MOUSEMOTION, 100, y);
    Frame();
  }
  Mouse(SDL_MOUSEBUTTONUP, 100, 50);
  Frame();
  // Dragging upwards moves the content up: its anchored y grows.
  EXPECT_GT(content->anchoredPosition().y, before + 50);
}

TEST_F(InputRoutingTest, TypedTextReachesTheFocusedInputFieldUntilEnter) {
  probe_->gameObject().SetActive(false);
  Image* box = MakeImage("Field", canvas_, 0, 0, 200, 40, Color::White());
  Label* label =
      Place("Text", RectTransform::Of(&box->gameObject()), 0, 0, 200, 40)->gameObject().AddComponent<Label>();
  auto* field = box->gameObject().AddComponent<InputField>();
  field->textComponent(label);
  std::string ended;
  field->onEndEdit().AddListener([&ended](const std::string& text) { ended = text; });
  Mouse(SDL_MOUSEBUTTONDOWN, 20, 20);
  Mouse(SDL_MOUSEBUTTONUP, 20, 20);
  Frame();
  ASSERT_TRUE(field->isFocused());
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "Puck");
  Push(text);
  Frame();
  EXPECT_EQ(field->text(), "Puck");
  SDL_Event enter{};
  enter.type = SDL_KEYDOWN;
  enter.key.keysym.sym = SDLK_RETURN;
  Push(enter);
  Frame();
  EXPECT_EQ(ended, "Puck");
  EXPECT_FALSE(field->isFocused());
}

TEST_F(InputRoutingTest, AClickElsewhereTakesTheFocusFromAnInputField) {
  Image* box = MakeImage("Field", canvas_, 0, 0, 200, 40, Color::White());
  Label* label =
      Place("Text", RectTransform::Of(&box->gameObject()), 0, 0, 200, 40)->gameObject().AddComponent<Label>();
  auto* field = box->gameObject().AddComponent<InputField>();
  field->textComponent(label);
  Mouse(SDL_MOUSEBUTTONDOWN, 20, 20);
  Mouse(SDL_MOUSEBUTTONUP, 20, 20);
  Frame();
  ASSERT_TRUE(field->isFocused());
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 190);
  Mouse(SDL_MOUSEBUTTONUP, 100, 190);
  Frame();
  EXPECT_FALSE(field->isFocused());
}

TEST_F(InputRoutingTest, PointsInALetterboxedViewportMapToTheCanvas) {
  probe_->gameObject().SetActive(false);
  // A 1:2 reference on the 200 x 200 drawable: the canvas is the column x 50..150.
  auto* scaler = canvas_->gameObject().GetComponent<CanvasScaler>();
  scaler->uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->referenceResolution({500, 1000});
  RectTransform* left = RectTransform::Create("LeftHalf", &canvas_->gameObject());
  left->anchorMin({0, 0});
  left->anchorMax({0.5f, 1});
  left->sizeDelta({0, 0});
  left->gameObject().AddComponent<Image>();
  auto* probe = left->gameObject().AddComponent<PointerProbe>();
  Frame();
  std::vector<int> hits;
  for (int x : {75, 125, 25, 175}) {
    const int before = probe->clicks;
    Mouse(SDL_MOUSEBUTTONDOWN, x, 100);
    Mouse(SDL_MOUSEBUTTONUP, x, 100);
    Frame();
    if (probe->clicks > before) hits.push_back(x);
  }
  // Only the click at x 75 is on the canvas's left half; the bars are off the canvas.
  EXPECT_EQ(hits, std::vector<int>{75});
}

TEST_F(InputRoutingTest, FingerTouchesAreRoutedLikeTheMouse) {
  SDL_Event down{};
  down.type = SDL_FINGERDOWN;
  down.tfinger.fingerId = 42;
  down.tfinger.x = 0.5f;
  down.tfinger.y = 0.5f;
  SDL_Event up = down;
  up.type = SDL_FINGERUP;
  Push(down);
  Push(up);
  Frame();
  EXPECT_EQ(probe_->clicks, 1);
}

TEST_F(InputRoutingTest, WheelScrollsTheTargetUnderTheMouse) {
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 100;
  motion.motion.y = 100;
  Push(motion);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = 1;
  wheel.wheel.mouseX = 100;
  wheel.wheel.mouseY = 100;
  Push(wheel);
  Frame();
  EXPECT_FLOAT_EQ(probe_->scrolled.y, 1);
}

TEST_F(InputRoutingTest, KeysAndTextBecomeTheFramesInput) {
  SDL_Event key{};
  key.type = SDL_KEYUP;
  key.key.keysym.sym = SDLK_ESCAPE;
  Push(key);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "ab");
  Push(text);
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_EQ(Input::inputString(), "ab");
  Frame();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputRoutingTest, MinimiseFocusAndQuitReachTheFrameLoop) {
  std::vector<bool> pauses;
  std::vector<bool> focus;
  FrameLoop::AddPauseListener([&](bool paused) { pauses.push_back(paused); });
  FrameLoop::AddFocusListener([&](bool focused) { focus.push_back(focused); });
  for (Uint8 event : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED,
                      SDL_WINDOWEVENT_FOCUS_GAINED}) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    Push(e);
  }
  Frame();
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(focus, (std::vector<bool>{false, true}));
  EXPECT_FALSE(FrameLoop::QuitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  Frame();
  EXPECT_TRUE(FrameLoop::QuitRequested());
}

}  // namespace
}  // namespace engine

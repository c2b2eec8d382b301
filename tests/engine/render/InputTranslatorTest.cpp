#include "engine/render/InputTranslator.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <vector>

#include "RenderTestSupport.h"

namespace engine {
namespace {

class InputTranslatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = test::MakeHeadless(200, 400);
    ASSERT_NE(surface_, nullptr);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    translator_.SetDrawableSize(200, 400);
  }

  std::vector<DeviceEvent> Push(std::vector<SDL_Event> events) {
    for (SDL_Event& e : events) SDL_PushEvent(&e);
    std::vector<DeviceEvent> out;
    translator_.Poll(out);
    return out;
  }

  static SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  static SDL_Event Motion(int x, int y, Uint32 state) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = state;
    return e;
  }
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
  }
  static SDL_Event Key(Uint32 type, SDL_Keycode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    return e;
  }

  std::unique_ptr<RenderSurface> surface_;
  InputTranslator translator_;
};

TEST_F(InputTranslatorTest, MouseButtonIsATouchWithPressAndDrag) {
  const auto events =
      Push({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), Motion(30, 40, SDL_BUTTON_LMASK),
            Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 40), Motion(50, 60, 0)});
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].type, DeviceEventType::PointerDown);
  EXPECT_EQ(events[0].pointerId, -1);
  EXPECT_FLOAT_EQ(events[0].x, 10);
  EXPECT_FLOAT_EQ(events[0].y, 20);
  EXPECT_EQ(events[1].type, DeviceEventType::PointerMove);
  EXPECT_TRUE(events[1].pressed);
  EXPECT_EQ(events[2].type, DeviceEventType::PointerUp);
  EXPECT_EQ(events[3].type, DeviceEventType::PointerMove);
  EXPECT_FALSE(events[3].pressed);
}

TEST_F(InputTranslatorTest, SynthesisedMouseEventsOfTouchesAreDropped) {
  SDL_Event e = Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
  e.button.which = SDL_TOUCH_MOUSEID;
  EXPECT_TRUE(Push({e}).empty());
}

TEST_F(InputTranslatorTest, FingersGetSmallStablePointerIdsAndDrawableCoordinates) {
  const auto events =
      Push({Finger(SDL_FINGERDOWN, 501, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 777, 0.1f, 0.1f),
            Finger(SDL_FINGERUP, 501, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 900, 0.2f, 0.2f),
            Finger(SDL_FINGERMOTION, 777, 1.0f, 1.0f), Finger(SDL_FINGERMOTION, 12345, 0, 0)});
  // The stray motion of a finger that never went down is ignored.
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].pointerId, 0);
  EXPECT_FLOAT_EQ(events[0].x, 100);
  EXPECT_FLOAT_EQ(events[0].y, 100);
  EXPECT_EQ(events[1].pointerId, 1);
  EXPECT_EQ(events[2].type, DeviceEventType::PointerUp);
  EXPECT_EQ(events[2].pointerId, 0);
  EXPECT_EQ(events[3].pointerId, 0);  // the freed id is reused
  EXPECT_EQ(events[4].pointerId, 1);
  EXPECT_FLOAT_EQ(events[4].x, 200);
}

TEST_F(InputTranslatorTest, WheelTextAndKeys) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = -2;
  wheel.wheel.mouseX = 5;
  wheel.wheel.mouseY = 6;
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "é1");
  const auto events = Push({wheel, text, Key(SDL_KEYDOWN, SDLK_RETURN), Key(SDL_KEYUP, SDLK_ESCAPE),
                            Key(SDL_KEYUP, SDLK_AC_BACK), Key(SDL_KEYDOWN, SDLK_q), Key(SDL_KEYDOWN, SDLK_LALT)});
  ASSERT_EQ(events.size(), 7u);
  EXPECT_EQ(events[0].type, DeviceEventType::Scroll);
  EXPECT_FLOAT_EQ(events[0].scrollY, -2);
  EXPECT_FLOAT_EQ(events[0].x, 5);
  EXPECT_EQ(events[1].type, DeviceEventType::TextInput);
  EXPECT_EQ(events[1].text, "é1");
  EXPECT_EQ(events[2].key, DeviceKey::Enter);
  EXPECT_EQ(events[3].type, DeviceEventType::KeyUp);
  EXPECT_EQ(events[3].key, DeviceKey::Escape);
  EXPECT_EQ(events[4].key, DeviceKey::Escape);  // the phone's back key
  EXPECT_EQ(events[5].key, DeviceKey::Other);
  EXPECT_EQ(events[6].key, DeviceKey::LeftAlt);
}

TEST_F(InputTranslatorTest, MinimiseAndRestoreArePauseAndResumeOnly) {
  const auto events = Push({Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_MINIMIZED),
                            Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_FOCUS_LOST),
                            Window(SDL_WINDOWEVENT_FOCUS_GAINED)});
  // A restore from maximised (the first one) is no resume.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].type, DeviceEventType::Pause);
  EXPECT_EQ(events[1].type, DeviceEventType::Resume);
  EXPECT_EQ(events[2].type, DeviceEventType::FocusOut);
  EXPECT_EQ(events[3].type, DeviceEventType::FocusIn);
}

}  // namespace
}  // namespace engine

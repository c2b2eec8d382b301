#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

enum class KeyCode {
  None,
  Escape,
  Return,
  KeypadEnter,
  Backspace,
  Delete,
  Tab,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  // Keys of the desktop developer aids (the free camera).
  W,
  A,
  S,
  D,
  F,
  LeftShift,
  LeftAlt
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// One raw input event, in the order it happened. Screen positions are in
// pixels from the lower-left corner, y up.
struct InputEvent {
  enum class Kind {
    PointerDown,
    PointerUp,
    PointerMove,
    Wheel,
    TouchBegan,
    TouchMoved,
    TouchEnded,
    KeyDown,
    KeyUp,
    Text
  };
  Kind kind = Kind::PointerMove;
  Vector2 position;
  int button = 0;  // 0 primary, 1 secondary, 2 middle
  int fingerId = 0;
  Vector2 wheel;
  KeyCode key = KeyCode::None;
  std::string text;
};

// Mouse, touch, key and text input of the frame. The platform layer (or a
// test) feeds events at any time between frames; the input phase of the next
// frame makes them the frame's input and hands them to the pointer event
// system in order. Queries answer for the current frame. Main thread only.
class Input {
 public:
  static void FeedPointerDown(Vector2 position, int button = 0);
  static void FeedPointerUp(Vector2 position, int button = 0);
  static void FeedPointerMove(Vector2 position);
  static void FeedWheel(Vector2 delta);
  static void FeedTouch(int fingerId, TouchPhase phase, Vector2 position);
  static void FeedKey(KeyCode key, bool down);
  static void FeedText(std::string_view utf8);

  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();
  static Vector2 mouseScrollDelta();
  // Named axes of the frame: "Mouse ScrollWheel" gives 0.1 per wheel notch
  // (positive away from the player), "Mouse X" and "Mouse Y" the pointer's
  // movement this frame in pixels times 0.1; any other name gives 0.
  static float GetAxis(std::string_view name);
  static int touchCount();
  static Touch GetTouch(int index);
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // Text typed this frame.
  static const std::string& inputString();

  // The events of the current frame, in order.
  static const std::vector<InputEvent>& FrameEvents();
  // Makes the queued events the current frame's input (the input phase).
  static void BeginFrame();
  // Forgets everything (tests).
  static void Reset();
};

}  // namespace engine

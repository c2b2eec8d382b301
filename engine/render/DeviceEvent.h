#pragma once

#include <cstdint>
#include <string>

namespace engine {

enum class DeviceEventType {
  PointerDown,
  PointerMove,
  PointerUp,
  Scroll,
  TextInput,
  KeyDown,
  KeyUp,
  Pause,   // window minimised or the app sent to the background
  Resume,  // restored
  FocusIn,
  FocusOut,
  Resized,
  Quit,
};

// Keys the client reacts to; everything else arrives as Other (text comes as TextInput).
enum class DeviceKey { Other, Escape, Enter, Backspace, Delete, Left, Right, Up, Down, Tab, W, A, S, D, F, LeftShift, LeftAlt };

// One event of the window and its input devices, in drawable pixels (y down). Mouse buttons are touches: the
// left button is pointer -1, right -2, middle -3; fingers are 0, 1, 2, ...
// in the order they went down.
struct DeviceEvent {
  DeviceEventType type = DeviceEventType::PointerMove;
  int pointerId = -1;
  float x = 0.0f;
  float y = 0.0f;
  bool pressed = false;  // PointerMove: a button or finger is down
  float scrollX = 0.0f;  // Scroll: wheel steps, positive up and right
  float scrollY = 0.0f;
  DeviceKey key = DeviceKey::Other;
  bool repeat = false;  // KeyDown: held key repeating
  std::string text;     // TextInput: UTF-8
  int width = 0;        // Resized: new drawable size
  int height = 0;
};

}  // namespace engine

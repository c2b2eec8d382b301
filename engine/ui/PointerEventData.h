#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/Camera.h"

namespace engine {

// One hit of a pointer ray cast: the object of the graphic that was hit.
struct RaycastResult {
  Handle<GameObject> gameObject;
  std::string name;  // the object's name, for logs and tests
  Vector2 screenPosition;
  int depth = 0;         // draw order: higher is drawn later (on top)
  int sortingOrder = 0;  // of the root canvas
  Handle<Camera> eventCamera;
  bool isValid() const { return static_cast<bool>(gameObject); }
};

// The state of one pointer (the mouse or one finger) as the pointer event
// system hands it to handlers. Objects are weak: a handler may destroy them.
class PointerEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  int pointerId = -1;
  InputButton button = InputButton::Left;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0;
  Handle<GameObject> pointerEnter;
  Handle<GameObject> pointerPress;
  Handle<GameObject> rawPointerPress;
  Handle<GameObject> pointerDrag;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  // The camera of the canvas the press landed on (null for overlay canvases).
  Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera.Get(); }
  Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera.Get(); }
  bool IsPointerMoving() const { return delta.x * delta.x + delta.y * delta.y > 0; }

  // Marks the event as taken, for handlers that care.
  void Use() { used_ = true; }
  bool used() const { return used_; }
  void Reset() { used_ = false; }

 private:
  bool used_ = false;
};

// Data of keyboard-driven events (submit, select, deselect, update-selected).
class BaseEventData {
 public:
  void Use() { used_ = true; }
  bool used() const { return used_; }

 private:
  bool used_ = false;
};

}  // namespace engine

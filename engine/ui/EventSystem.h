#pragma once

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Routes pointer input to the topmost pointer target in draw order and runs
// the press / click / drag / scroll protocol (docs/engine-ui.md). The input
// phase of each frame hands it the frame's input events in order. Main thread only.
class EventSystem {
 public:
  static EventSystem& current();

  // Pixels a pointer must move from its press before a drag starts.
  int pixelDragThreshold() const { return dragThreshold_; }
  void pixelDragThreshold(int value) { dragThreshold_ = value; }

  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* object);

  // Every pointer target under the screen point, topmost first.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
  // Whether the mouse (or any finger) is over a pointer target.
  bool IsPointerOverGameObject() const;

  // Feeds the pointer protocol directly (the input phase uses these).
  void PointerDown(int pointerId, Vector2 position, int button = 0);
  void PointerMove(int pointerId, Vector2 position);
  void PointerUp(int pointerId, Vector2 position, int button = 0);
  void Scroll(Vector2 position, Vector2 delta);
  void Submit();

  // The input phase: handles the frame's events, then tells the selected
  // object to update.
  void ProcessFrame(const std::vector<InputEvent>& events);
  // Forgets every pointer and the selection (tests, scene changes).
  void Reset();

 private:
  struct Pointer {
    PointerEventData data;
    bool pressed = false;
    // The hovered object and its ancestors when it was entered, so that the
    // exits still reach the ancestors once the hovered object is destroyed.
    std::vector<Handle<GameObject>> hovered;
    // The object of the last press, kept after the release to count clicks.
    Handle<GameObject> lastPress;
  };

  // Presses on one object less than this far apart (unscaled seconds) count up `clickCount`.
  static constexpr float kMultiClickTime = 0.3f;

  Pointer& PointerFor(int pointerId);
  RaycastResult TopHit(Vector2 position) const;
  void HandleHover(Pointer& pointer, GameObject* over);
  static void RememberHovered(Pointer& pointer, GameObject* over);
  void ProcessDrag(PointerEventData& data);
  void Release(Pointer& pointer);

  int dragThreshold_ = 10;
  Handle<GameObject> selected_;
  bool selecting_ = false;
  std::map<int, Pointer> pointers_;
};

}  // namespace engine

/*
 * Turns pointer, wheel, touch and key input into handler calls on interface objects. Each mouse
 * button and finger has its own record in a map, holding its event data, its press state and the
 * chain of objects it hovers. A down, move, up or scroll first finds the topmost graphic under the
 * point, and hover, press, drag and release then work from that hit and the record. The press step
 * chooses the objects that later steps call, so moves and releases depend on what the press
 * stored. Handlers can destroy objects, so targets are held in handles and several are read again
 * between calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <functional>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

// Mouse buttons are pointers -1, -2, -3; fingers use their own ids (0 and up).
int MousePointer(int button) { return -1 - button; }

// Tests the masks on the ancestors only, so a mask does not clip graphics on its own object. One
// enabled mask that misses the point is enough to reject the hit, however many others contain it.
bool ClippedOut(const GameObject& object, Vector2 screen, const Camera* camera) {
  for (const GameObject* o = object.parent(); o != nullptr; o = o->parent()) {
    for (RectMask2D* mask : o->GetComponents<RectMask2D>()) {
      if (!mask->isActiveAndEnabled()) continue;
      const RectTransform* rect = o->GetComponent<RectTransform>();
      if (rect != nullptr && !RectTransformUtility::RectangleContainsScreenPoint(*rect, screen, camera))
        return true;
    }
  }
  return false;
}

// Walks the tree parent first and children in order, the same for every object, so a larger depth
// means drawn later. An inactive object ends the walk for its whole subtree.
void Collect(GameObject& object, Vector2 screen, Camera* camera, int sortingOrder, int& depth,
             std::vector<RaycastResult>& hits) {
  if (object.IsDestroyed() || !object.activeInHierarchy()) return;
  for (Graphic* graphic : object.GetComponents<Graphic>()) {
    // Counted before the tests, so a disabled graphic or one that is no target still uses up a
    // number and the depths of the others do not depend on it.
    ++depth;
    if (!graphic->isActiveAndEnabled() || !graphic->raycastTarget()) continue;
    const RectTransform* rect = graphic->rectTransform();
    if (rect == nullptr || !RectTransformUtility::RectangleContainsScreenPoint(*rect, screen, camera))
      continue;
    if (!CanvasGroup::AllowsRaycast(object) || ClippedOut(object, screen, camera)) continue;
    // The graphic's own test comes last, after the rectangle, group and mask tests, and can still
    // refuse a point inside the rectangle.
    if (!graphic->Raycast(screen, camera)) continue;
    RaycastResult hit;
    hit.gameObject = &object;
    hit.name = object.name();
    hit.screenPosition = screen;
    hit.depth = depth;
    hit.sortingOrder = sortingOrder;
    hit.eventCamera = camera;
    hits.push_back(std::move(hit));
  }
  for (GameObject* child : object.Children()) Collect(*child, screen, camera, sortingOrder, depth, hits);
}

}  // namespace

EventSystem& EventSystem::current() {
  static EventSystem system;
  return system;
}

// Drops the records silently: no exit, up, end-drag or deselect handler is called. The drag
// threshold is kept.
void EventSystem::Reset() {
  pointers_.clear();
  selected_.Reset();
  selecting_ = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
  std::vector<RaycastResult> hits;
  int canvasIndex = 0;
  for (Canvas* canvas : Canvas::RootCanvases()) {
    // Gives each canvas its own block of depths: graphics of the first start at 1, of the second
    // at 1000001. A later canvas therefore sorts above an earlier one as long as no canvas holds
    // more than a million graphics.
    int depth = canvasIndex++ * 1000000;
    Collect(canvas->gameObject(), screenPoint, canvas->EventCamera(), canvas->sortingOrder(), depth, hits);
  }
  // Root canvases come in draw order, and each one's depths continue from the last.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
  return hits;
}

RaycastResult EventSystem::TopHit(Vector2 position) const {
  auto hits = RaycastAll(position);
  return hits.empty() ? RaycastResult{} : hits.front();
}

bool EventSystem::IsPointerOverGameObject() const {
  for (const auto& [id, pointer] : pointers_) {
    if (pointer.data.pointerEnter) return true;
  }
  return false;
}

// Deselects the old object, stores the new one, then selects it, so OnDeselect still sees the old
// selection and OnSelect the new. Null just clears the selection. While these handlers run,
// selecting_ makes nested calls return at once, so a selection requested from inside them is
// dropped.
void EventSystem::SetSelectedGameObject(GameObject* object) {
  if (selecting_ || selected_.Get() == object) return;
  selecting_ = true;
  BaseEventData data;
  if (GameObject* old = selected_.Get())
    ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
  selected_ = object;
  if (object != nullptr)
    ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
  selecting_ = false;
}

EventSystem::Pointer& EventSystem::PointerFor(int pointerId) {
  Pointer& pointer = pointers_[pointerId];
  pointer.data.pointerId = pointerId;
  return pointer;
}

// Stores the chain innermost first; HandleHover relies on that order to find the nearest living
// ancestor.
void EventSystem::RememberHovered(Pointer& pointer, GameObject* over) {
  pointer.hovered.clear();
  for (GameObject* o = over; o != nullptr; o = o->parent()) pointer.hovered.emplace_back(o);
}

// Moves the hover from the old object to `over`, where null means nothing. Going from button A to
// its sibling B under one panel exits A and enters B, while the panel, their common ancestor, gets
// neither call.
void EventSystem::HandleHover(Pointer& pointer, GameObject* over) {
  PointerEventData& data = pointer.data;
  // A destroyed hovered object hands its place to its last living ancestor:
  // the exits start there, and that ancestor is not entered a second time.
  GameObject* entered = data.pointerEnter.Get();
  if (entered == nullptr) {
    for (const Handle<GameObject>& h : pointer.hovered) {
      if ((entered = h.Get()) != nullptr) break;
    }
  }
  if (entered == over) {
    // Reached when the hovered object was destroyed and its living ancestor is now under the
    // pointer: only the record is brought up to date.
    if (data.pointerEnter.Get() != over) {
      data.pointerEnter = over;
      RememberHovered(pointer, over);
    }
    return;
  }
  // Exit the old chain up to the first common ancestor, then enter the new one.
  GameObject* common = nullptr;
  if (entered != nullptr && over != nullptr) {
    for (GameObject* a = entered; a != nullptr && common == nullptr; a = a->parent()) {
      for (GameObject* b = over; b != nullptr; b = b->parent()) {
        if (a == b) {
          common = a;
          break;
        }
      }
    }
  }
  for (GameObject* o = entered; o != nullptr && o != common; o = o->parent()) {
    ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  }
  // Stored after the exits and before the enters, so exit handlers still read the old object in
  // pointerEnter and enter handlers the new one.
  data.pointerEnter = over;
  RememberHovered(pointer, over);
  std::vector<GameObject*> chain;
  for (GameObject* o = over; o != nullptr && o != common; o = o->parent()) chain.push_back(o);
  // Reversed so that outer objects are entered before the ones inside them; the exits above ran
  // from the inside out.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    ExecuteEvents::Execute<IPointerEnterHandler>(*it,
                                                 [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
  }
}

void EventSystem::PointerDown(int pointerId, Vector2 position, int button) {
  Pointer& pointer = PointerFor(pointerId);
  // A second down without an up between finishes the earlier press first, so its handlers still
  // get their up and end-drag calls.
  if (pointer.pressed) Release(pointer);
  PointerEventData& data = pointer.data;
  data.Reset();
  data.button = static_cast<PointerEventData::InputButton>(std::clamp(button, 0, 2));
  data.delta = position - data.position;
  data.position = position;
  data.pressPosition = position;
  data.scrollDelta = {0, 0};
  data.dragging = false;
  data.eligibleForClick = true;
  data.useDragThreshold = true;
  data.pointerCurrentRaycast = TopHit(position);
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();
  // Hover is updated before the press, so a finger, which has no hover until it is down, enters
  // the object before pressing it.
  HandleHover(pointer, hit);
  // Pressing outside the selected object clears the selection.
  if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit) != selected_.Get()) SetSelectedGameObject(nullptr);
  GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  // An object that handles clicks but not presses must still be recorded as pressed, or Release
  // would never click it.
  if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  const float now = Time::unscaledTime();
  // Measured from the previous press, not the first: presses on one object at 1.0, 1.2 and 1.4
  // seconds count 1, 2, 3, and one at 1.8 starts again at 1.
  if (pressed != nullptr && pressed == pointer.lastPress.Get() && now - data.clickTime < kMultiClickTime) {
    ++data.clickCount;
  } else {
    data.clickCount = 1;
  }
  data.clickTime = now;
  pointer.lastPress = pressed;
  data.pointerPress = pressed;
  data.rawPointerPress = hit;
  // Looked up separately from the pressed object, so it may be an ancestor, such as a scrolling
  // area around a button.
  data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
  pointer.pressed = true;
  if (GameObject* drag = data.pointerDrag.Get()) {
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
  }
}

void EventSystem::ProcessDrag(PointerEventData& data) {
  GameObject* drag = data.pointerDrag.Get();
  if (drag == nullptr) return;
  if (!data.dragging) {
    const Vector2 moved = data.position - data.pressPosition;
    const float threshold = static_cast<float>(dragThreshold_);
    // Compares squares to avoid a root. With a threshold of 10, a move of (6, 7) gives 85 and
    // waits, while (6, 8) gives 100 and starts the drag.
    if (data.useDragThreshold && moved.x * moved.x + moved.y * moved.y < threshold * threshold) return;
    ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
  }
  // A drag taken by another object than the pressed one cancels the press: no click follows.
  if (GameObject* pressed = data.pointerPress.Get();
      pressed != nullptr && pressed != data.pointerDrag.Get()) {
    // The up call is made here because clearing pointerPress below keeps Release from making it.
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
  }
  // Read again, since the begin-drag or up handlers may have destroyed the object or changed
  // pointerDrag.
  if (GameObject* still = data.pointerDrag.Get()) {
    ExecuteEvents::Execute<IDragHandler>(still, [&](IDragHandler& h) { h.OnDrag(data); });
  }
}

void EventSystem::PointerMove(int pointerId, Vector2 position) {
  Pointer& pointer = PointerFor(pointerId);
  PointerEventData& data = pointer.data;
  // Must precede the assignment of the new position, or the delta would be zero.
  data.delta = position - data.position;
  data.position = position;
  data.pointerCurrentRaycast = TopHit(position);
  // Fingers hover only while down; the mouse hovers always.
  if (pointerId < 0 || pointer.pressed) HandleHover(pointer, data.pointerCurrentRaycast.gameObject.Get());
  if (pointer.pressed) ProcessDrag(data);
}

// Ends a press in a fixed order: up, click, end drag, then the press state is cleared. The click
// needs the click handler found under the pointer now to be the pressed object, so releasing
// elsewhere gives an up but no click.
void EventSystem::Release(Pointer& pointer) {
  PointerEventData& data = pointer.data;
  GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();
  if (GameObject* pressed = data.pointerPress.Get()) {
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  }
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  if (GameObject* pressed = data.pointerPress.Get();
      pressed != nullptr && pressed == clickHandler && data.eligibleForClick) {
    ExecuteEvents::Execute<IPointerClickHandler>(pressed,
                                                 [&](IPointerClickHandler& h) { h.OnPointerClick(&data); });
  }
  if (GameObject* drag = data.pointerDrag.Get(); drag != nullptr && data.dragging) {
    ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  }
  data.eligibleForClick = false;
  data.pointerPress.Reset();
  data.rawPointerPress.Reset();
  data.pointerDrag.Reset();
  data.dragging = false;
  pointer.pressed = false;
  // A lifted finger is over nothing, so everything it hovered is exited; mouse pointers keep their
  // hover.
  if (data.pointerId >= 0) HandleHover(pointer, nullptr);
}

void EventSystem::PointerUp(int pointerId, Vector2 position, int) {
  Pointer& pointer = PointerFor(pointerId);
  // Runs a move to the final position first, so hover and a drag in progress catch up before the
  // release.
  if (pointer.data.position != position) PointerMove(pointerId, position);
  if (!pointer.pressed) return;
  pointer.data.delta = {0, 0};
  // Looked up afresh because handlers run by the move may have changed what lies under the point.
  pointer.data.pointerCurrentRaycast = TopHit(position);
  Release(pointer);
}

void EventSystem::Scroll(Vector2 position, Vector2 delta) {
  // The wheel shares the record of the first mouse button, whichever buttons are held.
  Pointer& pointer = PointerFor(MousePointer(0));
  PointerEventData& data = pointer.data;
  data.position = position;
  data.scrollDelta = delta;
  data.pointerCurrentRaycast = TopHit(position);
  ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.Get(),
                                                  [&](IScrollHandler& h) { h.OnScroll(data); });
  // Cleared so that later events from this pointer do not carry an old scroll amount.
  data.scrollDelta = {0, 0};
}

void EventSystem::Submit() {
  BaseEventData data;
  ExecuteEvents::Execute<ISubmitHandler>(selected_.Get(), [&](ISubmitHandler& h) { h.OnSubmit(data); });
}

void EventSystem::ProcessFrame(const std::vector<InputEvent>& events) {
  for (const InputEvent& e : events) {
    switch (e.kind) {
      case InputEvent::Kind::PointerDown: PointerDown(MousePointer(e.button), e.position, e.button); break;
      case InputEvent::Kind::PointerUp: PointerUp(MousePointer(e.button), e.position, e.button); break;
      case InputEvent::Kind::PointerMove:
        // Every held button's pointer follows the mouse.
        for (int button = 0; button < 3; ++button) {
          // Uses find so that a button never pressed gets no record. Button 0 is moved even when
          // up, because its pointer carries the mouse's hover.
          auto found = pointers_.find(MousePointer(button));
          if (button == 0 || (found != pointers_.end() && found->second.pressed))
            PointerMove(MousePointer(button), e.position);
        }
        break;
      case InputEvent::Kind::Wheel: Scroll(e.position, e.wheel); break;
      case InputEvent::Kind::TouchBegan: PointerDown(e.fingerId, e.position, 0); break;
      case InputEvent::Kind::TouchMoved: PointerMove(e.fingerId, e.position); break;
      case InputEvent::Kind::TouchEnded: PointerUp(e.fingerId, e.position, 0); break;
      case InputEvent::Kind::KeyDown:
        if (e.key == KeyCode::Return || e.key == KeyCode::KeypadEnter) Submit();
        break;
      case InputEvent::Kind::KeyUp:
      case InputEvent::Kind::Text: break;
    }
  }
  // Runs after the events, and also in frames without any, so an object selected by this frame's
  // press is updated in the same frame.
  BaseEventData data;
  ExecuteEvents::Execute<IUpdateSelectedHandler>(
      selected_.Get(), [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
}

}  // namespace engine

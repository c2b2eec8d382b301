/*
 * Declares a control that keeps a value and a size, both clamped to 0..1 by their setters. The two
 * public value setters share Set and differ only in whether onValueChanged is raised. Vertical and
 * Reversed split the direction into an axis and a sense, so drawing and dragging use the same
 * mapping.
 */
#pragma once

#include "engine/events/ListenerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A bar with a handle whose length shows `size` (the visible share) and
// whose place shows `value` (0..1). Dragging the handle changes the value.
class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float value() const { return value_; }
  void value(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float size() const { return size_; }
  void size(float value);
  Direction direction() const { return direction_; }
  void direction(Direction value) { direction_ = value; }
  RectTransform* handleRect() const { return handle_.Get(); }
  void handleRect(RectTransform* value) { handle_ = value; }
  ListenerEvent<float>& onValueChanged() { return onValueChanged_; }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  bool Vertical() const {
    return direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
  }
  // Anchors grow rightwards and upwards; the two directions that run against this mirror the
  // position as 1 - value.
  bool Reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  }

  float value_ = 0;
  float size_ = 0.2f;
  Direction direction_ = Direction::LeftToRight;
  // May be empty; UpdateVisuals then draws nothing, while the value still changes.
  Handle<RectTransform> handle_;
  ListenerEvent<float> onValueChanged_;
  // Pointer minus handle centre at the start of a drag, so the handle does not jump to centre on
  // the pointer.
  Vector2 dragOffset_;
};

}  // namespace engine

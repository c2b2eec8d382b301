#pragma once

#include "engine/core/Handle.h"
#include "engine/events/ListenerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value between minValue and maxValue, shown by a fill and a handle, set
// by dragging or by code. With wholeNumbers the value rounds to integers
// (switchable at any time; switching on rounds the current value).
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  using SliderEvent = ListenerEvent<float>;

  float minValue() const { return min_; }
  void minValue(float value);
  float maxValue() const { return max_; }
  void maxValue(float value);
  bool wholeNumbers() const { return whole_; }
  void wholeNumbers(bool value);
  float value() const { return value_; }
  void value(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void normalizedValue(float value);
  Direction direction() const { return direction_; }
  void direction(Direction value) { direction_ = value; }
  RectTransform* fillRect() const { return fill_.Get(); }
  void fillRect(RectTransform* value);
  RectTransform* handleRect() const { return handle_.Get(); }
  void handleRect(RectTransform* value);
  SliderEvent& onValueChanged() { return onValueChanged_; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;

 private:
  void Set(float v, bool notify);
  float Clamp(float v) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);

  float min_ = 0;
  float max_ = 1;
  bool whole_ = false;
  float value_ = 0;
  Direction direction_ = Direction::LeftToRight;
  Handle<RectTransform> fill_;
  Handle<RectTransform> handle_;
  SliderEvent onValueChanged_;
};

}  // namespace engine

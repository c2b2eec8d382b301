/*
 * Keeps a number inside a range and mirrors it as a fraction in the anchors of a fill and a
 * handle. Code and pointer input both end in Set, which clamps, redraws and optionally notifies.
 * Dragging works in fractions: UpdateDrag turns the pointer into 0..1 along the track, and
 * normalizedValue scales that to the range.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Slider::Clamp(float v) const {
  // std::clamp needs its bounds in order, so they are sorted; a range running from 10 down to 0
  // works too.
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (whole_) v = std::round(v);
  return v;
}

void Slider::Set(float v, bool notify) {
  const float clamped = Clamp(v);
  if (clamped == value_) return;
  value_ = clamped;
  UpdateVisuals();
  if (notify) onValueChanged_.Invoke(value_);
}

void Slider::minValue(float value) {
  min_ = value;
  Set(value_, true);
  // Set returns early when the value still fits, yet its fraction has moved: 5 is half of 0..10
  // but a quarter of 0..20. The second redraw covers that case.
  UpdateVisuals();
}

void Slider::maxValue(float value) {
  max_ = value;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::wholeNumbers(bool value) {
  whole_ = value;
  Set(value_, true);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero; it shows as the start of the track.
  if (max_ == min_) return 0;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::normalizedValue(float value) {
  // Goes through value, so listeners are notified: 0.25 in a range of 10..30 sets 15.
  this->value(min_ + (max_ - min_) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::fillRect(RectTransform* value) {
  fill_ = value;
  UpdateVisuals();
}

void Slider::handleRect(RectTransform* value) {
  handle_ = value;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
  const bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  const float n = normalizedValue();
  if (RectTransform* fill = fill_.Get()) {
    Vector2 aMin{0, 0};
    Vector2 aMax{1, 1};
    // The references pick the axis once. At 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when
    // reversed.
    float& lo = vertical ? aMin.y : aMin.x;
    float& hi = vertical ? aMax.y : aMax.x;
    if (reversed) {
      lo = 1 - n;
    } else {
      hi = n;
    }
    fill->anchorMin(aMin);
    fill->anchorMax(aMax);
  }
  if (RectTransform* handle = handle_.Get()) {
    Vector2 aMin{0, 0};
    Vector2 aMax{1, 1};
    // Both anchors meet at this point along the track, so the handle is placed there rather than
    // stretched like the fill.
    const float at = reversed ? 1 - n : n;
    if (vertical) {
      aMin.y = aMax.y = at;
    } else {
      aMin.x = aMax.x = at;
    }
    handle->anchorMin(aMin);
    handle->anchorMax(aMax);
  }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  auto* track = gameObject().GetComponent<RectTransform>();
  if (track == nullptr) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position,
                                                                eventData.pressEventCamera(), local))
    return;
  const Rect area = track->rect();
  const bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
  const bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  const float length = vertical ? area.height : area.width;
  if (length <= 0) return;
  // Distance from the track's lower edge as a share of its length: local x 50 on a track from -100
  // to 100 gives 0.75, or 0.25 when reversed.
  float n = vertical ? (local.y - area.yMin()) / length : (local.x - area.xMin()) / length;
  n = std::clamp(n, 0.0f, 1.0f);
  normalizedValue(reversed ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  // The base runs first, so selection and pressed state are settled before listeners hear of a new
  // value.
  Selectable::OnPointerDown(eventData);
  if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
  UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
  UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace engine

/*
 * Turns a value and a size into handle anchors, and a pointer drag back into a value. Value
 * changes go through Set, which clamps, redraws and, if asked, notifies. OnBeginDrag records in
 * dragOffset_ where the handle was grabbed, and OnDrag subtracts it to find the new handle centre.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>

#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Scrollbar::Set(float v, bool notify) {
  const float clamped = std::clamp(v, 0.0f, 1.0f);
  // An unchanged value stops here, so a listener that writes the same value back does not notify
  // again.
  if (clamped == value_) return;
  value_ = clamped;
  UpdateVisuals();
  if (notify) onValueChanged_.Invoke(value_);
}

void Scrollbar::size(float value) {
  size_ = std::clamp(value, 0.0f, 1.0f);
  UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = handle_.Get();
  if (handle == nullptr) return;
  // The handle spans `size` of the bar, placed by the value.
  const int axis = Vertical() ? 1 : 0;
  const float position = Reversed() ? 1 - value_ : value_;
  // Only 1 - size_ of the bar is free travel: value 0.5 with size 0.2 spans 0.4 to 0.6.
  const float start = position * (1 - size_);
  Vector2 aMin = handle->anchorMin();
  Vector2 aMax = handle->anchorMax();
  if (axis == 0) {
    aMin = {start, 0};
    aMax = {start + size_, 1};
  } else {
    aMin = {0, start};
    aMax = {1, start + size_};
  }
  handle->anchorMin(aMin);
  handle->anchorMax(aMax);
  handle->sizeDelta({0, 0});
  handle->anchoredPosition({0, 0});
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
  // Cleared first, so that if the conversion fails the handle's centre follows the pointer rather
  // than an old offset.
  dragOffset_ = {0, 0};
  if (RectTransform* handle = handle_.Get()) {
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position,
                                                                 eventData.pressEventCamera(), local)) {
      dragOffset_ = local - handle->rect().center();
    }
  }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
  auto* track = gameObject().GetComponent<RectTransform>();
  if (track == nullptr) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position,
                                                                eventData.pressEventCamera(), local))
    return;
  const Rect area = track->rect();
  const Vector2 handleCentre = local - dragOffset_ - area.min();
  const int axis = Vertical() ? 1 : 0;
  // Size 0.2 on a 200-wide bar leaves 160 of travel; a handle centre at 100 gives (100 - 20) / 160
  // = 0.5.
  const float length = (axis == 0 ? area.width : area.height) * (1 - size_);
  // A handle that fills the bar cannot move, and the division below needs a positive length.
  if (length <= 0) return;
  const float along =
      (axis == 0 ? handleCentre.x - area.width * size_ / 2 : handleCentre.y - area.height * size_ / 2) /
      length;
  // A pointer beyond either end gives a result outside 0..1, which Set clamps.
  value(Reversed() ? 1 - along : along);
}

}  // namespace engine

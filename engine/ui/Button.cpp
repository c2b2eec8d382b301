/*
 * Drops clicks and submits that the button may not act on, then raises onClick after recording the
 * click's origin, so listeners can already read it.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData* eventData) {
  if (eventData != nullptr && eventData->button != PointerEventData::InputButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  lastFromPointer_ = eventData != nullptr;
  onClick_.Invoke();
}

void Button::OnSubmit(BaseEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  lastFromPointer_ = false;
  onClick_.Invoke();
}

}  // namespace engine

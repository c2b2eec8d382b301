/*
 * Switches a control on and off and keeps its graphic and group in step. Clicks, submits and the
 * value setters all end in Set, which stores the value, lets an active group correct it or turn
 * the others off, then updates the graphic and, if asked, calls listeners. A toggle registers
 * itself with its group only while it is active and enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::graphic(Graphic* value) {
  graphic_ = value;
  PlayEffect(true);
}

ToggleGroup* Toggle::group() const { return group_.Get(); }

void Toggle::group(ToggleGroup* value) {
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
  group_ = value;
  if (value != nullptr && isActiveAndEnabled()) value->RegisterToggle(this);
  // Joining a group while on turns the group's others off.
  if (value != nullptr && isOn_ && isActiveAndEnabled()) value->NotifyToggleOn(this);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.Get()) g->RegisterToggle(this);
  PlayEffect(true);
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::Set(bool value, bool sendCallback) {
  if (isOn_ == value) return;
  // Stored before the group is told: the others go off through their own Set, which must find this
  // one on or they would turn themselves back on.
  isOn_ = value;
  ToggleGroup* g = group_.Get();
  if (g != nullptr && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    // Switching off the last one on ends with isOn_ true again, and listeners then receive true.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
      isOn_ = true;
      g->NotifyToggleOn(this, sendCallback);
    }
  }
  PlayEffect(toggleTransition_ == ToggleTransition::None);
  if (sendCallback) onValueChanged_.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
  Graphic* check = graphic_.Get();
  if (check == nullptr) return;
  check->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::InternalToggle() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  isOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData* eventData) {
  if (eventData != nullptr && eventData->button != PointerEventData::InputButton::Left) return;
  InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

}  // namespace engine

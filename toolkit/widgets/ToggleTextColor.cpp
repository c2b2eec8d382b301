/*
 * Colours a label by a toggle's state, which is read afresh on each enabling.
 */
#include "toolkit/widgets/ToggleTextColor.h"

#include "engine/core/GameObject.h"

void ToggleTextColor::Awake() {
  if (!_toggle) _toggle = GetComponentInParent<engine::Toggle>();
  _text = GetComponent<engine::Label>();
}

void ToggleTextColor::OnEnable() {
  engine::Toggle* toggle = _toggle.Get();
  if (toggle == nullptr) return;
  // Catches up on a change that happened while this component was not listening. Without a toggle
  // the label keeps its colour.
  OnToggleChanged(toggle->isOn());
  Listen(toggle);
}

void ToggleTextColor::OnDisable() {
  StopListening(_toggle.Get());
}

void ToggleTextColor::OnToggleChanged(bool on) {
  if (engine::Label* label = _text.Get()) label->color(on ? _active : _inactive);
}

/*
 * Paints a list of graphics by a toggle's state, using one method for both the initial state and
 * later changes.
 */
#include "toolkit/widgets/ToggleGraphicsColor.h"

#include "engine/core/GameObject.h"

void ToggleGraphicsColor::Awake() {
  if (!_toggle) _toggle = GetComponent<engine::Toggle>();
  if (engine::Toggle* toggle = _toggle.Get()) OnToggleChanged(toggle->isOn());
}

// Only subscribes: the colours stay as last applied until the next change.
void ToggleGraphicsColor::OnEnable() {
  Listen(_toggle.Get());
}

void ToggleGraphicsColor::OnDisable() {
  StopListening(_toggle.Get());
}

void ToggleGraphicsColor::OnToggleChanged(bool on) {
  for (const auto& graphic : _text) {
    if (engine::Graphic* g = graphic.Get()) g->color(on ? _active : _inactive);
  }
}

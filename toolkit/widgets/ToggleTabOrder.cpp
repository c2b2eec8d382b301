/*
 * Raises an object above its siblings when its toggle turns on.
 */
#include "toolkit/widgets/ToggleTabOrder.h"

#include "engine/core/GameObject.h"

namespace Tamvire::Game::Views::Components {

void ToggleTabOrder::Awake() {
  if (!_toggle) _toggle = GetComponent<engine::Toggle>();
  // Set before the call below, which moves the object through this handle.
  _self = &gameObject();
  if (engine::Toggle* toggle = _toggle.Get()) OnToggleChanged(toggle->isOn());
}

void ToggleTabOrder::OnToggleChanged(bool on) {
  // Turning off moves nothing; the object keeps its place.
  if (engine::GameObject* self = _self.Get(); self != nullptr && on) self->SetAsLastSibling();
}

}  // namespace Tamvire::Game::Views::Components

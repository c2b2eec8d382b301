/*
 * Sends an object behind its siblings at every trigger, even without a toggle.
 */
#include "toolkit/widgets/ToggleTabOrderBackAlways.h"

#include "engine/core/GameObject.h"

namespace Tamvire::Game::Views::Components {

void ToggleTabOrderBackAlways::Awake() {
  if (!_toggle) _toggle = GetComponent<engine::Toggle>();
  _self = &gameObject();
  OnToggleChanged(true);
}

void ToggleTabOrderBackAlways::OnEnable() {
  // Repeated on enabling, as the sibling order may have changed in the meantime.
  OnToggleChanged(true);
  Listen(_toggle.Get());
}

// The value is ignored: both directions of a change restore the first place.
void ToggleTabOrderBackAlways::OnToggleChanged(bool) {
  if (engine::GameObject* self = _self.Get()) self->SetAsFirstSibling();
}

}  // namespace Tamvire::Game::Views::Components

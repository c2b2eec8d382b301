/*
 * Connects a toggle's change event to the derived class's OnToggleChanged.
 */
#include "toolkit/widgets/ToggleFollower.h"

namespace Tamvire::Game::Views::Components {

void ToggleFollower::Listen(engine::Toggle* toggle) {
  if (toggle != nullptr) toggle->onValueChanged().AddListener(engine::MakeDelegate(this, &ToggleFollower::Forward));
}

void ToggleFollower::StopListening(engine::Toggle* toggle) {
  // The delegate names the same object and method as in Listen, so that it matches the one added.
  if (toggle != nullptr)
    toggle->onValueChanged().RemoveListener(engine::MakeDelegate(this, &ToggleFollower::Forward));
}

}  // namespace Tamvire::Game::Views::Components

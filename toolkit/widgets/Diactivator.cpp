/*
 * Copies its own enable and disable callbacks to the target's active flag; an empty target is
 * skipped.
 */
#include "toolkit/widgets/Diactivator.h"

namespace Tamvire::Game::Views::Components {

void Diactivator::OnEnable() {
  if (engine::GameObject* target = _target.Get()) target->SetActive(true);
}

void Diactivator::OnDisable() {
  if (engine::GameObject* target = _target.Get()) target->SetActive(false);
}

}  // namespace Tamvire::Game::Views::Components

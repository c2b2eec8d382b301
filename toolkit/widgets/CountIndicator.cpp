/*
 * Keeps the count apart from its text: SetValue stores the number even while the badge is
 * inactive, and OnEnable writes the last one stored.
 */
#include "toolkit/widgets/CountIndicator.h"

#include <string>

#include "engine/core/GameObject.h"

namespace Tamvire::Game::Views::Components {

void CountIndicator::Awake() {
  if (gameObject().activeSelf()) Write();
}

void CountIndicator::OnEnable() { Write(); }

void CountIndicator::SetValue(int count) {
  _count = count;
  if (gameObject().activeSelf()) Write();
}

void CountIndicator::Write() {
  if (engine::Label* label = counterLabel.Get()) label->text(std::to_string(_count));
}

}  // namespace Tamvire::Game::Views::Components

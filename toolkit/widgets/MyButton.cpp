#include "toolkit/widgets/MyButton.h"

#include "engine/core/GameObject.h"

namespace Tamvire::Game::Views::Buttons {

void MyButton::OnStateTransition(SelectionState state, bool) {
  if (!_label && !lookedForLabel_) {
    lookedForLabel_ = true;
    _label = GetComponentInChildren<engine::Label>(true);
  }
  engine::Label* label = _label.Get();
  if (label == nullptr) return;
  switch (state) {
    case SelectionState::Normal: label->color(colors().normalColor); break;
    case SelectionState::Highlighted:
    case SelectionState::Pressed: label->color(colors().highlightedColor); break;
    case SelectionState::Disabled: label->color(colors().disabledColor); break;
    case SelectionState::Selected: break;
  }
}

}  // namespace Tamvire::Game::Views::Buttons

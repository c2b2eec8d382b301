/*
 * Builds a button in code and recolours its label on each state change. Create puts the image on
 * the button's own object and the label on a child, but does not wire the label up: the first
 * state transition finds it and keeps it in _label.
 */
#include "toolkit/widgets/MyButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Tamvire::Game::Views::Buttons {

MyButton* MyButton::Create(engine::GameObject* parent, std::string name, engine::Vector2 size) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), parent);
  rect->sizeDelta(size);
  rect->gameObject().AddComponent<engine::Image>();
  engine::RectTransform* label = engine::RectTransform::Create("Label", &rect->gameObject());
  label->Stretch();
  auto* text = label->gameObject().AddComponent<engine::Label>();
  text->alignment(engine::TextAnchor::MiddleCenter);
  // The label is stretched over the whole button, so pointer hits are left to the image behind it.
  text->raycastTarget(false);
  return rect->gameObject().AddComponent<MyButton>();
}

void MyButton::OnStateTransition(SelectionState state, bool) {
  // The flag keeps a button that has no label from searching its children again at every
  // transition.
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

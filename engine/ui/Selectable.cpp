/*
 * Derives one visual state from the interactable flag, the canvas groups, the pointer and the
 * selection, and shows it as a tint. Event handlers only update their flag and then call
 * EvaluateAndTransitionToSelectionState, which recomputes the state and fades to it. Enabling and
 * disabling call DoStateTransition directly, without a fade.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void Selectable::Awake() {
  if (!targetGraphic_) targetGraphic_ = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  pointerDown_ = false;
  pointerInside_ = false;
  DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnDisable() {
  pointerDown_ = false;
  pointerInside_ = false;
  hasSelection_ = false;
  // Normal is passed outright: computing the state could give Disabled for a control that is not
  // interactable.
  DoStateTransition(SelectionState::Normal, true);
}

void Selectable::interactable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  // The flag is already false here, so a deselect event raised by clearing the selection evaluates
  // to Disabled.
  if (!value && EventSystem::current().currentSelectedGameObject() == &gameObject()) {
    EventSystem::current().SetSelectedGameObject(nullptr);
  }
  EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

// The order of the tests is the priority: a selected control under the pointer shows Selected, not
// Highlighted. Pressed needs both pointer flags, so sliding off while holding drops it and sliding
// back restores it.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::EvaluateAndTransitionToSelectionState() {
  // Flags may still change while the control is inactive; OnEnable shows the state afresh.
  if (!isActiveAndEnabled()) return;
  DoStateTransition(currentSelectionState(), false);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  if (transition_ == Transition::ColorTint) {
    if (Graphic* graphic = targetGraphic_.Get()) {
      Color tint = colors_.normalColor;
      switch (state) {
        case SelectionState::Normal: tint = colors_.normalColor; break;
        case SelectionState::Highlighted: tint = colors_.highlightedColor; break;
        case SelectionState::Pressed: tint = colors_.pressedColor; break;
        case SelectionState::Selected: tint = colors_.selectedColor; break;
        case SelectionState::Disabled: tint = colors_.disabledColor; break;
      }
      tint = tint * colors_.colorMultiplier;
      graphic->CrossFadeColor(tint, instant ? 0.0f : colors_.fadeDuration, true, true);
    }
  }
  // Runs for Transition::None and for a missing graphic too, so subclasses hear of every
  // transition made here.
  OnStateTransition(state, instant);
}

void Selectable::Select() {
  if (!IsInteractable()) return;
  EventSystem::current().SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable()) Select();
  // Recorded even when not interactable, where Disabled outranks it; a control enabled in
  // mid-press can then show Pressed.
  pointerDown_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  pointerDown_ = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
  hasSelection_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
  hasSelection_ = false;
  EvaluateAndTransitionToSelectionState();
}

}  // namespace engine

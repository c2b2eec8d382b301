#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Color.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Base of the controls: interactable (its own flag and the canvas groups
// above it), a visual state from pointer and selection, and a colour-tint
// transition of a target graphic. Subclasses build custom presses on the
// pointer handlers, calling the base versions first.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
  struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
  };

  bool interactable() const { return interactable_; }
  void interactable(bool value);
  Transition transition() const { return transition_; }
  void transition(Transition value) { transition_ = value; }
  Graphic* targetGraphic() const { return targetGraphic_.Get(); }
  void targetGraphic(Graphic* value) { targetGraphic_ = value; }
  const ColorBlock& colors() const { return colors_; }
  void colors(const ColorBlock& value) { colors_ = value; }

  // Interactable by its own flag and every canvas group above it.
  bool IsInteractable() const;
  bool IsPressed() const { return isActiveAndEnabled() && pointerDown_ && pointerInside_; }
  SelectionState currentSelectionState() const;
  void Select();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Shows the state: tints the target graphic, then calls OnStateTransition.
  virtual void DoStateTransition(SelectionState state, bool instant);
  // Called after every state transition (the post-transition hook).
  virtual void OnStateTransition(SelectionState, bool) {}
  void EvaluateAndTransitionToSelectionState();

 private:
  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  Handle<Graphic> targetGraphic_;
  ColorBlock colors_;
  bool pointerDown_ = false;
  bool pointerInside_ = false;
  bool hasSelection_ = false;
};

}  // namespace engine

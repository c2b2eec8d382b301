#pragma once

#include "engine/core/Handle.h"
#include "engine/events/ListenerEvent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off control. Its graphic (a check mark) shows when on: at once
// (transition None) or by a short fade (Fade). In a group, turning one on
// turns the others off, and the last one cannot be switched off unless the
// group allows it.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  enum class ToggleTransition { None, Fade };
  using ToggleEvent = ListenerEvent<bool>;

  bool isOn() const { return isOn_; }
  void isOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  ToggleTransition toggleTransition() const { return toggleTransition_; }
  void toggleTransition(ToggleTransition value) { toggleTransition_ = value; }
  Graphic* graphic() const { return graphic_.Get(); }
  void graphic(Graphic* value);
  ToggleGroup* group() const;
  void group(ToggleGroup* value);
  ToggleEvent& onValueChanged() { return onValueChanged_; }

  void OnPointerClick(PointerEventData* eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(bool value, bool sendCallback);
  void InternalToggle();
  void PlayEffect(bool instant);

  bool isOn_ = false;
  ToggleTransition toggleTransition_ = ToggleTransition::Fade;
  Handle<Graphic> graphic_;
  Handle<ToggleGroup> group_;
  ToggleEvent onValueChanged_;
};

}  // namespace engine

#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace ZRTools::Helpers {

enum class ClickEventType { PointerDown = 0, PointerUp = 1, None = 2 };

// Plays an effect when the control on its object is used: on pointer down,
// on pointer up, or (None) on the button's click or the toggle's change.
// Pointer sounds play only while at most one finger touches the screen and,
// with lockButtonSound, only while the controls present are interactable.
class ButtonSound : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  ClickEventType clickType = ClickEventType::PointerUp;
  std::string soundName;
  float pitch = 1;
  float volume = 1;
  bool lockButtonSound = false;
  engine::Handle<engine::Button> butonAttached;
  engine::Handle<engine::Toggle> toggleAttached;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Play();
  void OnToggleChanged(bool) { Play(); }
  void PlayForPointer();
};

}  // namespace ZRTools::Helpers

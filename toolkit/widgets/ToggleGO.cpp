/*
 * Switches a list of objects opposite to a toggle's state and announces changes.
 */
#include "toolkit/widgets/ToggleGO.h"

#include "engine/core/GameObject.h"
#include "toolkit/sound/SoundManager.h"

void ToggleGO::Awake() {
  if (!_toggle) _toggle = GetComponent<engine::Toggle>();
  // Calls Show directly, because OnToggleChanged would also play the sound and raise an event.
  if (engine::Toggle* toggle = _toggle.Get()) Show(toggle->isOn());
}

void ToggleGO::OnEnable() {
  Listen(_toggle.Get());
}

void ToggleGO::OnDisable() {
  StopListening(_toggle.Get());
}

void ToggleGO::Show(bool on) {
  for (const auto& object : _text) {
    if (engine::GameObject* o = object.Get()) o->SetActive(!on);
  }
}

void ToggleGO::OnToggleChanged(bool on) {
  if (_canSound) {
    if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->PlaySFX("click", 1, 1);
  }
  // Applied before the events, so their listeners find the objects already switched.
  Show(on);
  if (on) {
    _onSwitchOn.Invoke();
  } else {
    _onSwitchOff.Invoke();
  }
}

#include "toolkit/sound/ButtonSound.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"
#include "toolkit/sound/SoundManager.h"

namespace ZRTools::Helpers {

using ZRTools::SoundManager::SoundManager;

void ButtonSound::Start() {
  butonAttached = GetComponent<engine::Button>();
  toggleAttached = GetComponent<engine::Toggle>();
  if (clickType != ClickEventType::None) return;
  if (engine::Button* button = butonAttached.Get()) {
    button->onClick().AddListener(engine::MakeDelegate(this, &ButtonSound::Play));
  } else if (engine::Toggle* toggle = toggleAttached.Get()) {
    toggle->onValueChanged().AddListener(engine::MakeDelegate(this, &ButtonSound::OnToggleChanged));
  }
}

void ButtonSound::OnDestroy() {
  if (engine::Button* button = butonAttached.Get())
    button->onClick().RemoveListener(engine::MakeDelegate(this, &ButtonSound::Play));
  if (engine::Toggle* toggle = toggleAttached.Get())
    toggle->onValueChanged().RemoveListener(engine::MakeDelegate(this, &ButtonSound::OnToggleChanged));
}

void ButtonSound::Play() {
  if (SoundManager* manager = SoundManager::Instance()) manager->PlaySFX(soundName, pitch, volume);
}

void ButtonSound::PlayForPointer() {
  if (engine::Input::touchCount() > 1) return;
  if (lockButtonSound) {
    const engine::Button* button = butonAttached.Get();
    const engine::Toggle* toggle = toggleAttached.Get();
    if ((button != nullptr && !button->interactable()) || (toggle != nullptr && !toggle->interactable())) return;
  }
  Play();
}

void ButtonSound::OnPointerDown(engine::PointerEventData&) {
  if (clickType == ClickEventType::PointerDown) PlayForPointer();
}

void ButtonSound::OnPointerUp(engine::PointerEventData&) {
  if (clickType == ClickEventType::PointerUp) PlayForPointer();
}

}  // namespace ZRTools::Helpers

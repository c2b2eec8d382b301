/*
 * Scrolls the texture offset of a private material while animations are on. Awake prepares the
 * material, subscribes to the animation switch and applies the current setting; Update advances
 * the offset, and OnDestroy ends the subscription.
 */
#include "toolkit/effects/Snow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/widgets/ShellFacts.h"

namespace Tamvire::Game::Views::Components {

using ZRTools::EventsSystem::EventsManager;

void Snow::Awake() {
  if (!_image) _image = engine::Handle<engine::Image>(GetComponent<engine::Image>());
  if (engine::Image* image = _image.Get()) {
    // The copy keeps the offset of this snow layer away from any other image
    // that shares the authored material.
    const std::shared_ptr<engine::UiMaterial>& shared = image->material();
    // An image without a material gets one of the default shader, so that Update has an offset to
    // move.
    material_ = shared ? std::make_shared<engine::UiMaterial>(*shared)
                       : engine::UiMaterial::Create(engine::UiMaterial::kDefaultShader);
    material_->mainTextureOffset({0, 0});
    image->material(material_);
  } else {
    engine::Log::Warning("Snow: no image on " + gameObject().name());
  }
  // The bus matches parameter types exactly, so only raises that carry a bool arrive here.
  EventsManager::Instance().Add(kAnimationsChangedEvent, this, &Snow::OnAnimationsChanged);
  // The event tells of later changes; the state at waking has to be read directly.
  OnAnimationsChanged(UI::ShellFacts::AnimationsOn());
}

void Snow::OnAnimationsChanged(bool isOn) {
  if (engine::Image* image = _image.Get()) image->enabled(isOn);
  _isOn = isOn;
}

void Snow::Update() {
  if (!_isOn || !material_) return;
  // At the default speed, a frame of 0.02 s moves the offset by 0.02 on both axes.
  material_->mainTextureOffset(material_->mainTextureOffset() + _speed * engine::Time::deltaTime());
}

void Snow::OnDestroy() {
  EventsManager::Instance().Remove(kAnimationsChangedEvent, this, &Snow::OnAnimationsChanged);
}

}  // namespace Tamvire::Game::Views::Components

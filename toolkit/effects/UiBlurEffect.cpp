/*
 * Awake subscribes and finds the image, and Start may apply the setting once. After that
 * OnBlurChanged reads the setting afresh at each event, which itself carries no value.
 */
#include "toolkit/effects/UiBlurEffect.h"

#include "engine/core/GameObject.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/widgets/ShellFacts.h"

using Tamvire::Game::UI::ShellFacts;
using ZRTools::EventsSystem::EventsManager;

void UiBlurEffect::Awake() {
  EventsManager::Instance().Add(kBlurChangedEvent, this, &UiBlurEffect::OnBlurChanged);
  if (!_img) _img = engine::Handle<engine::Image>(GetComponent<engine::Image>());
}

void UiBlurEffect::Start() {
  // When this does not hold, the image keeps its authored material and enabled state until the
  // first event.
  if (ShellFacts::BlurUI() && ShellFacts::BlurOn()) OnBlurChanged();
}

void UiBlurEffect::OnBlurChanged() {
  engine::Image* image = _img.Get();
  if (image == nullptr) return;
  bool visible = false;
  if (ShellFacts::BlurOn()) {
    const std::shared_ptr<engine::UiMaterial> blur = ShellFacts::BlurMaterial();
    const std::shared_ptr<engine::UiMaterial>& current = image->material();
    // Compared by shader name, so a material of the blur shader with parameters of its own is not
    // replaced.
    if (!current || current->shaderName() != blur->shaderName()) image->material(blur);
    visible = true;
  } else {
    image->material(nullptr);
  }
  if (_disableImage) image->enabled(visible);
}

void UiBlurEffect::OnDestroy() {
  EventsManager::Instance().Remove(kBlurChangedEvent, this, &UiBlurEffect::OnBlurChanged);
}

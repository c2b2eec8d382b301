/*
 * Registers the component whose Awake ran last as the shared instance and searches the scene when
 * none is registered.
 */
#include "shell/analytics/AttributionManager.h"

#include "engine/core/GameObject.h"

namespace Tamvire::Game::Analytics {

AttributionManager* AttributionManager::Instance() {
  if (auto* registered = instance_.Get()) return registered;
  return engine::GameObject::FindObjectOfType<AttributionManager>();
}

void AttributionManager::Awake() {
  instance_ = this;
  engine::DontDestroyOnLoad(&gameObject());
}

void AttributionManager::OnDestroy() {
  // Only the registered instance clears the handle, so destroying an older one leaves the newer
  // one in place.
  if (instance_.Get() == this) instance_ = nullptr;
}

}  // namespace Tamvire::Game::Analytics

#include "shell/popups/SpinnerLoader.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "shell/session/GlobalEventTypes.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Popups {

using ZRTools::EventsSystem::EventsManager;

void SpinnerLoader::Start() {
  if (popupTechWorks) popupTechWorks->SetActive(false);
}

void SpinnerLoader::OnEnable() {
  EventsManager& bus = EventsManager::Instance();
  bus.Add(GlobalEventTypes::TechWorksActivated, this, &SpinnerLoader::OnTechWorksActivated);
  bus.Add(GlobalEventTypes::YouBanned, this, &SpinnerLoader::OnYouBanned);
  bus.Add(GlobalEventTypes::ObsoleteVersion, this, &SpinnerLoader::OnObsoleteVersion);
}

void SpinnerLoader::OnDisable() {
  EventsManager& bus = EventsManager::Instance();
  bus.Remove(GlobalEventTypes::TechWorksActivated, this, &SpinnerLoader::OnTechWorksActivated);
  bus.Remove(GlobalEventTypes::YouBanned, this, &SpinnerLoader::OnYouBanned);
  bus.Remove(GlobalEventTypes::ObsoleteVersion, this, &SpinnerLoader::OnObsoleteVersion);
}

void SpinnerLoader::Open(const engine::Handle<engine::GameObject>& window) {
  // The window's labels localise themselves when it is activated, so the
  // table is loaded first.
  ZRTools::Localization::LocaleManager::Instance().LocalLoadLocale();
  if (window) window->SetActive(true);
}

void SpinnerLoader::OnTechWorksActivated() { Open(popupTechWorks); }

void SpinnerLoader::OnYouBanned() { Open(popUpYouBanned); }

void SpinnerLoader::OnObsoleteVersion() {
  Open(popUpObsoleteVersion);
  if (_version) _version->text(engine::Device::Facts().version);
}

}  // namespace Tamvire::Game::Popups

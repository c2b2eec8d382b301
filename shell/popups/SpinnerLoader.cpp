/*
 * Turns three sign-in events from the global bus into full-screen windows and records the latest
 * in a static state. Each handler goes through Open, which sets the state, readies the locale
 * table and then activates the window. Events are received only between OnEnable and OnDisable.
 */
#include "shell/popups/SpinnerLoader.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "shell/session/GlobalEventTypes.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Popups {

using ZRTools::EventsSystem::EventsManager;

// The state is static and outlives the object, so a new overlay must clear what an earlier one
// left.
void SpinnerLoader::Start() {
  shown_ = BlockingState::None;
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

const char* SpinnerLoader::Describe(BlockingState state) {
  switch (state) {
    case BlockingState::Maintenance: return "maintenance";
    case BlockingState::Banned: return "account blocked";
    case BlockingState::Obsolete: return "obsolete version";
    case BlockingState::None: break;
  }
  return "none";
}

// The state is recorded even when the window is absent. An earlier window is not hidden: after
// Banned and then Obsolete both are active, and Shown() gives Obsolete.
void SpinnerLoader::Open(const engine::Handle<engine::GameObject>& window, BlockingState state) {
  shown_ = state;
  // The window's labels localise themselves when it is activated, so the
  // built-in table must be the one held; it is read again only when another
  // table replaced it.
  ZRTools::Localization::LocaleManager::Instance().EnsureLocalLocale();
  if (window) window->SetActive(true);
}

void SpinnerLoader::OnTechWorksActivated() { Open(popupTechWorks, BlockingState::Maintenance); }

void SpinnerLoader::OnYouBanned() { Open(popUpYouBanned, BlockingState::Banned); }

void SpinnerLoader::OnObsoleteVersion() {
  Open(popUpObsoleteVersion, BlockingState::Obsolete);
  // The template gives this label no locale key, so localising the window does not overwrite the
  // number.
  if (_version) _version->text(engine::Device::Facts().version);
}

}  // namespace Tamvire::Game::Popups

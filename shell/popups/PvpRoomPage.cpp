/*
 * Stores the search flag; only turning it on asks the popup manager, if present, to show its front
 * popup again.
 */
#include "shell/popups/PvpRoomPage.h"

#include "shell/popups/PopupsManager.h"

namespace Tamvire::Game::Popups {

void PvpRoomPage::IsInSearch(bool value) {
  inSearch_ = value;
  if (value) {
    if (auto* manager = PopupsManager::Instance()) manager->RemovePopup(static_cast<IPopup*>(nullptr));
  }
}

}  // namespace Tamvire::Game::Popups

/*
 * Stores the flag; turning it on hands the manager a null popup, which matches no entry, so a
 * non-empty list just has its front popup shown.
 */
#include "shell/popups/CupRoomSearch.h"

#include "shell/popups/PopupsManager.h"

namespace Tamvire::Game::Popups {

void CupRoomSearch::Active(bool value) {
  active_ = value;
  if (value) {
    if (auto* manager = PopupsManager::Instance()) manager->RemovePopup(static_cast<IPopup*>(nullptr));
  }
}

}  // namespace Tamvire::Game::Popups

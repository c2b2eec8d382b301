#pragma once

namespace Tamvire::Game::Views::Popups {

// The energy offer as far as the main screen needs it until the feature
// builds the popup: the layout mode its buttons are placed by. Until then the
// offer is the popup type's placeholder, whose yes answers a full restore.
class RestoreEnergyPopup {
 public:
  static inline int LayoutMode = 0;

  // Mode 1: the buttons keep their places in the layout.
  static void Randomize() { LayoutMode = 1; }
};

}  // namespace Tamvire::Game::Views::Popups

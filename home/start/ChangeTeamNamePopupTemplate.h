#pragma once

namespace Tamvire::Game::Popups {

// The rename popup's template ("Popups/ChangeTeamNamePopup"): the name and
// logo menus with their toggles, the name field with its not-available mark,
// the logo strip with the hue and saturation sliders, the price, the two
// change buttons and a close button, wired into a ChangeTeamNamePopup. The
// client's --open opens it with the team controller injected.
class ChangeTeamNamePopupTemplate {
 public:
  ChangeTeamNamePopupTemplate() = delete;
  static void Register();
};

}  // namespace Tamvire::Game::Popups

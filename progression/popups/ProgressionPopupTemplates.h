#pragma once

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Popups {

// The builders of the reward reveal and the packs popup, in place of the
// shell's placeholders of those types.
struct ProgressionPopupTemplates {
  static void Register();

  static void BuildOpenedStaffPackPopup(engine::GameObject& root);
  static void BuildPayCardsPacksPopup(engine::GameObject& root);
  // Ten packs at once: blue, red and season-mode, with their prices.
  static void BuildPacksx10Popup(engine::GameObject& root);
  // The advert reward offer: its gold, the time left, accept and decline.
  static void BuildRewardAdsPopup(engine::GameObject& root);
  // The energy offer: the full restore, the lots and the countdown to their
  // daily renewal.
  static void BuildRestoreEnergyPopup(engine::GameObject& root);
  // The short-of-energy notice: the full restore, or on to the energy offer.
  static void BuildNotEnoughEnergy(engine::GameObject& root);
};

}  // namespace Tamvire::Game::Popups

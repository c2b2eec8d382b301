#pragma once

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views::Pages {
class EPSPage;
}

namespace Tamvire::Game::Consumables {

// The builders of the team page's consumables views: the item picker, the
// collection's consumables tab, the card's slots where the card's own layout
// has none, and the destroy confirmation with its upgrade button.
struct ConsumablesTemplates {
  // The destroy confirmation with the upgrade button, and how it opens on
  // its own (the client's --open option).
  static void Register();
  // Adds the picker and the tab to the page's layout, the card's slots when
  // the card's layout placed none, and the tab's container when the
  // collection's layout gave none.
  static void Mount(engine::GameObject& root, Views::Pages::EPSPage& page);
  static void BuildDestroyConsumablePopupWithUpgrade(engine::GameObject& root);
};

}  // namespace Tamvire::Game::Consumables

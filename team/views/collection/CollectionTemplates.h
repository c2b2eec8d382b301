#pragma once

#include <functional>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Tamvire::Game::Views {

namespace Pages {
class EPSPage;
}

// The builders of the team page's collection list, its filter bar and the
// select-a-player view. Register adds the filter bar and the select view's
// row by name; the page's template calls the area builders.
class CollectionTemplates {
 public:
  CollectionTemplates() = delete;
  // Makes a button of the staff tab what it is: player development installs
  // the melting popup's opener here. Without a mount the staff tab has no
  // such button.
  using StaffButtonMount = std::function<void(engine::Button& button)>;
  static void SetStaffButtonMount(StaffButtonMount mount);
  static void Register();
  // The collection area of the collection sub-page, below its packs: the
  // players, staff and consumables tabs, the filter bar, the list with its
  // no-players note, the staff tab's mounted button, and the consumables
  // tab's container.
  static void BuildCollectionArea(engine::GameObject& collectionPage, Pages::EPSPage& page);
  // The select-a-player view's role-only choice, its list of candidates with
  // their data source, and the empty notice, inside the view's panel.
  static void BuildSelectView(engine::GameObject& panel, Pages::EPSPage& page);
};

}  // namespace Tamvire::Game::Views

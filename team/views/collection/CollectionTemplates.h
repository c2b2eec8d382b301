#pragma once

namespace engine {
class GameObject;
}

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
  static void Register();
  // The collection area of the collection sub-page, below its packs: the
  // players, staff and consumables tabs, the filter bar, the list with its
  // no-players note, and the consumables tab's container.
  static void BuildCollectionArea(engine::GameObject& collectionPage, Pages::EPSPage& page);
  // The select-a-player view's role-only choice, its list of candidates with
  // their data source, and the empty notice, inside the view's panel.
  static void BuildSelectView(engine::GameObject& panel, Pages::EPSPage& page);
};

}  // namespace Tamvire::Game::Views

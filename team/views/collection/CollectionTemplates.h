#pragma once

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views {

namespace Pages {
class EPSPage;
}

// The builders of the team page's collection list, its filter bar and the
// select-a-player view. The page's template calls them.
class CollectionTemplates {
 public:
  CollectionTemplates() = delete;
  // The collection area of the collection sub-page, below its packs: the
  // players, staff and consumables tabs, the filter bar, the list with its
  // no-players note, and the consumables tab's container.
  static void BuildCollectionArea(engine::GameObject& collectionPage, Pages::EPSPage& page);
};

}  // namespace Tamvire::Game::Views

#pragma once

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views::Pages {

class CaptainsPartyRegularkaView;

// The layout of the captains' weekly cup view: the header with the room
// drop-down, the weekly table, the day's details and the waiting overlays.
class CaptainsPartyRegularkaViewTemplate {
 public:
  CaptainsPartyRegularkaViewTemplate() = delete;

  // Builds the view's parts under `root` (inactive while it is built) and
  // returns the view, not yet initialised.
  static CaptainsPartyRegularkaView* Build(engine::GameObject& root);
};

}  // namespace Tamvire::Game::Views::Pages

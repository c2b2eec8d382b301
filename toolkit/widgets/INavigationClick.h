#pragma once

namespace Tamvire::Game::Views::Components {

// A component whose click on its object navigates (to a page, to the matches
// and rivals). The implementer is a component: a ButtonBlocker finds it on
// its object through this interface and switches its enabled flag, so a
// disabled one no longer receives the click.
class INavigationClick {
 public:
  virtual ~INavigationClick() = default;
};

}  // namespace Tamvire::Game::Views::Components

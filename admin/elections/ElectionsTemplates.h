#pragma once

namespace Tamvire::Game::Views::Elections {

// The moderators page, its candidate and moderator rows, and the page's
// opener with its sample election.
class ElectionsTemplates {
 public:
  ElectionsTemplates() = delete;
  static void Register();
};

}  // namespace Tamvire::Game::Views::Elections

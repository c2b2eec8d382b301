#pragma once

namespace Tamvire::Game::Views::Pages {

// The party page ("Pages/Party") and how --open shows it.
class PartyPageTemplate {
 public:
  static void Register();
};

}  // namespace Tamvire::Game::Views::Pages

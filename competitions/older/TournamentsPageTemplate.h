#pragma once

namespace Tamvire::Game::Views::Pages {

// The older cups page ("Pages/TournamentHistory", a page of the main scene),
// its rows and the cup notice popup with its --open registration, which
// reads the stand-in's "Data/TournamentNotification" cup.
class TournamentsPageTemplate {
 public:
  TournamentsPageTemplate() = delete;
  static void Register();
};

}  // namespace Tamvire::Game::Views::Pages

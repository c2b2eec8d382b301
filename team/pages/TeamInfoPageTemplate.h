#pragma once

#include <string>

#include "shell/navigation/NavigationPageTypes.h"

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views::Pages {

// The team information page's template ("Pages/TeamInfo": the information
// tab with its leaderboard and skill report tabs as pages of their own under
// it) and its --open registrations: "Page:TeamInfo", "Page:Leaderboard" and
// "Page:Analytics" add the page to the main scene's navigator when it has
// none and go to that tab.
class TeamInfoPageTemplate {
 public:
  TeamInfoPageTemplate() = delete;

  static void Build(engine::GameObject& root);
  // Registers the templates and the openings; run at start-up next to the shell's.
  static void Register();
  // Adds the page to the navigator when it is not there and goes to `page`;
  // empty, or why it could not.
  static std::string OpenInMain(NavigationPageTypes page);
};

}  // namespace Tamvire::Game::Views::Pages

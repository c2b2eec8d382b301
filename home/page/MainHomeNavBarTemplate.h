#pragma once

#include "engine/core/GameObject.h"
#include "home/page/MainHomeNavBar.h"

namespace Tamvire::Game::Views {

// The home page's navigation bar ("NavBar"): the trainings, matches and cups
// buttons with their blockers and links (Training, Matches, Tournament), the
// rewards button (Rewards) and the league button, the three badges and the
// four countdown boxes, wired into a MainHomeNavBar. The home page places
// it `top` pixels below the top of its content.
class MainHomeNavBarTemplate {
 public:
  MainHomeNavBarTemplate() = delete;
  static MainHomeNavBar* Build(engine::GameObject& content, float top);
};

}  // namespace Tamvire::Game::Views

#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views::Pages {

// The older matches page's templates ("Pages/SearchRival" and the rival row
// "Matches/EnemyRow") and its --open registration: "Page:SearchRival" adds
// the page to the main scene, which does not hold it otherwise, and shows it.
class PvPPageTemplate {
 public:
  PvPPageTemplate() = delete;

  static void Build(engine::GameObject& root);
  static void BuildEnemyRow(engine::GameObject& root);
  static void Register();
  static std::string OpenInMain();
};

}  // namespace Tamvire::Game::Views::Pages

#pragma once

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views::Pages {

// The olymp screens' templates: the rating olymp page ("Pages/Olimp"), the
// bot ladder page ("Pages/NewOlymp"), the
// olymp rows and the token purchase popup (both layouts), with their
// openers for scripts/run.
class OlympTemplates {
 public:
  OlympTemplates() = delete;

  static void BuildRatingPage(engine::GameObject& root);
  static void BuildLadderPage(engine::GameObject& root);
  static void Register();
};

}  // namespace Tamvire::Game::Views::Pages

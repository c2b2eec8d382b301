#pragma once

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views::Pages {

// Builds the 3x3 season page ("Pages/Season3X3"), its slot, reward and
// rating rows and the token purchase popup, and adds the page to the main
// scene. The application calls Register with the other templates.
class Page3X3Template {
 public:
  Page3X3Template() = delete;

  static void Register();
  static void Build(engine::GameObject& root);
  static void BuildSlot(engine::GameObject& root);
};

}  // namespace Tamvire::Game::Views::Pages

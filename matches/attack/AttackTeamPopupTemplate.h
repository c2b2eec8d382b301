#pragma once

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Popups {

// The template of the other-team card, registered in place of the shell's
// placeholder, with its --open opener: the stand-in's club opened through
// the main screen, as any tap on a club opens it.
struct AttackTeamPopupTemplate {
  static void Build(engine::GameObject& root);
  static void Register();
};

}  // namespace Tamvire::Game::Popups

#pragma once

#include <functional>

namespace engine {
class GameObject;
class Guid;
}

namespace Tamvire::Game::Popups {

// The template of the other-team card, registered in place of the shell's
// placeholder, with its --open opener: the stand-in's club opened through
// the main screen, as any tap on a club opens it.
struct AttackTeamPopupTemplate {
  // Opens another club's card as the main screen does; false while no main
  // screen is up. The main screen lies above the feature screens, so the
  // composition installs this.
  using ShowEnemy = std::function<bool(const engine::Guid& userId)>;

  static void Build(engine::GameObject& root);
  static void Register();
  static void SetShowEnemy(ShowEnemy show);
};

}  // namespace Tamvire::Game::Popups

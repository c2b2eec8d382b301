#pragma once

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Popups {

// The templates of the coach bonus selector (its view of a match's bonuses)
// and of the key-skill popup, registered in place of the shell's
// placeholders with their --open openers, which show the stand-in's coach.
struct CoachPopupTemplates {
  static void BuildSelector(engine::GameObject& root);
  static void BuildKeyPopup(engine::GameObject& root);
  static void Register();
};

}  // namespace Tamvire::Game::Popups

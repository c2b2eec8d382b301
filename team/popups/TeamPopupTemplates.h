#pragma once

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Popups {

// The builders of the team's popups, in place of the shell's placeholders,
// and how each opens on its own (the client's --open option).
struct TeamPopupTemplates {
  static void Register();

  static void BuildSkillsPopup(engine::GameObject& root);
  static void BuildSlotCardPopup(engine::GameObject& root);
  static void BuildDestroyConsumablePopup(engine::GameObject& root);
  static void BuildCraftCardCompletePopup(engine::GameObject& root);
};

}  // namespace Tamvire::Game::Popups

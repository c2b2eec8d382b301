#pragma once

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views {

// Builders of the player card, its skill row, the power toast and the two
// small team popups, and the openers of those popups by name.
class CardTemplates {
 public:
  static void Register();
  static void BuildPlayerCard(engine::GameObject& root);
  static void BuildSkillRow(engine::GameObject& root);
  static void BuildPowerToast(engine::GameObject& root);
  static void BuildTakeFansPopup(engine::GameObject& root);
  static void BuildSettingsPlayerPopup(engine::GameObject& root);
};

}  // namespace Tamvire::Game::Views

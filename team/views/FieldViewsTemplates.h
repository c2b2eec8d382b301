#pragma once

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views {

// The builders of the lines field, its cards and menu, and the ice-time and
// tactic panels; the team page puts them together.
struct FieldViewsTemplates {
  static void Register();

  static void BuildSlotCard(engine::GameObject& root);
  static void BuildStaffCard(engine::GameObject& root);
  static void BuildField(engine::GameObject& root);
  static void BuildFieldMenu(engine::GameObject& root);
  static void BuildTimeView(engine::GameObject& root);
  static void BuildTacticItem(engine::GameObject& root);
  static void BuildTacticPanel(engine::GameObject& root);
};

}  // namespace Tamvire::Game::Views

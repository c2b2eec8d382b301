#pragma once

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views::Renderers {

// The builders of the team's card, row and slot templates.
struct TeamRendererTemplates {
  // Registers every template of this folder by its style name.
  static void Register();

  static void BuildPlayerRenderer(engine::GameObject& root);
  static void BuildPlayerInCollection(engine::GameObject& root);
  static void BuildConsumablesIcon(engine::GameObject& root);
  static void BuildConsumablesItem(engine::GameObject& root);
  static void BuildConsumablesSlot(engine::GameObject& root);
  static void BuildConsumableMany(engine::GameObject& root);
};

}  // namespace Tamvire::Game::Views::Renderers

#pragma once

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views::Renderers {

// The templates of the older team equipment views: the row
// ("Equipment/EqpAvailableRenderer"), the caption and the item picture.
class EquipmentTemplates {
 public:
  EquipmentTemplates() = delete;

  static void BuildRow(engine::GameObject& root);
  static void BuildCaption(engine::GameObject& root);
  static void BuildItem(engine::GameObject& root);
  // Run at start-up next to the shell's registrations.
  static void Register();
};

}  // namespace Tamvire::Game::Views::Renderers

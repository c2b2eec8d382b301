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
  // TeamRowTemplates.cpp: the chooser, the information blocks, the skills
  // popup's row and the older rows and slot.
  static void BuildFaceSelector(engine::GameObject& root);
  static void BuildNewCardItem(engine::GameObject& root);
  static void BuildSlotCardItem(engine::GameObject& root);
  static void BuildNewSkillItem(engine::GameObject& root);
  static void BuildPlayerTeamItem(engine::GameObject& root);
  static void BuildPlayerItem(engine::GameObject& root);
};

}  // namespace Tamvire::Game::Views::Renderers

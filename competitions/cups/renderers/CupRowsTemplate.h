#pragma once

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views::Renderers {

// The cup rows' templates: the standings row ("Cups/TeamRow") and the
// calendar row ("Cups/CalendarRow").
class CupRowsTemplate {
 public:
  CupRowsTemplate() = delete;

  static void BuildTeamRow(engine::GameObject& root);
  static void BuildCalendarRow(engine::GameObject& root);
  static void Register();
};

}  // namespace Tamvire::Game::Views::Renderers

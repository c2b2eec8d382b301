#pragma once

namespace Tamvire::Game::Views {

// The administration screens' templates: the elections popup.
class AdminTemplates {
 public:
  AdminTemplates() = delete;
  static void Register();
};

}  // namespace Tamvire::Game::Views

#pragma once

#include <string>

namespace Tamvire::Game::Views {

// The administration screens' templates: the elections popup, the admin
// player card and the admin panel.
class AdminTemplates {
 public:
  AdminTemplates() = delete;
  static void Register();
  // Why the administration screens may not open, or empty: only for a user
  // the server's sign-in flags as administrator.
  static std::string Refusal();
};

}  // namespace Tamvire::Game::Views

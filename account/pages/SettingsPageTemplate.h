#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views::Pages {

// The settings page "Pages/Settings", in place of the main scene's
// placeholder page, with the restore window over it.
struct SettingsPageTemplate {
  static constexpr std::string_view Name = "Pages/Settings";

  static void Build(engine::GameObject& root);
  static void Register();
};

}  // namespace Tamvire::Game::Views::Pages

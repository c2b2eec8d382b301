#pragma once

#include <string_view>

#include "shell/navigation/NavigationPageTypes.h"

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views::Pages {

// Pages that the main scene does not hold from its load and that a screen
// opened by name adds to it.
class MainPages {
 public:
  MainPages() = delete;

  // The navigator's page of that type, or a copy of the template added to
  // the main scene's navigator; null without a navigator or template.
  static engine::GameObject* FindOrAdd(NavigationPageTypes page, std::string_view templateName);
};

}  // namespace Tamvire::Game::Views::Pages

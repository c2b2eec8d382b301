#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "shell/navigation/NavigationPageTypes.h"

namespace Tamvire::Game::Views::Pages {

// The row of tabs along the bottom of the main scene: Home, a spacer,
// Settings and Shop. Each tab is a button whose NavigateToPage link asks
// the navigator for its page.
class MainTabBar {
 public:
  static constexpr std::string_view TemplateName = "Main/TabBar";
  // The slots from left to right; an empty slot is the spacer.
  static constexpr std::array<std::optional<NavigationPageTypes>, 4> Slots = {
      NavigationPageTypes::Home, std::nullopt, NavigationPageTypes::Settings, NavigationPageTypes::Shop};

  MainTabBar() = delete;

  // Registers the template under TemplateName unless one is registered
  // there already (the footer of a later feature).
  static void Register();
};

}  // namespace Tamvire::Game::Views::Pages

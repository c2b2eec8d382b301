#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "shell/navigation/NavigationPageTypes.h"

namespace Tamvire::Game::Views {

// The footer of the main scene in place of the plain tab bar, under the tab
// bar's template name: the toggles "HomeTab", "TeamTab" (the team page with
// its skills and collection views), "SettingsTab" and "ShopTab".
class FooterTemplate {
 public:
  struct Section {
    std::string_view name;
    std::string_view label;
    std::vector<NavigationPageTypes> pages;
  };

  static std::vector<Section> Sections();

  FooterTemplate() = delete;

  static void Register();
};

}  // namespace Tamvire::Game::Views

#pragma once

#include <array>
#include <string>

#include "shell/navigation/NavigationPageTypes.h"

namespace Tamvire::Game::Views::Pages {

// The pages of the main scene until their features build them: each is a
// page of the navigator with its name as a title. Home also carries the
// "closed feature" button, which opens the navigator's in-development alert.
// A feature replaces a placeholder by registering its own builder under the
// same template name, before or after Register.
class PlaceholderPages {
 public:
  static constexpr std::array<NavigationPageTypes, 4> MainPages = {
      NavigationPageTypes::Home, NavigationPageTypes::Settings, NavigationPageTypes::Shop, NavigationPageTypes::EPS};
  static constexpr std::string_view ClosedFeatureButtonName = "ClosedFeatureButton";

  PlaceholderPages() = delete;

  // "Pages/" followed by the page's name.
  static std::string TemplateName(NavigationPageTypes page);
  // Registers the placeholder of each of MainPages that has no template yet.
  static void Register();
};

}  // namespace Tamvire::Game::Views::Pages

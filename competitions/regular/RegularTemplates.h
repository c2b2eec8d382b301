#pragma once

namespace Tamvire::Game::Views {

// The weekly regular cup's templates: the calendar row, the page and the
// help popups' tables.
class RegularTemplates {
 public:
  RegularTemplates() = delete;
  static void Register();
  // The page and its room card, and the page's place in the main scene.
  static void RegisterPage();
  // The help popups' tables and the regular one's opener.
  static void RegisterHelp();
};

}  // namespace Tamvire::Game::Views

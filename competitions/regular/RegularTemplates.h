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
};

}  // namespace Tamvire::Game::Views

#pragma once

namespace Tamvire::Game::Views {

// The weekly regular cup's templates: the calendar row, the page and the
// help popups' tables.
class RegularTemplates {
 public:
  RegularTemplates() = delete;
  static void Register();
};

}  // namespace Tamvire::Game::Views

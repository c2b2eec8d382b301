#pragma once

namespace Tamvire::Game::Views {

// The card development dialogs: the excellence tree, the platinum study, the
// consumable upgrade and the melting popup. Register() puts their templates
// in place of the placeholders, installs the screens the team page reaches
// through its seams and the career wallet writer of the excellence
// controller, and registers their openers.
class DevelopmentTemplates {
 public:
  static void Register();
};

}  // namespace Tamvire::Game::Views

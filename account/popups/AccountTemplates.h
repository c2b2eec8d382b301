#pragma once

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Account {

// The account's templates: the e-mail popup, the delete popup and the
// restore window ("Account/RestoreScreen", placed by the settings page).
struct AccountTemplates {
  static constexpr const char* RestoreScreenName = "Account/RestoreScreen";

  static void BuildSmsPopup(engine::GameObject& root);
  static void BuildDeleteAccountPopup(engine::GameObject& root);
  static void BuildRestoreScreen(engine::GameObject& root);
  // Registers all three, replacing the popup placeholders.
  static void Register();
};

}  // namespace Tamvire::Game::Account

#pragma once

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Account {

// The account's templates: the e-mail, delete and language popups, the
// restore window ("Account/RestoreScreen", placed by the settings page), the
// FAQ page with its entry and the news row.
struct AccountTemplates {
  static constexpr const char* RestoreScreenName = "Account/RestoreScreen";
  static constexpr const char* FaqPageName = "Pages/Faq";
  static constexpr const char* FaqEntryName = "Account/FaqEntry";
  static constexpr const char* NewsItemName = "Account/NewsItem";

  static void BuildSmsPopup(engine::GameObject& root);
  static void BuildDeleteAccountPopup(engine::GameObject& root);
  static void BuildLanguagePopup(engine::GameObject& root);
  static void BuildRestoreScreen(engine::GameObject& root);
  static void BuildFaqPage(engine::GameObject& root);
  static void BuildFaqEntry(engine::GameObject& root);
  static void BuildNewsItem(engine::GameObject& root);
  // Registers them all, replacing the popup placeholders.
  static void Register();
};

}  // namespace Tamvire::Game::Account

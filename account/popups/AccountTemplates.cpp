/*
 * Connects the account's builder functions to the places where the rest of the game looks them up.
 * Popups are registered by their type, other objects by name, and the FAQ page also gets an opener
 * for its screen name. Register only stores functions; the builders run when something asks for
 * their template.
 */
#include "account/popups/AccountTemplates.h"

#include "account/faq/FaqPage.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/scenes/OpenScreenRegistry.h"

namespace Tamvire::Game::Account {

void AccountTemplates::Register() {
  Popups::RegisterPopupTemplate(PopupType::SmsPopup, BuildSmsPopup);
  Popups::RegisterPopupTemplate(PopupType::DelAccountPopup, BuildDeleteAccountPopup);
  Popups::RegisterPopupTemplate(PopupType::LanguagePopup, BuildLanguagePopup);
  engine::Resources::RegisterTemplate(RestoreScreenName, BuildRestoreScreen);
  engine::Resources::RegisterTemplate(FaqPageName, BuildFaqPage);
  engine::Resources::RegisterTemplate(FaqEntryName, BuildFaqEntry);
  engine::Resources::RegisterTemplate(NewsItemName, BuildNewsItem);
  // The FAQ page joins the main scene's pages when it is first opened.
  OpenScreenRegistry::Register(ScreenName::Page(NavigationPageTypes::Faq),
                               [](const OpenScreenRegistry::Done& done) { done(Views::Pages::FaqPage::Open()); });
}

}  // namespace Tamvire::Game::Account

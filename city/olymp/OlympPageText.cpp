/*
 * Looks up texts through the shared LocaleManager, asks the page navigator which page is selected
 * and sends it to another. Without a navigator, Selected answers false and Navigate does nothing.
 */
#include "city/olymp/OlympPageText.h"

#include "shell/navigation/PageNavigatorManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Pages::OlympText {

std::string Locale(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

bool Selected(NavigationPageTypes page) {
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  return navigator && navigator->SelectedPage() == page;
}

void Navigate(NavigationPageTypes page) {
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(page);
}

}  // namespace Tamvire::Game::Views::Pages::OlympText

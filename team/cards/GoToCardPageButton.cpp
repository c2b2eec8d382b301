/*
 * Hooks a click on the button beside this component to two steps in order: navigation to the
 * Skills page, then the delayed opening of the cards. Either step is skipped when its singleton is
 * absent.
 */
#include "team/cards/GoToCardPageButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "team/views/EPSPage.h"

void GoToCardPageButton::Start() {
  auto* button = gameObject().GetComponent<engine::Button>();
  if (button == nullptr) return;
  button->onClick().AddListener([] {
    if (auto* navigator = Tamvire::Game::Navigation::PageNavigatorManager::Instance()) {
      navigator->GotoPage(Tamvire::Game::NavigationPageTypes::Skills);
    }
    if (auto* page = Tamvire::Game::Views::Pages::EPSPage::Instance()) page->OpenCardsWithDelay();
  });
}

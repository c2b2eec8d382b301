/*
 * Sends a button click, a toggle switched on or a plain click on the object to the page navigator,
 * listening to the two controls while the component is enabled.
 */
#include "shell/navigation/NavigateToPage.h"

#include "engine/events/Delegate.h"
#include "engine/ui/ToggleGroup.h"
#include "shell/navigation/PageNavigatorManager.h"

namespace Tamvire::Game::Navigation {

void NavigateToPage::Navigate() {
  if (auto* navigator = PageNavigatorManager::Instance()) navigator->GotoPage(_page);
}

void NavigateToPage::OnToggle(bool isOn) {
  if (isOn) Navigate();
}

void NavigateToPage::OnEnable() {
  if (auto* b = button.Get()) b->onClick().AddListener(engine::MakeDelegate(this, &NavigateToPage::Navigate));
  if (auto* t = toggle.Get()) t->onValueChanged().AddListener(engine::MakeDelegate(this, &NavigateToPage::OnToggle));
}

void NavigateToPage::OnDisable() {
  // The same object and method as in OnEnable must be named here, because that pair identifies the
  // listener to take off.
  if (auto* b = button.Get()) b->onClick().RemoveListener(engine::MakeDelegate(this, &NavigateToPage::Navigate));
  if (auto* t = toggle.Get()) {
    t->onValueChanged().RemoveListener(engine::MakeDelegate(this, &NavigateToPage::OnToggle));
  }
}

void NavigateToPage::OnPointerClick(engine::PointerEventData*) {
  if (!button && !toggle) Navigate();
}

}  // namespace Tamvire::Game::Navigation

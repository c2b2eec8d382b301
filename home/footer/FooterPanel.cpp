/*
 * Links the footer toggles and the page navigator in both directions. A tap arrives from a button
 * and becomes a page request, while a page change reported by the navigator picks the toggle to
 * switch on. The flag _footerNavButtonSelected joins the two paths.
 */
#include "home/footer/FooterPanel.h"

#include "shell/navigation/PageNavigatorManager.h"
#include "toolkit/sound/SoundManager.h"

namespace Tamvire::Game::Views {

void FooterPanel::Start() {
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->AddPageChangeHandler(this);
  // A button ignores taps until it holds this handle.
  for (const auto& button : _navButtons) {
    if (button) button->footerPanel = engine::Handle<FooterPanel>(this);
  }
}

void FooterPanel::OnFooterButtonClickHandler(NavigationPageTypes page) {
  if (auto* sound = ZRTools::SoundManager::SoundManager::Instance()) sound->OnPlaySFX(ClickSound);
  // Set before GotoPage, so that an OnPageChanged raised during that call already knows of the tap
  // and leaves the toggles as they are.
  _footerNavButtonSelected = true;
  if (engine::ToggleGroup* group = _navButtonsToggleGroup.Get()) group->allowSwitchOff(false);
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(page);
  OnChangeEvent.Invoke();
}

void FooterPanel::OnPageChanged(NavigationPageTypes selected, NavigationPageTypes) {
  if (!_footerNavButtonSelected) {
    engine::ToggleGroup* group = _navButtonsToggleGroup.Get();
    // Switching every toggle off needs the group's permission for the moment.
    if (group != nullptr) {
      const bool allowed = group->allowSwitchOff();
      group->allowSwitchOff(true);
      group->SetAllTogglesOff();
      group->allowSwitchOff(allowed);
    }
    for (const auto& button : _navButtons) {
      if (!button) continue;
      // The first button that claims the page wins; if none does, all toggles stay off.
      if (button->CheckPage(selected)) {
        button->Select();
        break;
      }
      if (group != nullptr) group->allowSwitchOff(true);
    }
  }
  _footerNavButtonSelected = false;
}

}  // namespace Tamvire::Game::Views

/*
 * Resolves the help text at the moment of the tap and hands it with the title to a new help popup,
 * so a change to the title, text or arguments shows at the next tap.
 */
#include "home/footer/HelpButton.h"

#include "shell/popups/IPopup.h"
#include "shell/popups/PopupsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views {

std::string HelpButton::PopupText() const {
  if (_formatArgs.empty()) return _text;
  std::vector<engine::FormatArg> args(_formatArgs.begin(), _formatArgs.end());
  return ZRTools::Localization::LocaleManager::Instance().GetText(_text, args);
}

void HelpButton::OnPointerClick(engine::PointerEventData*) {
  auto* popups = Popups::PopupsManager::Instance();
  if (popups == nullptr) return;
  // When no popup is given, the tap has no effect.
  if (Game::Popups::IPopup* popup = popups->AddPopup(PopupType::HelpPopup, true, true, true)) {
    popup->SetTitle(_title).SetText(PopupText());
  }
}

}  // namespace Tamvire::Game::Views

/*
 * Opens the result popup and fills it in one pass, keeping no state of its own. The returned popup
 * still belongs to the popup manager's side, and the caller may set it up further. Both early
 * exits return null, so the caller has to check.
 */
#include "matches/views/MatchResultPopup.h"

#include "engine/text/TextCase.h"
#include "matches/pages/MatchStyle.h"
#include "shell/popups/PopupsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/sound/SoundManager.h"

namespace Tamvire::Game::Views {

Popups::IPopup* MatchResultPopup::Open(bool win, const std::string& score, std::initializer_list<Holder> holders) {
  auto* popups = Popups::PopupsManager::Instance();
  if (popups == nullptr) return nullptr;
  if (win) {
    // Played before the popup is created, so a win is heard even if AddPopup then returns null.
    if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX(Pages::MatchStyle::WinSound);
  }
  Popups::IPopup* popup = popups->AddPopup(PopupType::MatchWinLoosePopup);
  if (popup == nullptr) return nullptr;
  const std::string title = ZRTools::Localization::LocaleManager::Instance().GetText(
      win ? "game.main.matchcompletepopup.wintitle" : "game.main.matchcompletepopup.loosetitle");
  popup->SetTitle(engine::TextCase::ToUpper(title), false);
  if (win) {
    popup->SetWinText(score, false);
  } else {
    popup->SetLoseText(score, false);
  }
  for (const Holder& holder : holders) popup->SetHolderVisibility(holder.name, holder.on);
  return popup;
}

}  // namespace Tamvire::Game::Views

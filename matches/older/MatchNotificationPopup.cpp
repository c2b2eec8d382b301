/*
 * Fills the older match notice from whatever data the popup was given: it checks the type, keeps
 * its own copy, then tints the logo and writes the name and level.
 */
#include "matches/older/MatchNotificationPopup.h"

#include "engine/log/Log.h"
#include "engine/ui/RichText.h"
#include "matches/older/AreaPlayerRenderer.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Popups {

void MatchNotificationPopup::UpdateData() {
  // The pointer form of the cast yields null for empty data or another type instead of throwing.
  const auto* data = std::any_cast<Models::MatchPlayerModel>(&_data);
  if (data == nullptr) {
    engine::Log::Warning("MatchNotificationPopup: the data is no club; the notice stays as it is");
    return;
  }
  model = *data;
  Views::Renderers::AreaPlayerRenderer::TintLogo(logo.Get(), model.LogoId, model.LogoColor, model.LogoSaturation);
  // Club names are other players' text: markup in them is shown, not applied.
  if (teamInfoLabel) teamInfoLabel->text(engine::EscapeRichText(model.TeamName));
  const engine::FormatArg level[] = {model.Level};
  if (levelLabel) levelLabel->text(ZRTools::Localization::LocaleManager::Instance().GetText("game.common.shortlevel2", level));
}

}  // namespace Tamvire::Game::Popups

/*
 * Writes a card's type and effects into two labels when the popup receives its data; data of
 * another kind, or a null model, is logged and leaves the labels as they were.
 */
#include "team/popups/SlotCardPopup.h"

#include "engine/log/Log.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Popups {

void SlotCardPopup::UpdateData() {
  const Model* model = std::any_cast<Model>(&_data);
  if (model == nullptr || *model == nullptr) {
    engine::Log::Warning("SlotCardPopup: the data is no card model");
    return;
  }
  const Models::EPS::CardDataClientModel& card = **model;
  if (textType) {
    textType->text(ZRTools::Localization::LocaleManager::Instance().GetText(card.GetLocaleType()));
    textType->color(card.GetColorType().ToColor());
  }
  if (textInfo) textInfo->text(card.GetTextEffects());
}

}  // namespace Tamvire::Game::Popups

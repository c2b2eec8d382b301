/*
 * Turns a granted card's model into the popup's texts, picture and colours. UpdateData unwraps the
 * model from the popup's data and passes it to the SetData overload, which can also be called
 * directly with a card. Parts the layout leaves out are skipped.
 */
#include "team/popups/CraftCardCompletePopup.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/text/TextCase.h"
#include "engine/text/TextFormat.h"
#include "shell/settings/GameSettings.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Popups {

namespace {

constexpr std::string_view kTitleKey = "game.craft.popupcard.title";
// The title's second argument: the colour of the type name.
constexpr std::string_view kTitleColour = "FFFFFF";

}  // namespace

// The numbers index _backgrounds and _effectColors, so the order here and in those lists must
// agree; note that Epic comes after Legendary.
std::optional<int> CraftCardCompletePopup::RankOf(Rarity rarity) {
  switch (rarity) {
    case Rarity::Rare:
      return 0;
    case Rarity::Unique:
      return 1;
    case Rarity::Legendary:
      return 2;
    case Rarity::Epic:
      return 3;
    default:
      return std::nullopt;
  }
}

void CraftCardCompletePopup::UpdateData() {
  const Model* model = std::any_cast<Model>(&_data);
  if (model == nullptr || *model == nullptr || !(*model)->Data()) {
    engine::Log::Warning("CraftCardCompletePopup: the data is no card model");
    return;
  }
  SetData(**model);
}

void CraftCardCompletePopup::SetData(const Models::EPS::CardDataClientModel& info) {
  if (!info.Data()) return;
  const Rarity rarity = info.Data()->Rarity;
  if (_cardImage) {
    if (Settings::IGameSettings* settings = Settings::GameSettings::Instance()) _cardImage->sprite(settings->GetIconCard(rarity));
  }
  if (_effects) _effects->text(info.GetTextEffectsMultiline(false));
  if (_title) {
    const auto& locale = ZRTools::Localization::LocaleManager::Instance();
    const std::string type = engine::TextCase::ToUpper(locale.GetText(info.GetLocaleType()));
    const auto title = engine::TextFormat::Format(locale.GetText(std::string(kTitleKey)), type, std::string(kTitleColour));
    // A title text that fails to format falls back to the bare type name.
    _title->text(title.ok() ? title.text : type);
  }
  const std::optional<int> rank = RankOf(rarity);
  // An unranked rarity gets index 0 for the colour, and the separate test of `rank` below keeps it
  // from also taking background 0. A list that is too short is tolerated: with three colours,
  // Epic's index 3 falls outside and gives white.
  const std::size_t index = static_cast<std::size_t>(rank.value_or(0));
  if (rank && _background && index < _backgrounds.size()) _background->sprite(_backgrounds[index]);
  _effectColor = index < _effectColors.size() ? _effectColors[index] : engine::Color::White();
  for (engine::ParticleSystem* particles : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
    particles->startColor(_effectColor);
  }
}

}  // namespace Tamvire::Game::Popups

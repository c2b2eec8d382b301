/*
 * Fills one information block from either a card or an equipment instruction, one SetModel
 * overload for each. Both write to the same picture and labels, and only the instruction overload
 * touches the rank fields. Settings and locale are looked up again on each call, and a handle that
 * is not set is skipped.
 */
#include "team/renderers/NewCardItemRenderer.h"

#include <string>

#include "data/json/EnumTable.h"
#include "engine/log/Log.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/UISettings.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using ZRTools::Localization::LocaleManager;

Settings::IGameSettings* GameSettings() { return Settings::GameSettings::Instance(); }

}  // namespace

void NewCardItemRenderer::SetModel(const Models::EPS::CardDataClientModel& card) {
  if (typeImage && card.Data()) {
    if (Settings::IGameSettings* settings = GameSettings()) typeImage->sprite(settings->GetIconCard(card.Data()->Rarity));
  }
  if (textInfo) textInfo->text(card.GetTextEffectsMultiline(false));
  if (textType) {
    textType->text(LocaleManager::Instance().GetText(card.GetLocaleType()));
    textType->color(card.GetColorType().ToColor());
  }
}

void NewCardItemRenderer::SetModel(const Controllers::EPSController::InstructionFromPack& instruction) {
  const LocaleManager& locale = LocaleManager::Instance();
  Settings::IGameSettings* settings = GameSettings();
  const Settings::EquipmentSettingsInfo* entry = settings != nullptr ? settings->GetEquipmentData(instruction.Id) : nullptr;
  if (entry == nullptr) engine::Log::Warning("NewCardItemRenderer: no equipment settings for {}", data::json::EnumToString(instruction.Id));
  // Without an entry a null sprite is passed, so the picture of an earlier model is not kept.
  if (typeImage) typeImage->sprite(entry != nullptr ? entry->GetEquipmentPreview(instruction.SetNum) : nullptr);

  std::string key = "game.main.equipment.uniqueName." + data::json::EnumToString(instruction.Id) + ".s" +
                    std::to_string(instruction.SetNum);
  // Only sets from 2 up have a name per rank: set 2 with rank 3 ends in ".s2.r3", set 1 in ".s1"
  // whatever the rank.
  if (instruction.SetNum >= 2) key += ".r" + std::to_string(instruction.Rank);
  if (textType) {
    if (locale.HasKey(key)) {
      textType->text(locale.GetText(key));
    } else {
      textType->text(entry != nullptr ? entry->GetName() : std::string());
    }
  }
  if (textInfo) textInfo->text(locale.GetText("game.equipment.sets." + std::to_string(instruction.SetNum)));

  if (_rank) _rank->text(locale.GetText("game.common.rank", {instruction.Rank}));
  // Colours are looked up at rank minus one, so a rank of 0 or less must stop here, before the
  // index turns negative.
  if (instruction.Rank < 1) return;
  // The rank comes from server data; a rank without a colour keeps the text's colour.
  const auto& colors = UISettings::eqpRank;
  // Rank 1 takes element 0, and a rank equal to the list's size takes the last one.
  if (instruction.Rank <= static_cast<int>(colors.size())) {
    if (_rank) _rank->color(colors[static_cast<std::size_t>(instruction.Rank - 1)].ToColor());
  } else {
    engine::Log::Warning("NewCardItemRenderer: no colour for rank {}", instruction.Rank);
  }
  // The icon does not depend on the colour, so a rank past the end of the colour list still gets
  // one.
  if (_rankIcon && settings != nullptr) _rankIcon->sprite(settings->GetEquipmentRankIcon(instruction.Rank));
}

}  // namespace Tamvire::Game::Views::Renderers

/*
 * Fills one row from a shared ConsumableGroup and writes the player's toggle choice back into that
 * same group. After each toggle change the row calls one callback shared by all rows, so the owner
 * can redraw totals without knowing the rows.
 */
#include "team/renderers/ConsumableManyRenderer.h"

#include <string>

#include "data/enums/DtoEnums.h"
#include "data/json/EnumTable.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using Network::Data::QueryModels::ConsumableType;
using Network::Data::ResultModels::Dtos::OlympBotRewardType;

// A function-local static holds the callback, so it can be set before any row exists.
std::function<void()>& SelectionChanged() {
  static std::function<void()> changed;
  return changed;
}

OlympBotRewardType PreviewKind(ConsumableType type) {
  switch (type) {
    case ConsumableType::Contract: return OlympBotRewardType::Contract;
    case ConsumableType::Equipment: return OlympBotRewardType::Equipment;
    case ConsumableType::Card: return OlympBotRewardType::Card;
  }
  // Reached for a value outside the three kinds; the icon then draws it as a card.
  return OlympBotRewardType::Card;
}

}  // namespace

void ConsumableManyRenderer::SetSelectionChanged(std::function<void()> changed) {
  SelectionChanged() = std::move(changed);
}

void ConsumableManyRenderer::Awake() {
  if (!_toggle) return;
  _toggle->onValueChanged().AddListener([this](bool value) {
    // The flag is written before the callback runs, so a redraw that reads the group sees the new
    // choice.
    if (_model) _model->IsSelected = value;
    if (const auto& changed = SelectionChanged()) changed();
  });
}

void ConsumableManyRenderer::SetData(std::shared_ptr<ConsumableGroup> group) {
  _model = std::move(group);
  if (!_model) return;
  const auto& locale = ZRTools::Localization::LocaleManager::Instance();
  if (_count) _count->text(locale.GetText(CountLoc, {_model->Count}));
  if (_toggle) _toggle->isOn(false);
  if (_title)
    _title->text(locale.GetText("consumables.type." + data::json::EnumToString(_model->Rarity) + "_" +
                                data::json::EnumToString(_model->Type)));
  if (_iconRenderer) _iconRenderer->SetData(_model->Rarity, PreviewKind(_model->Type));
}

}  // namespace Tamvire::Game::Views::Renderers

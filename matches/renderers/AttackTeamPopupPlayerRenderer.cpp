/*
 * Fills one squad row from a player model and builds the templates that the row and its card cells
 * come from. SetData writes the texts, removes the old cells and creates one cell per available
 * slot, leaving FillCell to choose between a card icon and the empty tint. BuildRow stores the
 * card template by name in the row, so both names are registered together. Cells reads the result
 * back from the hierarchy, as the row keeps no list of its own.
 */
#include "matches/renderers/AttackTeamPopupPlayerRenderer.h"

#include <optional>
#include <string>

#include "data/enums/DataEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "engine/text/TextCase.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "matches/pages/MatchStyle.h"
#include "shell/pages/PageWidgets.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/UISettings.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using BrelloqDraskel::Data::Enums::TypePlayerCardEnum;
using Style = Pages::MatchStyle;
using ZRTools::Localization::LocaleManager;

// The card types the client knows; the numbers come from server data.
std::optional<TypePlayerCardEnum> KnownCardType(int value) {
  // The number is compared with the listed enum entries instead of being cast, so a value outside
  // the enum becomes nullopt and never reaches the icon lookup.
  for (const auto& entry : EnumNames(TypePlayerCardEnum{})) {
    if (static_cast<int>(entry.Value) == value) return entry.Value;
  }
  return std::nullopt;
}

}  // namespace

void AttackTeamPopupPlayerRenderer::SetData(const PlayerModel& model) {
  const LocaleManager& locale = LocaleManager::Instance();
  if (_levelText) _levelText->text(locale.GetText(LevelKey, {model.Level}));
  if (_numberText) _numberText->text(std::to_string(model.Number));
  if (_rankText) {
    _rankText->text(engine::TextCase::ToUpper(locale.GetText(model.GetLocaleRank())));
    _rankText->color(UISettings::lowerPlayerBackgroundColor.ToColor());
  }
  // A row shown again lists only the new player's slots.
  ClearCells();
  // Without a parent for the cells the row still shows its texts.
  if (!_cardsParent) return;
  // The slot count decides how many cells appear: cards beyond it are not shown, and a count of
  // zero leaves the row without cells.
  for (int slot = 0; slot < model.AvailableSlots; ++slot) {
    engine::GameObject* cell = engine::Instantiate(_cardTemplate, _cardsParent.Get()).Get();
    if (cell == nullptr) return;
    // Each new cell moves to the front, so three slots end up in the order 2, 1, 0.
    cell->SetAsFirstSibling();
    cell->SetActive(true);
    if (auto* image = cell->GetComponent<engine::Image>()) FillCell(*image, model, slot);
  }
}

// Slots past the end of the card list are empty: with three slots and two cards, slot 2 gets the
// tint. A known card sets only the sprite and leaves the colour alone, which works because SetData
// fills newly made cells, so no earlier tint carries over.
void AttackTeamPopupPlayerRenderer::FillCell(engine::Image& cell, const PlayerModel& model, int slot) const {
  if (slot < static_cast<int>(model.Cards.size())) {
    const int value = model.Cards[static_cast<std::size_t>(slot)];
    if (const std::optional<TypePlayerCardEnum> type = KnownCardType(value)) {
      Settings::IGameSettings* settings = Settings::GameSettings::Instance();
      // Without settings a known card has no icon, and the cell also goes without the empty tint.
      cell.sprite(settings != nullptr ? settings->GetIconCardLow(*type) : nullptr);
      return;
    }
    // An unknown type is logged and falls through to the empty look, so the slot keeps its place
    // in the row.
    engine::Log::Warning("AttackTeamPopupPlayerRenderer: unknown card type {0}, the slot shows empty", value);
  }
  cell.sprite(nullptr);
  cell.color(Style::EmptyCardSlot);
}

void AttackTeamPopupPlayerRenderer::ClearCells() {
  if (!_cardsParent) return;
  for (engine::GameObject* child : _cardsParent->Children()) engine::Destroy(child);
}

// Destroyed children can still be listed under the parent, for instance right after ClearCells, so
// they are skipped here; otherwise a refilled row could report old cells beside the new ones.
std::vector<engine::Image*> AttackTeamPopupPlayerRenderer::Cells() const {
  std::vector<engine::Image*> cells;
  if (!_cardsParent) return cells;
  for (engine::GameObject* child : _cardsParent->Children()) {
    if (child->IsDestroyed()) continue;
    if (auto* image = child->GetComponent<engine::Image>()) cells.push_back(image);
  }
  return cells;
}

void AttackTeamPopupPlayerRenderer::BuildRow(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta({Style::RoomCardSize.x, Style::LineHeight});
  root.AddComponent<engine::Image>()->color(Style::Panel);
  auto* row = root.AddComponent<AttackTeamPopupPlayerRenderer>();
  row->_numberText = Pages::PageWidgets::AddLabel(root, "Number", "", Style::LineFontSize, Style::Text);
  row->_levelText = Pages::PageWidgets::AddLabel(root, "Level", "", Style::LineFontSize, Style::Text);
  row->_rankText = Pages::PageWidgets::AddLabel(root, "Rank", "", Style::LineFontSize, Style::Text);
  // Each label spans a fifth of the row's width from its left anchor. The rank runs from 0.35 to
  // 0.55 and so ends before the cards, which start at 0.6.
  for (auto [label, left] : {std::pair{row->_numberText.Get(), 0.0f}, {row->_levelText.Get(), 0.15f},
                             {row->_rankText.Get(), 0.35f}}) {
    auto* place = engine::RectTransform::Of(&label->gameObject());
    place->anchorMin({left, 0});
    place->anchorMax({left + 0.2f, 1});
  }
  engine::RectTransform* cards = engine::RectTransform::Create("Cards", &root);
  cards->anchorMin({0.6f, 0});
  cards->anchorMax({1, 1});
  cards->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  row->_cardsParent = &cards->gameObject();
  // Only the template's name is stored here; cells are instantiated from it in SetData.
  row->_cardTemplate = engine::Template(std::string(Style::AttackTeamCardTemplate));
}

// The image gets no sprite or colour, since FillCell decides the look for each slot.
void AttackTeamPopupPlayerRenderer::BuildCard(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta(Style::AttackTeamCardSize);
  root.AddComponent<engine::Image>();
}

void AttackTeamPopupPlayerRenderer::Register() {
  engine::Resources::RegisterTemplate(std::string(Style::AttackTeamRowTemplate), BuildRow);
  engine::Resources::RegisterTemplate(std::string(Style::AttackTeamCardTemplate), BuildCard);
}

}  // namespace Tamvire::Game::Views::Renderers

/*
 * Shows one consumable as a row with its icon, type name and effects, and handles clicks on the
 * row and its sale button. The SetModel overloads wrap a record in an item view and meet in Draw,
 * which picks the text key by kind and hands over to Fill. A row click either sends the item to a
 * slot through an event or toggles its selection mark, depending on the mode. The sale button
 * opens a confirmation popup, which holds a row of this same type.
 */
#include "team/renderers/ConsumablesItemRenderer.h"

#include <string>

#include "data/json/EnumTable.h"
#include "data/records/ConsumableItemView.h"
#include "engine/core/GameObject.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupsManager.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using JQW::Application::Managers::DTOs::CardDto;
using JQW::Application::Managers::DTOs::EquipmentDto;
using JQW::Domain::Models::Enums::Rarity;
using Network::Data::ConsumableItemView;
using Network::Data::ResultModels::Dtos::ContractDto;
using ZRTools::Localization::LocaleManager;

// One selection limit serves all rows, kept in a function-local static so it can be set before a
// row exists.
std::function<bool()>& CanSelectMore() {
  static std::function<bool()> canSelectMore;
  return canSelectMore;
}

// Gives an empty string for an item without a rarity, so the text key then ends at its underscore.
std::string RarityName(const ConsumablesItemRenderer::Item& item) {
  return item && item->Rarity() ? data::json::EnumToString(*item->Rarity()) : std::string();
}

// Returns a shared pointer, so the record outlives the move of its item. A view around a null
// record gives null, and Draw then matches no branch and leaves the row unchanged.
template <class TRecord>
std::shared_ptr<TRecord> RecordOf(const ConsumablesItemRenderer::Item& item) {
  const auto* view = dynamic_cast<const ConsumableItemView<TRecord>*>(item.get());
  return view != nullptr ? view->Record() : nullptr;
}

}  // namespace

void ConsumablesItemRenderer::SetCanSelectMore(std::function<bool()> canSelectMore) {
  CanSelectMore() = std::move(canSelectMore);
}

void ConsumablesItemRenderer::Awake() {
  if (setToSlotButton) setToSlotButton->onClick().AddListener([this] { OnRowClick(); });
  if (buttonSale) buttonSale->onClick().AddListener([this] { OnSaleClick(); });
}

void ConsumablesItemRenderer::SetModel(std::shared_ptr<EquipmentDto> equipment, bool isActive,
                                       std::optional<Role> highlightMainSkill) {
  Draw(std::make_shared<ConsumableItemView<EquipmentDto>>(std::move(equipment)), isActive, highlightMainSkill);
}

void ConsumablesItemRenderer::SetModel(std::shared_ptr<CardDto> card, bool isActive) {
  Draw(std::make_shared<ConsumableItemView<CardDto>>(std::move(card)), isActive, std::nullopt);
}

void ConsumablesItemRenderer::SetModel(std::shared_ptr<ContractDto> contract, bool isActive) {
  Draw(std::make_shared<ConsumableItemView<ContractDto>>(std::move(contract)), isActive, std::nullopt);
}

void ConsumablesItemRenderer::SetModel(const Item& item, bool isActive) { Draw(item, isActive, std::nullopt); }

void ConsumablesItemRenderer::Draw(Item item, bool isActive, std::optional<Role> highlightMainSkill) {
  if (!item) return;
  const std::string rarity = RarityName(item);
  if (RecordOf<EquipmentDto>(item)) {
    // The effects are read first, because the next line moves the item away.
    std::string effects = item->GetTextEffectsMultiline(highlightMainSkill);
    Fill(std::move(item), "jqw.shop.items.equip_" + rarity, std::move(effects), isActive);
  } else if (auto card = RecordOf<CardDto>(item)) {
    std::string effects = item->GetTextEffectsMultiline(std::nullopt);
    Fill(std::move(item), "jqw.shop.items.card_" + rarity, std::move(effects), isActive);
    // Must follow Fill, which writes the type name this appends the role to. The card pointer is
    // still valid although the item has been moved.
    if (card->Rarity == Rarity::Excellence && typeText && card->TalentRole) {
      const std::string role = data::json::EnumToString(*card->TalentRole);
      typeText->text(typeText->text() + " " + LocaleManager::Instance().GetText("jqw.players.state." + role));
    }
  } else if (RecordOf<ContractDto>(item)) {
    Fill(std::move(item), "jqw.shop.items.contract_" + rarity, std::string(), isActive);
  }
}

void ConsumablesItemRenderer::Fill(Item item, std::string typeKey, std::string effects, bool isActive) {
  _model = std::move(item);
  if (_consumablesIcon) _consumablesIcon->SetData(_model);
  if (typeText) {
    typeText->text(LocaleManager::Instance().GetText(typeKey));
    typeText->color(_model->GetColorType());
  }
  if (textEffects) textEffects->text(effects);
  if (imageBackground) imageBackground->gameObject().SetActive(isActive);
  // Filling a row clears its mark, so SetSelectMode has to be called after SetModel for a selected
  // row to stay marked.
  if (_selected) _selected->SetActive(false);
}

void ConsumablesItemRenderer::ShowSaleButton(int price) {
  // The button's parent is switched, so everything placed in that block appears and disappears
  // with it.
  if (buttonSale) {
    if (engine::GameObject* block = buttonSale->gameObject().parent()) block->SetActive(true);
  }
  if (sellPrice) sellPrice->text(std::to_string(price));
}

void ConsumablesItemRenderer::HideSellButton() {
  if (!buttonSale) return;
  if (engine::GameObject* block = buttonSale->gameObject().parent()) block->SetActive(false);
}

void ConsumablesItemRenderer::DisableClick() {
  // Removes every listener of the row button, not just the one from Awake; the sale button keeps
  // working.
  if (setToSlotButton) setToSlotButton->onClick().RemoveAllListeners();
}

// Switches row clicks from sending the item to a slot to toggling the mark. The callback is not
// called for the initial state given here.
void ConsumablesItemRenderer::SetSelectMode(SelectCallback callback, bool selected) {
  _selectCallback = std::move(callback);
  _isSetToSlotMode = false;
  if (_selected) _selected->SetActive(selected);
}

void ConsumablesItemRenderer::OnRowClick() {
  if (!_model) return;
  if (_isSetToSlotMode) {
    ZRTools::EventsSystem::EventsManager::Instance().Call(SetToSlotCardEvt, _model);
    return;
  }
  const bool marked = _selected && _selected->activeSelf();
  const auto& canSelectMore = CanSelectMore();
  // Unmarking is always allowed, while marking needs the limit to agree. With no limit function
  // set, no row can be marked.
  if (!marked && !(canSelectMore && canSelectMore())) return;
  if (_selected) _selected->SetActive(!marked);
  // The callback gets the state after the click: true when the row has just been marked.
  if (_selectCallback) _selectCallback(_model, !marked);
}

void ConsumablesItemRenderer::OnSaleClick() { OpenSalePopup(_model); }

// Returns null when there is no popup manager, no item, or the popup could not be added, so
// callers must check the result.
Popups::IPopup* ConsumablesItemRenderer::OpenSalePopup(const Item& item) {
  Popups::PopupsManager* popups = Popups::PopupsManager::Instance();
  if (popups == nullptr || !item) return nullptr;
  Popups::IPopup* popup = popups->AddPopup(PopupType::DestroyConsumablePopup, true, true, false);
  if (popup == nullptr) return nullptr;
  popup->SetTitle("jqw.popups.team.sellConsumable")
      .HideButtons(false, false)
      .SetCallbacks([item] { ZRTools::EventsSystem::EventsManager::Instance().Call(SaleCardEvt, item); });
  // The popup's own row is filled with the item being sold, drawn without the active background.
  if (auto* row = popup->PopupObject().GetComponentInChildren<ConsumablesItemRenderer>(true)) row->SetModel(item, false);
  return popup;
}

}  // namespace Tamvire::Game::Views::Renderers

/*
 * Turns an item and a season flag into a list of items that can be used up, a needed count, a
 * price and the effect texts. Fill rebuilds the candidate rows and then the level figures; it runs
 * from SetData, when a kind toggle switches on and when the target level changes. The list view
 * pulls its rows through GetItemCount and SetCell, and the rows' callbacks change _selected.
 * UpdateCount derives CanSelectMore and the yes button's state from that selection. SetData has to
 * store an item first, because Fill and OnUpgradeClick return without one.
 */
#include "development/popups/UpgradeConsumablePopup.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "data/records/CardDto.h"
#include "data/records/ConsumableItemView.h"
#include "data/records/ContractDto.h"
#include "data/records/EquipmentDto.h"
#include "development/popups/ConsumableUpgradeMath.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "game/team/EPSController.h"
#include "game/team/ISeasonTeamHolder.h"
#include "shell/controllers/IGameRoot.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "team/consumables/OpenUpgradeConsumablesPopup.h"
#include "team/renderers/ConsumablesItemRenderer.h"
#include "team/views/EPSPage.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Popups {

namespace {

using CardDto = JQW::Application::Managers::DTOs::CardDto;
using EquipmentDto = JQW::Application::Managers::DTOs::EquipmentDto;
using ContractDto = Network::Data::ResultModels::Dtos::ContractDto;
using Rarity = JQW::Domain::Models::Enums::Rarity;
using Network::Data::ConsumableItemView;
namespace Math = Views::ConsumableUpgradeMath;

template <class T>
using List = std::shared_ptr<std::vector<std::shared_ptr<T>>>;

// Gives null both for an item of another record type and for a null item, since dynamic_cast
// passes a null pointer through. Callers rely on this to tell cards from equipment.
template <class T>
std::shared_ptr<T> RecordOf(const UpgradeConsumablePopup::Item& item) {
  const auto* view = dynamic_cast<const ConsumableItemView<T>*>(item.get());
  return view != nullptr ? view->Record() : nullptr;
}

Controllers::EPSController* Squad() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<Controllers::EPSController>() : nullptr;
}

// The first controller that implements ISeasonTeamHolder ends the search, even if the model it
// returns is null, so callers test the result.
std::shared_ptr<Network::Data::ResultModels::Dtos::SeasonTeamDto> SeasonTeam() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  if (root == nullptr) return nullptr;
  for (Controllers::IGameController* controller : root->Controllers()) {
    if (auto* holder = dynamic_cast<Controllers::ISeasonTeamHolder*>(controller)) return holder->ModelSimple();
  }
  return nullptr;
}

// The unattached items of one rarity, in list order, without the item being
// upgraded.
template <class T>
std::vector<std::shared_ptr<T>> Free(const List<T>& list, Rarity rarity, const engine::Guid& self) {
  std::vector<std::shared_ptr<T>> out;
  if (!list) return out;
  for (const auto& item : *list) {
    // An item without a PlayerId counts as unattached. Comparing with self keeps the upgraded item
    // from being offered as material for its own upgrade.
    if (item && !item->PlayerId && item->Rarity == rarity && item->Id != self) out.push_back(item);
  }
  return out;
}

// Wraps the records in new view objects on each refill, so item pointers do not survive a refresh.
// This is why the selection is kept as ids.
template <class T>
void Append(std::vector<UpgradeConsumablePopup::Item>& out, const std::vector<std::shared_ptr<T>>& records) {
  for (const auto& record : records) out.push_back(std::make_shared<ConsumableItemView<T>>(record));
}

const Math::CardTable& CardTable() {
  // The result is a reference, so the fallback must be static; a local table would be gone before
  // the caller reads it.
  static const Math::CardTable empty;
  const auto& table = GameData::GSConstData().CardUpgradeLevels();
  return table ? *table : empty;
}

const Math::TalentTable& TalentTable() {
  static const Math::TalentTable empty;
  const auto& table = GameData::GSConstData().TalentCardUpgradeLevels();
  return table ? *table : empty;
}

std::string Loc(std::string_view key, std::initializer_list<engine::FormatArg> args) {
  return ZRTools::Localization::LocaleManager::Instance().GetText(key, args);
}

// One frame's time later on the unscaled clock, as long as the popup lives.
void OneFrameLater(engine::GameObject& owner, std::function<void()> action) {
  engine::Timers::After(engine::Time::unscaledDeltaTime(), std::move(action), engine::TimeKind::Unscaled, owner.Id());
}

}  // namespace

void UpgradeConsumablePopup::Awake() {
  // The listeners capture a handle and test it, so a press or change that arrives after the popup
  // is gone does nothing.
  engine::Handle<UpgradeConsumablePopup> self(this);
  for (const auto& toggle : {_contractsToggle, _cardsToggle, _equipmentToggle}) {
    if (!toggle) continue;
    toggle->onValueChanged().AddListener([self](bool isOn) {
      if (self) self->OnConsumableTypeChanged(isOn);
    });
  }
  if (_levelDropDown) {
    _levelDropDown->SelectedChanged.Add([self](int level) {
      if (self) self->LevelDropDownOnSelectedChanged(level);
    });
  }
  if (_basePopupControls.yesButton) {
    _basePopupControls.yesButton->onClick().AddListener([self] {
      if (self) self->OnUpgradeClick();
    });
  }
  if (_list) _list->DataSource(this);
  // The flag is static and outlives a popup, so a value left by an earlier one is reset here.
  CanSelectMore = false;
}

IPopup& UpgradeConsumablePopup::SetData(std::any data) {
  BasePopup::SetData(data);
  // The pointer form of any_cast yields null for another type instead of throwing, which leads to
  // the warning below.
  if (const auto* request = std::any_cast<Consumables::OpenUpgradeConsumablesPopup::Request>(&data)) {
    SetData(request->item, request->isSeason);
  } else {
    engine::Log::Warning("UpgradeConsumablePopup: data without an item; nothing shown");
  }
  return *this;
}

bool UpgradeConsumablePopup::IsTalent() const {
  auto card = RecordOf<CardDto>(_model);
  return card && card->Rarity == Rarity::Excellence;
}

// A null item leaves the model and the season flag of the previous call in place.
void UpgradeConsumablePopup::SetData(Item item, bool isSeason) {
  if (!item) {
    engine::Log::Warning("UpgradeConsumablePopup: no item to upgrade");
    return;
  }
  // Both fields are stored before the toggles are written, because the toggles' listener runs
  // Fill, which reads them.
  _model = std::move(item);
  _isSeason = isSeason;
  engine::Handle<UpgradeConsumablePopup> self(this);
  if (_isSeason) {
    if (_cardsToggle) _cardsToggle->isOn(true);
    OneFrameLater(gameObject(), [self] {
      if (self && self->_contractsToggle) self->_contractsToggle->gameObject().SetActive(false);
    });
  }
  if (IsTalent()) {
    // ActiveKind asks the contracts toggle first, so it has to be off before the cards are listed
    // for a talent card.
    if (_contractsToggle) _contractsToggle->isOn(false);
    if (_cardsToggle) _cardsToggle->isOn(true);
    OneFrameLater(gameObject(), [self] {
      if (self && self->_equipmentGroup) self->_equipmentGroup->SetActive(false);
    });
  }
  if (_icon) _icon->SetData(_model);
  // An ordinary item outside a season writes no toggle, so no listener would fill the popup; this
  // call covers that case.
  Fill();
}

// Cards are the fallback: they are also the answer when no toggle is on or the toggles are not
// set.
UpgradeConsumablePopup::Kind UpgradeConsumablePopup::ActiveKind() const {
  if (_contractsToggle && _contractsToggle->isOn()) return Kind::Contracts;
  if (_equipmentToggle && _equipmentToggle->isOn()) return Kind::Equipment;
  return Kind::Cards;
}

// Reads _model without a test, so it must be reached through Fill, which checks it. A missing
// controller or list gives an empty result, a count of 0 and the empty note, not an error.
void UpgradeConsumablePopup::FillCandidates() {
  _consumableItems.clear();
  Controllers::EPSController* squad = Squad();
  const auto season = _isSeason ? SeasonTeam() : nullptr;
  const engine::Guid self = _model->Id();
  std::string_view key;
  switch (ActiveKind()) {
    case Kind::Contracts:
      if (squad != nullptr) Append(_consumableItems, Free(squad->AllAvailableContracts, Rarity::Violet, self));
      key = "consUpgrade.available.contracts";
      break;
    case Kind::Equipment: {
      List<EquipmentDto> list = _isSeason ? (season ? season->Equipment : nullptr)
                                          : (squad != nullptr ? squad->AllAvailableEquipments : nullptr);
      Append(_consumableItems, Free(list, Rarity::Violet, self));
      key = "consUpgrade.available.equip";
      break;
    }
    case Kind::Cards: {
      if (auto talent = IsTalent() ? RecordOf<CardDto>(_model) : nullptr) {
        auto cards = Free(squad != nullptr ? squad->AllAvailableCards : nullptr, Rarity::Excellence, self);
        // A talent card can use up only cards of its own TalentRole, on top of the shared
        // Excellence rarity.
        std::erase_if(cards, [&talent](const auto& card) { return card->TalentRole != talent->TalentRole; });
        // Ranks by base bonus plus upgrade: 5 with an upgrade of 2 counts as 7 and comes before a
        // plain 6. A card without a bonus gets minus infinity and ends up last.
        const auto bonus = [](const std::shared_ptr<CardDto>& card) {
          if (!card->TalentBonus) return -std::numeric_limits<double>::infinity();
          return *card->TalentBonus + card->TalentBonusUpgrade.value_or(0);
        };
        std::stable_sort(cards.begin(), cards.end(),
                         [&bonus](const auto& a, const auto& b) { return bonus(a) > bonus(b); });
        Append(_consumableItems, cards);
      } else {
        List<CardDto> list = _isSeason ? (season ? season->Cards : nullptr)
                                       : (squad != nullptr ? squad->AllAvailableCards : nullptr);
        auto cards = Free(list, Rarity::Violet, self);
        // Sorting by the type of the first bonus puts equal types side by side: 2, 5, 2 becomes 5,
        // 2, 2. Cards without bonuses take the smallest value and go last, and the stable sort
        // keeps list order within a type.
        const auto type = [](const std::shared_ptr<CardDto>& card) {
          return card->Bonuses && !card->Bonuses->empty() ? static_cast<long long>(card->Bonuses->front().Type)
                                                         : std::numeric_limits<long long>::min();
        };
        std::stable_sort(cards.begin(), cards.end(), [&type](const auto& a, const auto& b) { return type(a) > type(b); });
        Append(_consumableItems, cards);
      }
      key = "consUpgrade.available.cards";
      break;
    }
  }
  if (_availableText) _availableText->text(Loc(key, {static_cast<int>(_consumableItems.size())}));
  if (_emptyList) _emptyList->SetActive(_consumableItems.empty());
  if (_list) {
    // Refreshed last, because SetCell looks rows up by index in the finished _consumableItems.
    _list->Refresh();
  }
}

void UpgradeConsumablePopup::Fill() {
  if (!_model) return;
  FillCandidates();
  if (_priceText) _priceText->gameObject().SetActive(!_isSeason);
  if (_goldIcon) _goldIcon->SetActive(!_isSeason);
  FillLevels();
}

// Works in a chain: the offer gives the range of levels, the drop-down gives the target within it,
// and the target gives the count, price and values. An item that is neither card nor equipment
// leaves the earlier figures standing.
void UpgradeConsumablePopup::FillLevels() {
  Math::Offer offer;
  Math::Effect effect;
  auto card = RecordOf<CardDto>(_model);
  auto equipment = card ? nullptr : RecordOf<EquipmentDto>(_model);
  if (card) {
    offer = Math::OfferFor(*card, TalentTable());
  } else if (equipment) {
    offer = Math::OfferFor(*equipment);
  } else {
    engine::Log::Warning("UpgradeConsumablePopup: the item is neither a card nor equipment");
    return;
  }
  if (_levelDropDown && !offer.Empty()) {
    // The drop-down may still hold a subtract value from an earlier offer, so a zero clears it.
    // Either way it is settled before CreateList builds the rows.
    if (offer.subtract != 0) {
      _levelDropDown->SetSubtract(offer.subtract);
    } else {
      _levelDropDown->ClearSubtract();
    }
    _levelDropDown->CreateList(offer.first, offer.top);
  }
  // Read after CreateList, so that the target is the level the drop-down now holds. Without a
  // created list, the first offered level stands in.
  const int target = _levelDropDown && _levelDropDown->IsCreated() ? _levelDropDown->Selected() : offer.first;
  if (card) {
    effect = Math::CardEffect(*card, target, CardTable(), TalentTable());
  } else {
    // The early return above leaves equipment non-null whenever card is null, so this dereference
    // holds.
    effect = Math::EquipmentEffect(*equipment, target, CardTable());
  }
  _needCount = effect.needCount;
  _price = effect.price;
  if (_priceText) _priceText->text(std::to_string(_price));
  UpdateCount();
  // Must follow UpdateCount: with nothing needed and nothing chosen, 0 < 0 is false and that call
  // enables the button, although there is no level to offer.
  if (offer.Empty() && _basePopupControls.yesButton) _basePopupControls.yesButton->interactable(false);
  const std::string percent = offer.percent ? "%" : "";
  if (_nowText) {
    // Percent values keep their fraction, while others are cut toward zero by the cast, so 12.7 is
    // passed on as 12.
    const std::string now = offer.percent ? Loc(NowKey, {offer.nowLevel, effect.nowValue})
                                          : Loc(NowKey, {offer.nowLevel, static_cast<int>(effect.nowValue)});
    _nowText->text(now + percent);
  }
  if (_afterText) _afterText->text(engine::TextFormat::Format(AfterFormat, effect.afterValue, percent).text);
}

// With 3 needed and 2 chosen, the counter reads "2/3", one more item fits and the yes button is
// off. A third choice turns both round.
void UpgradeConsumablePopup::UpdateCount() {
  const int chosen = static_cast<int>(_selected.size());
  CanSelectMore = chosen < _needCount;
  if (_counterText) _counterText->text(engine::TextFormat::Format(CounterFormat, chosen, _needCount).text);
  if (_basePopupControls.yesButton) _basePopupControls.yesButton->interactable(!CanSelectMore);
}

void UpgradeConsumablePopup::SetCell(engine::GameObject& cell, int row) {
  if (row < 0 || row >= GetItemCount()) return;
  auto* renderer = cell.GetComponent<Views::Renderers::ConsumablesItemRenderer>();
  if (renderer == nullptr) return;
  const Item& item = _consumableItems[row];
  renderer->SetModel(item, row % 2 == 0);
  engine::Handle<UpgradeConsumablePopup> self(this);
  // The mark is worked out from the ids on each call, because a recycled cell may have shown
  // another item before.
  const bool marked = std::find(_selected.begin(), _selected.end(), item->Id()) != _selected.end();
  renderer->SetSelectMode(
      [self](const Item& chosen, bool selected) {
        if (self) self->OnSelect(chosen, selected);
      },
      marked);
}

void UpgradeConsumablePopup::OnSelect(const Item& item, bool selected) {
  if (!item) return;
  const engine::Guid id = item->Id();
  // Erasing first keeps an id from appearing twice, so a repeated select cannot raise the count.
  // Selecting again only moves the id to the end.
  std::erase(_selected, id);
  if (selected) _selected.push_back(id);
  UpdateCount();
}

void UpgradeConsumablePopup::LevelDropDownOnSelectedChanged(int /*level*/) {
  // The needed count depends on the level, so the old choice is dropped before Fill, whose
  // UpdateCount reads _selected.
  _selected.clear();
  Fill();
}

void UpgradeConsumablePopup::OnConsumableTypeChanged(bool isOn) {
  // Switching kinds can report one toggle going off and another going on; reacting to the second
  // alone avoids a double refill.
  if (isOn) Fill();
}

void UpgradeConsumablePopup::OnUpgradeClick() {
  if (!_model || !_levelDropDown || !_levelDropDown->IsCreated()) return;
  Views::Pages::EPSPage* page = Views::Pages::EPSPage::Instance();
  if (page == nullptr) {
    engine::Log::Warning("UpgradeConsumablePopup: no team page to upgrade through; nothing sent");
    return;
  }
  // The ids go along in the order they were chosen. The selection and the popup's figures are left
  // as they are here.
  page->UpgradeConsumable(_model, _selected, _isSeason, _levelDropDown->Selected());
}

}  // namespace Tamvire::Game::Popups

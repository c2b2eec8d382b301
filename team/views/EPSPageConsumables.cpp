// The consumables side of the team page: the slots of the player card, the
// item picker of an empty slot, putting items into slots and destroying them,
// upgrades and remelting, and the collection's consumables tab.

#include <algorithm>

#include "data/json/EnumTable.h"
#include "data/records/ConfigurationLoadingExtensions.h"
#include "data/records/ConsumableItemView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "net/rest/facade/KVServerRequests.h"
#include "game/progression/TutorialProgress.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "team/consumables/ConsumableRules.h"
#include "team/consumables/OpenUpgradeConsumablesPopup.h"
#include "game/team/EPSController.h"
#include "game/team/ISeasonTeamHolder.h"
#include "game/team/PlayerTeamModel.h"
#include "team/renderers/ConsumableManyRenderer.h"
#include "team/renderers/ConsumablesItemRenderer.h"
#include "team/renderers/TeamRenderersStyle.h"
#include "team/views/EPSPage.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/sound/SoundManager.h"

namespace Tamvire::Game::Views::Pages {

namespace {

// A set or a destroy the server refused: the network alert in front, and
// the player is re-read as the server has him.
void RefusedAlert() {
  // Without a popups manager no alert comes up, yet the reload still happens, because each caller
  // runs UpdateCurrentPlayerData itself after this returns.
  Popups::PopupsManager* popups = Popups::PopupsManager::Instance();
  if (popups == nullptr) return;
  if (Popups::IPopup* popup = popups->AddPopup(PopupType::AlertPopup, true, true, true)) {
    popup->HideButtons(true, false).SetTitle("jqw.popups.rooms.networkError").SetButtonLabels({}, "game.common.closebutton");
  }
}

using Assets::Scripts::Network::KVServerRequests;
using Consumables::ConsumableRules;
using Consumables::ItemLists;
using Consumables::SlotOwner;
using Network::Data::ConsumableItemView;
using Renderers::ConsumablesItemRenderer;
using Renderers::ConsumablesSlotRenderer;
using CardDto = Consumables::CardDto;
using EquipmentDto = Consumables::EquipmentDto;
using ContractDto = Consumables::ContractDto;
using Rarity = JQW::Domain::Models::Enums::Rarity;
using TutorialStepType = Network::Data::ResultModels::Dtos::TutorialStepType;
using Controllers::TutorialProgress;

ZRTools::EventsSystem::EventsManager& Bus() { return ZRTools::EventsSystem::EventsManager::Instance(); }

const ZRTools::Localization::LocaleManager& Locale() { return ZRTools::Localization::LocaleManager::Instance(); }

// Looked up afresh at each call instead of being stored, so a server reply that arrives late works
// on the controller present at that moment. Null when there is no game root.
Controllers::EPSController* Squad() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<Controllers::EPSController>() : nullptr;
}

// The season team belongs to whichever controller implements ISeasonTeamHolder, so the controllers
// are tried by dynamic_cast and the first match answers, even if its model is null. Callers must
// expect null.
std::shared_ptr<Network::Data::ResultModels::Dtos::SeasonTeamDto> SeasonTeam() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  if (root == nullptr) return nullptr;
  for (Controllers::IGameController* controller : root->Controllers()) {
    if (auto* holder = dynamic_cast<Controllers::ISeasonTeamHolder*>(controller)) return holder->ModelSimple();
  }
  return nullptr;
}

// With no squad controller the lists stay as default constructed, which FindById treats as nothing
// found.
ItemLists ClubLists() {
  ItemLists lists;
  if (Controllers::EPSController* squad = Squad()) {
    lists.cards = squad->AllAvailableCards;
    lists.equipment = squad->AllAvailableEquipments;
    lists.contracts = squad->AllAvailableContracts;
  }
  return lists;
}

// Contracts are not filled here: a season team supplies cards and equipment only, which is why
// setting and breaking a contract work on the club's list and send no season flag.
ItemLists SeasonLists() {
  ItemLists lists;
  if (auto season = SeasonTeam()) {
    lists.cards = season->Cards;
    lists.equipment = season->Equipment;
  }
  return lists;
}

// Serves as the type test throughout the page: it gives the record if the item is a view of
// exactly this record type, and null for a null item or another kind. The callers try card,
// equipment and contract in turn and act on the first that answers.
template <class T>
std::shared_ptr<T> RecordOf(const EPSPage::ConsumableItem& item) {
  const auto* view = dynamic_cast<const ConsumableItemView<T>*>(item.get());
  return view != nullptr ? view->Record() : nullptr;
}

// An absent record becomes a null item, which is how an empty slot is passed to SetData.
template <class T>
ConsumablesSlotRenderer::Item ViewOf(const std::shared_ptr<T>& record) {
  if (!record) return nullptr;
  return std::make_shared<ConsumableItemView<T>>(record);
}

// Returns the shared record itself, not a copy, so a change made through the result is seen by
// whoever else holds that record. Null for a missing list or an Id that is not in it; null entries
// are skipped.
template <class T>
std::shared_ptr<T> FindById(const Consumables::List<T>& list, const engine::Guid& id) {
  if (!list) return nullptr;
  for (const auto& item : *list) {
    if (item && item->Id == id) return item;
  }
  return nullptr;
}

// Takes the list by reference because the removal has to reach the owner's list. Null entries stay
// where they are, and an Id that is not found changes nothing.
template <class T>
void RemoveById(Consumables::List<T>& list, const engine::Guid& id) {
  if (!list) return;
  list->erase(std::remove_if(list->begin(), list->end(), [&id](const auto& item) { return item && item->Id == id; }),
              list->end());
}

// The pages on which an item may be put into a slot. A new page is refused until it is added here,
// and SetToSlotConsumables then drops the event without a message.
bool SetAllowedOn(NavigationPageTypes page) {
  switch (page) {
    case NavigationPageTypes::Skills:
    case NavigationPageTypes::Collection:
    case NavigationPageTypes::Season:
    case NavigationPageTypes::City:
    case NavigationPageTypes::Season3X3:
      return true;
    default:
      return false;
  }
}

void Alert(std::string_view titleKey) {
  Popups::PopupsManager* popups = Popups::PopupsManager::Instance();
  Popups::IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::AlertPopup, true, true, true) : nullptr;
  if (popup == nullptr) return;
  popup->SetTitle(titleKey).HideButtons(true, false).SetButtonLabels({}, "game.common.closebutton", true);
}

// Two overloads share this name: this one takes a handle to the object itself, the template below
// takes a component and switches the object it sits on. Both ignore an empty handle, so optional
// widgets need no test at the call.
void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

template <class C>
void SetShown(const engine::Handle<C>& component, bool shown) {
  if (component) component->gameObject().SetActive(shown);
}

bool IsOn(const engine::Handle<engine::Toggle>& toggle) { return toggle && toggle->isOn(); }

// Copies the configured prices into a plain vector. When the configuration has none the result is
// empty, and the pricing code is handed an empty list.
std::vector<std::int32_t> SalePrices() {
  const auto& prices = GameData::GSConstData().SellConsumablesPrices();
  return prices ? std::vector<std::int32_t>(prices->begin(), prices->end()) : std::vector<std::int32_t>{};
}

}  // namespace

// ---- The card's slots ----

// Drawing a player closes the picker, which belongs to the slot it was
// opened from.
void EPSPage::FillCardSlots(const PlayerModel& model) {
  // Comes before the test for a model, so the picker closes even when there is no player to draw.
  HideConsumablePicker();
  if (!model) return;
  std::vector<int> slotIds;
  // A missing slot still takes a place, as -1, because plan.cards is read below with the same
  // index as _consumablesCardSlots. With slots 1, none, 3 the ids are 1, -1, 3, and plan.cards[2]
  // still belongs to the third slot; leaving the gap out would shift it.
  for (const auto& slot : _consumablesCardSlots) slotIds.push_back(slot ? slot->SlotId : -1);
  const Consumables::SlotPlan plan = ConsumableRules::PlanSlots(SlotOwner::Of(*model), ClubLists(), SeasonLists(), slotIds);
  if (_consumablesEquipmentSlot) _consumablesEquipmentSlot->SetData(ViewOf(plan.equipment));
  for (std::size_t i = 0; i < _consumablesCardSlots.size(); ++i) {
    const auto& slot = _consumablesCardSlots[i];
    if (!slot) continue;
    const Consumables::CardSlotState& state = plan.cards[i];
    slot->gameObject().SetActive(state.shown);
    // A slot with an opening value is locked: its item is cleared first and then the lock is set
    // with that value. Other slots get their planned card, or null when it is empty.
    if (state.opensAt) {
      slot->SetData(nullptr);
      slot->SetLock(*state.opensAt);
    } else {
      slot->SetData(ViewOf(state.card));
    }
  }
  // Without a captain's own talent slot the captain's talent shows in the common one.
  SetShown(_consumablesTalentSlot, plan.talentShown || (!_consumablesTalentSlotCaptain && plan.captainTalentShown));
  // With talentShown false, captainTalentShown true and no captain's slot, the line above gives
  // false || (true && true), so the common slot is shown. If the captain's slot exists, the same
  // plan hides the common one and shows this one.
  SetShown(_consumablesTalentSlotCaptain, plan.captainTalentShown);
  // Both talent slots receive the same talent; only their visibility, set above, decides which one
  // the user sees.
  if (_consumablesTalentSlot) _consumablesTalentSlot->SetData(ViewOf(plan.talent));
  if (_consumablesTalentSlotCaptain) _consumablesTalentSlotCaptain->SetData(ViewOf(plan.talent));
  // The contract's object is shown or hidden apart from its slot, and a hidden slot is also given
  // null so that it does not keep the contract of the player drawn before.
  SetShown(_consumablesContractSlotGo, plan.contractShown);
  if (_consumablesContractSlot) _consumablesContractSlot->SetData(plan.contractShown ? ViewOf(plan.contract) : nullptr);
}

// ---- Wiring ----

void EPSPage::SubscribeConsumables() {
  auto& bus = Bus();
  // The cast picks the two-argument overload of OnSelectNewConsumable; the name alone would be
  // ambiguous, since there is also one that takes recreateDropDown.
  bus.Add(ConsumablesSlotRenderer::SelectNewEvent, this,
          static_cast<void (EPSPage::*)(const int&, const ConsumablesType&)>(&EPSPage::OnSelectNewConsumable));
  bus.Add(ConsumablesSlotRenderer::DestroyEvent, this, &EPSPage::OnDestroyConsumable);
  bus.Add(ConsumablesItemRenderer::SetToSlotCardEvt, this, &EPSPage::SetToSlotConsumables);
  bus.Add(ConsumablesItemRenderer::SaleCardEvt, this, &EPSPage::SaleCardHandler);
}

// Mirrors SubscribeConsumables entry by entry. An event added there must be removed here with the
// same handler, or the bus would keep calling this page after it has unsubscribed.
void EPSPage::UnsubscribeConsumables() {
  auto& bus = Bus();
  bus.Remove(ConsumablesSlotRenderer::SelectNewEvent, this,
             static_cast<void (EPSPage::*)(const int&, const ConsumablesType&)>(&EPSPage::OnSelectNewConsumable));
  bus.Remove(ConsumablesSlotRenderer::DestroyEvent, this, &EPSPage::OnDestroyConsumable);
  bus.Remove(ConsumablesItemRenderer::SetToSlotCardEvt, this, &EPSPage::SetToSlotConsumables);
  bus.Remove(ConsumablesItemRenderer::SaleCardEvt, this, &EPSPage::SaleCardHandler);
}

// Connects the widgets to their handlers. Nothing here takes the listeners off again, so a second
// call on the same page would add them twice. Widgets that are not set are skipped one by one.
void EPSPage::WireConsumables() {
  SetShown(_selectConsumablePopup, false);
  if (_consumablesList) {
    _consumablesList->ItemCallback([this](engine::GameObject& row, int index) { ItemCallback(row, index); });
  }
  if (_ddConsumablesRarity) _ddConsumablesRarity->onValueChanged().AddListener([this](int i) { OnConsumableRarityFilter(i); });
  if (_ddConsumablesSkills) _ddConsumablesSkills->onValueChanged().AddListener([this](int i) { OnConsumableSkillsFilter(i); });
  if (_consSingleList) {
    _consSingleList->ItemCallback([this](engine::GameObject& row, int index) { ConsumableItemCallback(row, index); });
  }
  // The loop runs over the addresses of the handles, so each one is tested and used in place. The
  // three type toggles share one handler, which reads the toggles' states itself instead of being
  // told which one changed.
  for (const auto* toggle : {&_consToggleContracts, &_consToggleCards, &_consToggleEquipment}) {
    if (*toggle) (*toggle)->onValueChanged().AddListener([this](bool on) { OnConsumableTypeChanged(on); });
  }
  for (const auto* toggle : {&_consToggleField, &_consToggleGk, &_consTogglePhysForm, &_consToggleTalent}) {
    if (*toggle) (*toggle)->onValueChanged().AddListener([this](bool on) { OnConsumableRoleChanged(on); });
  }
  if (_consGotoManuMode) _consGotoManuMode->onClick().AddListener([this] { OnConsumableGoToManyMode(); });
  if (_consGotoSingleMode) _consGotoSingleMode->onClick().AddListener([this] { OnConsumableGoToSingleMode(); });
  if (_consSell) _consSell->onClick().AddListener([this] {
    if (PressAllowed()) SellManyConfirmed();
  });
  // This callback is kept by the renderer class and not by a widget of the page, so it can run
  // after the page is gone. It therefore holds a handle and tests it, where the listeners above
  // capture the page directly.
  engine::Handle<EPSPage> self(this);
  Renderers::ConsumableManyRenderer::SetSelectionChanged([self] {
    if (self) self->FillConsumablesBottonMany();
  });
}

// ---- The picker ----

void EPSPage::HideConsumablePicker() { SetShown(_selectConsumablePopup, false); }

// Row 0 of each dropdown is the "any" choice and is deliberately left out of the map, so looking
// it up finds nothing and sets no filter. The values follow from row 1: two rarities make three
// rows, with map keys 1 and 2 leading to rarities[0] and rarities[1].
void EPSPage::FillConsumableDropdowns(const std::vector<Rarity>& rarities,
                                      const std::vector<Consumables::SkillsTypesForDropDown>& skills) {
  const auto& locale = Locale();
  _ddRarityMap.clear();
  if (_ddConsumablesRarity) {
    std::vector<std::string> texts{locale.GetText("game.auction.filter.rank.any")};
    for (std::size_t i = 0; i < rarities.size(); ++i) {
      texts.push_back(locale.GetText("jqw.filter.card_" + data::json::EnumToString(rarities[i])));
      _ddRarityMap[static_cast<int>(i) + 1] = rarities[i];
    }
    _ddConsumablesRarity->ClearOptions();
    _ddConsumablesRarity->AddOptions(texts);
    // Set without notifying, because the change listener calls OnSelectNewConsumable, which is the
    // method that is filling the dropdowns at this point.
    _ddConsumablesRarity->SetValueWithoutNotify(0);
    _ddConsumablesRarity->RefreshShownValue();
  }
  _ddSkillsMap.clear();
  if (_ddConsumablesSkills) {
    std::vector<std::string> texts{locale.GetText("jqw.skills.any")};
    for (std::size_t i = 0; i < skills.size(); ++i) {
      texts.push_back(locale.GetText("jqw.skills." + skills[i].ToString()));
      _ddSkillsMap[static_cast<int>(i) + 1] = skills[i];
    }
    _ddConsumablesSkills->ClearOptions();
    _ddConsumablesSkills->AddOptions(texts);
    _ddConsumablesSkills->SetValueWithoutNotify(0);
    _ddConsumablesSkills->RefreshShownValue();
  }
  // Matches the row 0 just selected, so a later tap on a separator goes back to "any" and not to a
  // row of the former list.
  _lastConsumableDdValue = 0;
}

// Opens the picker, or refilters it when it is already open. The order is: dropdowns first, then
// the filter read from them, then the rows. The filter handlers pass recreateDropDown as false,
// since rebuilding the dropdowns would reset the choice they are reacting to.
void EPSPage::OnSelectNewConsumable(int slotId, ConsumablesType type, bool recreateDropDown) {
  if (!currentPlayer) return;
  // A player with the default Guid gets the alert and no picker, since the set requests name the
  // player by his Id.
  if (currentPlayer->Id() == engine::Guid()) {
    Alert(DemoAlertKey);
    return;
  }
  if (_selectConsumablePopup) {
    // Over the card, which comes to the front whenever it is shown.
    _selectConsumablePopup->SetActive(true);
    _selectConsumablePopup->SetAsLastSibling();
  }
  // Kept for the calls that come later without a type: the filter handlers pass it back in, and
  // ItemCallback uses it to choose how a row is drawn.
  _selectedType = type;
  const SlotOwner owner = SlotOwner::Of(*currentPlayer);
  if (recreateDropDown) {
    // Cards and equipment share one rule and differ in its first argument. A talent has no case
    // here, as both dropdowns are hidden for it below.
    switch (type) {
      case ConsumablesType::Card: {
        const auto dropdowns = ConsumableRules::EquipmentDropdowns(false, owner.IsGoalkeeper(), owner.isCaptain);
        FillConsumableDropdowns(dropdowns.rarities, dropdowns.skills);
        break;
      }
      case ConsumablesType::Equipment: {
        const auto dropdowns = ConsumableRules::EquipmentDropdowns(true, owner.IsGoalkeeper(), owner.isCaptain);
        FillConsumableDropdowns(dropdowns.rarities, dropdowns.skills);
        break;
      }
      case ConsumablesType::Contract: {
        const auto dropdowns = ConsumableRules::ContractDropdowns();
        FillConsumableDropdowns(dropdowns.rarities, dropdowns.skills);
        break;
      }
      default:
        break;
    }
  }
  // Cards and equipment show both dropdowns, contracts the rarity one only, and talents neither.
  SetShown(_ddConsumablesRarity, type != ConsumablesType::Talent);
  SetShown(_ddConsumablesSkills, type == ConsumablesType::Card || type == ConsumablesType::Equipment);

  Consumables::PickerFilter filter;
  if (_ddConsumablesRarity) {
    const auto found = _ddRarityMap.find(_ddConsumablesRarity->value());
    if (found != _ddRarityMap.end()) filter.rarity = found->second;
  }
  // With no skills dropdown the index is 0, which is never a key of the map. A found entry
  // therefore means that the dropdown exists, and the branch below uses it without a test.
  const int skillIndex = _ddConsumablesSkills ? _ddConsumablesSkills->value() : 0;
  const auto entry = _ddSkillsMap.find(skillIndex);
  if (entry != _ddSkillsMap.end()) {
    // The separator row cannot be chosen: the former entry comes back.
    if (!recreateDropDown && entry->second.IsEmpty()) {
      // If row 2 was active and the user taps a separator at row 4, the value goes back to 2 and
      // the rows stay as they were. Notifying here would run the filter handler again.
      _ddConsumablesSkills->SetValueWithoutNotify(_lastConsumableDdValue);
      _ddConsumablesSkills->RefreshShownValue();
      return;
    }
    filter.entry = entry->second;
  }
  // Stored only after the separator test, so it holds a row that can really be chosen.
  _lastConsumableDdValue = skillIndex;

  const ItemLists club = ClubLists();
  // A season player picks from the season team's items, others from the club's. The club's lists
  // are passed to the rule as well in both cases.
  const ItemLists source = owner.isSeason ? SeasonLists() : club;
  _availableItems = ConsumableRules::PickerRows(type, owner, club, source, filter);
  // Only the card requests carry a slot number, and talents go through them too. For equipment and
  // contracts the player alone names the slot, so the stored number is left as it was.
  if (type == ConsumablesType::Card || type == ConsumablesType::Talent) _consumablesTargetSlotId = slotId;
  if (_consumablesTitle) _consumablesTitle->text(Locale().GetText(ConsumableRules::PickerTitleKey(type)));
  if (_consumablesList) {
    // _availableItems is already replaced by now: the list draws its rows through ItemCallback,
    // which indexes that vector.
    _consumablesList->RowCount(static_cast<int>(_availableItems.size()));
    _consumablesList->Refresh();
  }
  SetShown(_noConsumables, _availableItems.empty());
}

// The new index is not used, because OnSelectNewConsumable reads both dropdowns itself; this way
// the rarity and skill choices are applied together whichever of them changed.
void EPSPage::OnConsumableRarityFilter(int) { OnSelectNewConsumable(_consumablesTargetSlotId, _selectedType, false); }

void EPSPage::OnConsumableSkillsFilter(int) { OnSelectNewConsumable(_consumablesTargetSlotId, _selectedType, false); }

void EPSPage::ItemCallback(engine::GameObject& row, int rowindex) {
  auto* renderer = row.GetComponent<ConsumablesItemRenderer>();
  if (renderer == nullptr || rowindex < 0 || rowindex >= static_cast<int>(_availableItems.size())) return;
  const ConsumableItem& item = _availableItems[static_cast<std::size_t>(rowindex)];
  // Every second row is highlighted, starting with the first: rows 0, 2 and 4 are, rows 1 and 3
  // are not.
  const bool highlighted = rowindex % 2 == 0;
  renderer->HideSellButton();
  if (_selectedType == ConsumablesType::Equipment) {
    // The role is handed to the row only when the chosen skills entry filters by MainMatchCount
    // and the player's role shares a bit with Role::FieldPlayers. Otherwise marks stays empty and
    // the row is drawn without a role.
    std::optional<Role> marks;
    const auto entry = _ddSkillsMap.find(_ddConsumablesSkills ? _ddConsumablesSkills->value() : 0);
    const bool countFilter = entry != _ddSkillsMap.end() && entry->second.MainMatchCount.has_value();
    if (countFilter && currentPlayer &&
        (static_cast<int>(currentPlayer->Role()) & static_cast<int>(Role::FieldPlayers)) != 0) {
      marks = currentPlayer->Role();
    }
    if (auto equipment = RecordOf<EquipmentDto>(item)) renderer->SetModel(equipment, highlighted, marks);
    return;
  }
  renderer->SetModel(item, highlighted);
}

// ---- Putting an item into its slot ----

// The player, item and slot are the ones the request was sent for, whatever
// the card shows when the reply arrives. The lists change only when the
// server accepted; a refusal shows the network alert, and the reload shows
// the player as the server has him either way.
void EPSPage::SetToSlotConsumables(const ConsumableItem& item) {
  // Tested before the picker is hidden, so on a page that does not allow setting, the event leaves
  // the picker and the player untouched.
  if (!SetAllowedOn(EchelonsFieldHost::CurrentPage())) return;
  if (!item || !currentPlayer) return;
  HideConsumablePicker();
  const SlotPlayer player = currentPlayer;
  const engine::Guid itemId = item->Id();
  const engine::Guid playerId = player->Id();
  const bool season = player->IsSeason();
  const int slotId = _consumablesTargetSlotId;
  engine::Handle<EPSPage> self(this);
  // The kind of record decides the request. Cards send a slot and a season flag, equipment the
  // season flag only, contracts neither.
  if (RecordOf<CardDto>(item)) {
    KVServerRequests::ConsumablesSetCard(itemId, playerId, slotId, season, [self, itemId, playerId, slotId, season](KVServerRequests::Result<> result) {
      if (!self) return;
      if (!result.IsSuccess()) RefusedAlert();
      if (result.IsSuccess()) {
        // The lists are fetched again at reply time, so the Id is looked up in what the team holds
        // now. The found record is shared with the team's list, and writing the owner and slot to
        // it is what marks the card as used.
        if (auto card = FindById(season ? SeasonLists().cards : ClubLists().cards, itemId)) {
          card->PlayerId = playerId;
          card->Slot = slotId;
        } else {
          engine::Log::Warning("EPSPage: the card {} set into a slot is no longer listed", itemId.ToString());
        }
        // Only the club's players move the tutorial on; setting an item on a season player does
        // not count.
        if (!season) TutorialProgress::AddProgress(TutorialStepType::SetCard);
      }
      self->UpdateCurrentPlayerData();
    });
  } else if (RecordOf<EquipmentDto>(item)) {
    KVServerRequests::ConsumablesSetEquipment(itemId, playerId, season, [self, itemId, playerId, season](KVServerRequests::Result<> result) {
      if (!self) return;
      if (!result.IsSuccess()) RefusedAlert();
      if (result.IsSuccess()) {
        if (auto equipment = FindById(season ? SeasonLists().equipment : ClubLists().equipment, itemId)) {
          equipment->PlayerId = playerId;
        } else {
          engine::Log::Warning("EPSPage: the equipment {} set into a slot is no longer listed", itemId.ToString());
        }
        if (!season) TutorialProgress::AddProgress(TutorialStepType::SetEquipment);
      }
      self->UpdateCurrentPlayerData();
    });
  } else if (RecordOf<ContractDto>(item)) {
    KVServerRequests::ConsumablesSetContract(itemId, playerId, [self, itemId, playerId](KVServerRequests::Result<> result) {
      if (!self) return;
      if (!result.IsSuccess()) RefusedAlert();
      if (result.IsSuccess()) {
        if (auto contract = FindById(ClubLists().contracts, itemId)) {
          contract->PlayerId = playerId;
        } else {
          engine::Log::Warning("EPSPage: the contract {} set into a slot is no longer listed", itemId.ToString());
        }
      }
      self->UpdateCurrentPlayerData();
      // The 3X3 page is told after the reload has been started, and only if it is the current page
      // when the reply arrives. Cards and equipment send no such event.
      if (EchelonsFieldHost::CurrentPage() == NavigationPageTypes::Season3X3) Bus().Call(Page3X3UpdateEvent);
    });
  }
}

// ---- Destroying a slot's item ----

void EPSPage::OnDestroyConsumable(const ConsumableItem& item, const int& slotId) {
  if (!item || !currentPlayer) return;
  // The slot of the item being destroyed becomes the picker's target as well, replacing the one
  // from the last opened slot.
  _consumablesTargetSlotId = slotId;
  const bool upgrade = ConsumableRules::OffersUpgrade(item, EchelonsFieldHost::CurrentPage());
  Popups::PopupsManager* popups = Popups::PopupsManager::Instance();
  if (popups == nullptr) return;
  Popups::IPopup* popup =
      popups->AddPopup(upgrade ? PopupType::DestroyConsumablePopupWithUpgrade : PopupType::DestroyConsumablePopup, true, true, false);
  if (popup == nullptr) return;
  // The player is held from the moment the popup opens, so confirming acts on him even if the card
  // has moved on to someone else. The slot number is copied into the callback too, since the
  // parameter is a reference that may not outlive the event.
  const SlotPlayer player = currentPlayer;
  engine::Handle<EPSPage> self(this);
  popup->SetTitle(DestroyTitleKey).HideButtons(false, false).SetCallbacks([self, item, player, slotId] {
    if (self) self->DestroyConsumable(item, player, slotId);
  });
  engine::GameObject& root = popup->PopupObject();
  if (auto* row = root.GetComponentInChildren<ConsumablesItemRenderer>(true)) {
    row->SetModel(item, false);
    // The row in the popup only shows what will be destroyed, so its sell button is hidden.
    row->HideSellButton();
  }
  if (upgrade) {
    if (auto* button = root.GetComponentInChildren<Consumables::OpenUpgradeConsumablesPopup>(true)) {
      button->SetData(item, player->IsSeason());
    }
  }
}

// Destroying follows the same rule as setting: the lists lose the item only
// when the server accepted, and the player is reloaded either way.
void EPSPage::DestroyConsumable(const ConsumableItem& item, const SlotPlayer& player, int slotId) {
  if (!item || !player) return;
  const engine::Guid itemId = item->Id();
  const engine::Guid playerId = player->Id();
  const bool season = player->IsSeason();
  engine::Handle<EPSPage> self(this);
  // Only a card needs the slot number in its request; equipment and a contract are found by the
  // player alone.
  if (RecordOf<CardDto>(item)) {
    KVServerRequests::ConsumablesBreakCard(playerId, slotId, season, [self, itemId, season](KVServerRequests::Result<> result) {
      if (!self) return;
      if (!result.IsSuccess()) RefusedAlert();
      if (result.IsSuccess()) {
        auto* squad = Squad();
        // The shared pointer must stay in this scope while list points into the season team,
        // because it keeps that object alive until the removal is done.
        auto seasonTeam = season ? SeasonTeam() : nullptr;
        Consumables::List<CardDto>* list = season ? (seasonTeam ? &seasonTeam->Cards : nullptr)
                                                  : (squad != nullptr ? &squad->AllAvailableCards : nullptr);
        // Works on the owner's own list through a pointer, where setting an item could use the
        // copy from ClubLists: a removal has to change the list itself, while setting only writes
        // to a shared record.
        if (list != nullptr) {
          if (auto card = FindById(*list, itemId)) {
            // Owner and slot are cleared before the removal because views elsewhere may still hold
            // this shared record; they then see an item that no longer belongs to a player.
            card->PlayerId.reset();
            card->Slot.reset();
            RemoveById(*list, itemId);
          }
        }
      }
      self->UpdateCurrentPlayerData();
    });
  } else if (RecordOf<EquipmentDto>(item)) {
    KVServerRequests::ConsumablesBreakEquipment(playerId, season, [self, itemId, season](KVServerRequests::Result<> result) {
      if (!self) return;
      if (!result.IsSuccess()) RefusedAlert();
      if (result.IsSuccess()) {
        auto* squad = Squad();
        auto seasonTeam = season ? SeasonTeam() : nullptr;
        Consumables::List<EquipmentDto>* list = season ? (seasonTeam ? &seasonTeam->Equipment : nullptr)
                                                       : (squad != nullptr ? &squad->AllAvailableEquipments : nullptr);
        if (list != nullptr) {
          if (auto equipment = FindById(*list, itemId)) {
            equipment->PlayerId.reset();
            RemoveById(*list, itemId);
          }
        }
      }
      self->UpdateCurrentPlayerData();
    });
  } else if (RecordOf<ContractDto>(item)) {
    KVServerRequests::ConsumablesBreakContract(playerId, [self, itemId](KVServerRequests::Result<> result) {
      if (!self) return;
      if (!result.IsSuccess()) RefusedAlert();
      if (result.IsSuccess()) {
        if (auto* squad = Squad()) {
          if (auto contract = FindById(squad->AllAvailableContracts, itemId)) {
            contract->PlayerId.reset();
            RemoveById(squad->AllAvailableContracts, itemId);
          }
        }
      }
      self->UpdateCurrentPlayerData();
      if (EchelonsFieldHost::CurrentPage() == NavigationPageTypes::Season3X3) Bus().Call(Page3X3UpdateEvent);
    });
  }
}

// ---- Upgrades and remelting ----

void EPSPage::UpgradeConsumable(const ConsumableItem& item, const std::vector<engine::Guid>& src, bool isSeason,
                                int targetLevel) {
  // Cards and equipment are passed on with the ids in src and the target level, and a contract
  // does nothing. The reload goes through a handle because the controller may finish after the
  // page is gone.
  Controllers::EPSController* squad = Squad();
  if (squad == nullptr) return;
  engine::Handle<EPSPage> self(this);
  auto reload = [self] {
    if (self) self->UpdateCurrentPlayerData();
  };
  if (auto card = RecordOf<CardDto>(item)) {
    squad->UpgradeCard(card, src, isSeason, targetLevel, reload);
  } else if (auto equipment = RecordOf<EquipmentDto>(item)) {
    squad->UpgradeEquipment(equipment, src, isSeason, targetLevel, reload);
  }
}

void EPSPage::RemeltToPlatinum(const std::vector<engine::Guid>& src) {
  Controllers::EPSController* squad = Squad();
  if (squad == nullptr) return;
  engine::Handle<EPSPage> self(this);
  // The controller hands back the resulting pack, which is shown in the reveal; if the page has
  // gone in the meantime, nothing is shown.
  squad->RemeltToPlatinum(src, [self](const std::shared_ptr<Network::Data::ResultModels::Dtos::PackDto>& pack) {
    if (self) self->ShowReveal(2, self->_packBlue.Get(), pack);
  });
}

// ---- The collection's consumables tab ----

void EPSPage::ShowCollectionConsumables(bool keepScroll) { FillConsumables(keepScroll); }

void EPSPage::FillConsumables(bool keepScroll) {
  const ItemLists club = ClubLists();
  // The mode is not stored anywhere: it is read from whether the single list's object is active. A
  // page without that object counts as single mode.
  const bool single = !_goConsumablesSingle || _goConsumablesSingle->activeSelf();
  if (!single) {
    _consGroups = ConsumableRules::BuildGroups(club);
    if (_consManyContent) {
      // The group rows are rebuilt from nothing on each fill, so the old ones go first; otherwise
      // each refresh would add another set below them.
      for (engine::GameObject* child : _consManyContent->Children()) engine::Destroy(child);
      for (const auto& group : _consGroups) {
        auto row = engine::Resources::Instantiate<Renderers::ConsumableManyRenderer>(
            Renderers::TeamRenderersStyle::ConsumableManyTemplate, _consManyContent.Get());
        if (row) row->SetData(group);
      }
    }
    SetShown(_consEmptyListMany, _consGroups.empty());
    // The sum and the sell button depend on the groups just rebuilt, so they are brought up to
    // date before leaving.
    FillConsumablesBottonMany();
    return;
  }
  const bool cards = IsOn(_consToggleCards);
  // Contracts have no role to filter by, so the whole row of role toggles is hidden for them.
  // Physical form and talent are shown for cards only.
  SetShown(_consFilterToggles, !IsOn(_consToggleContracts));
  const auto& locale = Locale();
  if (_consToggleFieldLoc) _consToggleFieldLoc->text(locale.GetText(cards ? "consumables.field" : "consumables.field2"));
  if (_consToggleGkLoc) _consToggleGkLoc->text(locale.GetText(cards ? "consumables.gk" : "consumables.gk2"));
  SetShown(_consTogglePhysForm, cards);
  SetShown(_consToggleTalent, cards);

  Consumables::SingleToggles toggles;
  toggles.contracts = IsOn(_consToggleContracts);
  toggles.cards = cards;
  toggles.equipment = IsOn(_consToggleEquipment);
  toggles.field = IsOn(_consToggleField);
  toggles.goalkeeper = IsOn(_consToggleGk);
  toggles.physicalForm = IsOn(_consTogglePhysForm);
  toggles.talent = IsOn(_consToggleTalent);
  _consumableItems = ConsumableRules::SingleRows(toggles, club);
  if (_consSingleList) {
    // Read before the refresh, which may move the list, and put back only if the caller asked. A
    // sale from a row keeps the place, while changing a toggle does not ask for it.
    const float position = _consSingleList->ScrollPosition();
    _consSingleList->RowCount(static_cast<int>(_consumableItems.size()));
    _consSingleList->Refresh();
    if (keepScroll) _consSingleList->ScrollPosition(position);
  }
  SetShown(_consEmptyList, _consumableItems.empty());
}

void EPSPage::ConsumableItemCallback(engine::GameObject& row, int rowindex) {
  auto* renderer = row.GetComponent<ConsumablesItemRenderer>();
  if (renderer == nullptr || rowindex < 0 || rowindex >= static_cast<int>(_consumableItems.size())) return;
  const ConsumableItem& item = _consumableItems[static_cast<std::size_t>(rowindex)];
  renderer->SetModel(item, rowindex % 2 == 0);
  // Here the rows are for looking and selling; there is no slot to put an item into, so a tap on
  // the row itself is turned off.
  renderer->DisableClick();
  // Items of Excellence rarity cannot be sold from this list. The others show a price looked up by
  // rarity, and an item without a rarity is priced as Gray.
  if (item->Rarity() == Rarity::Excellence) {
    renderer->HideSellButton();
  } else {
    renderer->ShowSaleButton(BrelloqDraskel::Data::InfoModels::ConfigurationLoadingExtensions::PriceByRarity(
        SalePrices(), item->Rarity().value_or(Rarity::Gray)));
  }
}

void EPSPage::OnConsumableTypeChanged(bool isOn) {
  if (!isOn) return;
  // The physical form toggle is hidden outside cards, so leaving it on would filter by a choice
  // the user cannot see. The field toggle is turned on instead, and its own change event refills
  // the list through OnConsumableRoleChanged, which is why this returns without filling.
  if (!IsOn(_consToggleCards) && IsOn(_consTogglePhysForm) && _consToggleField) {
    _consToggleField->isOn(true);
    return;
  }
  FillConsumables(false);
}

// Switching between two toggles raises a change for each of them; reacting only to the one turned
// on fills the list once.
void EPSPage::OnConsumableRoleChanged(bool isOn) {
  if (isOn) FillConsumables(false);
}

void EPSPage::OnConsumableGoToManyMode() {
  // The objects must be switched before the fill, because FillConsumables tells the mode from the
  // single list's active state. In the other order it would fill the list that is being left.
  SetShown(_goConsumablesMany, true);
  SetShown(_goConsumablesSingle, false);
  FillConsumables(false);
  if (_animPlayerManyMode) _animPlayerManyMode->Play();
}

void EPSPage::OnConsumableGoToSingleMode() {
  SetShown(_goConsumablesSingle, true);
  SetShown(_goConsumablesMany, false);
  FillConsumables(false);
  if (_animPlayerSingleMode) _animPlayerSingleMode->Play();
}

void EPSPage::SaleCardHandler(const ConsumableItem& model) {
  Controllers::EPSController* squad = Squad();
  if (squad == nullptr || !model) return;
  engine::Handle<EPSPage> self(this);
  // The sound plays even if the page has closed since the sale was sent; only the refill needs the
  // page.
  squad->SellSingleConsumable(model, [self] {
    if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX(SaleSound);
    if (self) self->FillConsumables(true);
  });
}

void EPSPage::FillConsumablesBottonMany() {
  // Runs after each rebuild of the groups and each change of selection, so the button can be
  // pressed only while the total is above zero.
  const long long total = ConsumableRules::GroupsTotal(_consGroups, SalePrices());
  if (_consSell) _consSell->interactable(total > 0);
  if (_consSum) _consSum->text(std::to_string(total));
}

void EPSPage::SellManyConfirmed() {
  Controllers::EPSController* squad = Squad();
  if (squad == nullptr) return;
  engine::Handle<EPSPage> self(this);
  // The request is built from the current groups before the call, and the refill on completion
  // builds them anew, which also resets the sum and the button.
  squad->SellManyConsumables(ConsumableRules::BuildSellRequest(_consGroups), [self] {
    if (self) self->FillConsumables(false);
  });
}

}  // namespace Tamvire::Game::Views::Pages

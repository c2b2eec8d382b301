/*
 * Fills the headquarter popup, where one central row and four satellite rows are bound again to
 * whichever echelon tab is on. OnShow sets the tab locks and ends in SelectEchelon, which takes
 * players from the squad controller and slot records from the city controller. A row's choose
 * button only posts an event, while its card goes through the popup's ShowPlayerCards, which
 * stores the player and source row that OnUnset later needs. An upgrade's answer updates its row
 * and posts UpdateEvent, on which a shown popup shows itself again. OnAwake has to run first,
 * since it gives the rows their popup pointer.
 */
#include "city/views/CityPopupHeadquarter.h"

#include <algorithm>

#include "city/olymp/OlympPageText.h"
#include "city/views/CityStyle.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/text/TextCase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "game/city/CityController.h"
#include "game/team/EPSController.h"
#include "game/team/PlayerTeamModel.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "team/renderers/PlayerRenderer.h"
#include "team/views/EPSPage.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/sound/SoundManager.h"

namespace Tamvire::Game::Views {

namespace {

using Bus = ZRTools::EventsSystem::EventsManager;
using Pages::OlympText::Format;
using Pages::OlympText::Write;
using PlayerPtr = std::shared_ptr<Models::EPS::PlayerTeamModel>;

// Looked up on each call and not kept. It is null without a game root, so both users below test it
// before reading a list.
Controllers::EPSController* Squad() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root ? root->GetController<Controllers::EPSController>() : nullptr;
}

Controllers::CityController* City() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root ? root->GetController<Controllers::CityController>() : nullptr;
}

// The first squad player standing where `holds` says.
template <class Holds>
PlayerPtr FirstInSquad(Holds holds) {
  // List order decides if two players claim the same place. Null entries are skipped, and a null
  // result is what SetPlayer draws as an empty row.
  Controllers::EPSController* squad = Squad();
  if (squad == nullptr || !squad->PlayersList) return nullptr;
  for (const auto& player : *squad->PlayersList) {
    if (player && holds(*player)) return player;
  }
  return nullptr;
}

// Matches contracts by player id. When the contract list is absent the answer is false, so the
// player is drawn dark and not as available.
bool HasContract(const Models::EPS::PlayerTeamModel& player) {
  Controllers::EPSController* squad = Squad();
  if (squad == nullptr || !squad->AllAvailableContracts) return false;
  return std::any_of(squad->AllAvailableContracts->begin(), squad->AllAvailableContracts->end(),
                     [&](const auto& contract) { return contract && contract->PlayerId == player.Id(); });
}

}  // namespace

// ---------------------------------------------------------------- slot row

void CitySlotRenderer::Awake() {
  if (_selectBtn) _selectBtn->onClick().AddListener([this] { OnSelectToSlot(); });
  if (_clearSlotBtn) _clearSlotBtn->onClick().AddListener([this] { OnClearSlot(); });
  if (_upgradeSlotBtn) _upgradeSlotBtn->onClick().AddListener([this] { OnUpgradeSlot(); });
}

// Null is the way to empty a row: the placeholder appears, the card is hidden, and nothing below
// that reads the model runs.
void CitySlotRenderer::SetPlayer(std::shared_ptr<PlayerTeamModel> model) {
  _modelInSlot = std::move(model);
  if (_emptySlot) _emptySlot->SetActive(!_modelInSlot);
  if (_playerRenderer) _playerRenderer->gameObject().SetActive(_modelInSlot != nullptr);
  if (!_modelInSlot) return;
  const bool came = HasContract(*_modelInSlot);
  // Written to the model itself, which is shared with the squad list, so other holders of this
  // player see the new flag too.
  _modelInSlot->IsCame(came);
  if (_playerRenderer) {
    _playerRenderer->SetData(*_modelInSlot, false);
    _playerRenderer->SetCameStatus(came);
    if (!came) _playerRenderer->SetDark(true, true);
  }
}

// The price carries two facts: the amount, and whether a next level exists at all. Without one the
// upgrade button gives way to the mark for the highest level.
void CitySlotRenderer::SetData(const CitySlotDto& curSlot, std::optional<int> price) {
  _id = curSlot.Id;
  Write(_bonus, Format("{0}%", curSlot.Bonus));
  Write(_level, ZRTools::Localization::LocaleManager::Instance().GetText("game.common.shortlevel",
                                                                        {engine::FormatArg(curSlot.Level)}));
  if (_upgradeSlotBtn) _upgradeSlotBtn->gameObject().SetActive(price.has_value());
  if (price) Write(_price, std::to_string(*price));
  if (_goBtn) _goBtn->SetActive(price.has_value());
  if (_goMax) _goMax->SetActive(!price.has_value());
}

// The central flag must travel with the id because the two number ranges overlap: id 2 is either
// echelon 2 or satellite slot 2. The olymp rows send a role in the last argument; these rows have
// none and send 0.
void CitySlotRenderer::OnSelectToSlot() { Bus::Instance().Call(CityStyle::SelectPlayerEvent, _isCentralSlot, _id, 0); }

// Takes nobody out. It opens the player's cards with this row as the source, and the removal
// itself happens in the popup's OnUnset.
void CitySlotRenderer::OnClearSlot() {
  if (_modelInSlot && _popup) _popup->ShowPlayerCards(_modelInSlot, this);
}

void CitySlotRenderer::OnUpgradeSlot() {
  // A central row's _id is an echelon number, so sending it on would upgrade the satellite slot
  // with the same number.
  if (_isCentralSlot) return;
  Controllers::CityController* city = City();
  if (city == nullptr) return;
  engine::Handle<CitySlotRenderer> self(this);
  city->UpgradeSlot(_id, [self](const CitySlotDto& slot) {
    // The row may be gone when the answer comes, hence the test. The event is posted either way,
    // so the popup can still refresh.
    if (self) self->SetData(slot, self->_popup ? self->_popup->NextPrice(slot.Level) : std::nullopt);
    Bus::Instance().Call(CityPopupHeadquarter::UpdateEvent);
  });
}

// ---------------------------------------------------------------- locked tab

void ToggleInactivePopupCity::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  auto* toggle = gameObject().GetComponent<engine::Toggle>();
  // Only a locked tab gets the explanation; an interactable one is left to its own change
  // listener.
  if (toggle == nullptr || toggle->interactable()) return;
  auto* popups = Popups::PopupsManager::Instance();
  Popups::IPopup* alert = popups ? popups->AddPopup(PopupType::AlertPopup, true, true, true) : nullptr;
  if (alert == nullptr) return;
  alert->HideButtons(true, false)
      .SetTitle(ZRTools::Localization::LocaleManager::Instance().GetText(
                    NextLigamentKey, {engine::FormatArg(GameData::GSConstData().CityEchelonOpen())}),
                false)
      .SetButtonLabels({}, CityStyle::CloseKey, true);
}

// ---------------------------------------------------------------- popup

void CityPopupHeadquarter::OnAwake() {
  if (!_scrollRect) _scrollRect = gameObject().GetComponentInChildren<engine::ScrollRect>(true);
  for (std::size_t i = 0; i < _toggles.size(); ++i) {
    if (!_toggles[i]) continue;
    // Array positions start at 0 and echelons at 1, so the tab at index 2 selects echelon 3.
    const int echelon = static_cast<int>(i) + 1;
    _toggles[i]->onValueChanged().AddListener([this, echelon](bool on) {
      if (on) SelectEchelon(echelon);
    });
  }
  // The row itself cannot tell that it is central. The flag set here decides what OnSelectToSlot
  // sends and makes OnUpgradeSlot do nothing.
  if (_centralSlot) {
    _centralSlot->_isCentralSlot = true;
    _centralSlot->_popup = this;
  }
  for (const auto& slot : _slots) {
    if (slot) slot->_popup = this;
  }
  if (_unsetBtn) _unsetBtn->onClick().AddListener([this] { OnUnset(); });
  // Done after the listeners are attached, so that a change made here is already heard.
  if (_toggles[0]) _toggles[0]->isOn(true);
  Bus::Instance().Add(UpdateEvent, this, &CityPopupHeadquarter::OnUpdateView);
}

void CityPopupHeadquarter::OnDestroy() { Bus::Instance().Remove(UpdateEvent, this, &CityPopupHeadquarter::OnUpdateView); }

// The subscription lasts from awake to destroy, hidden time included, so an update that arrives
// while the popup is closed must not open it.
void CityPopupHeadquarter::OnUpdateView() {
  if (Shown()) Show(BuildingType::Headquarter);
}

// Forgets a take-out that was begun but not confirmed. Otherwise the button would still refer to
// that player at the next opening.
void CityPopupHeadquarter::OnDisable() {
  if (_unsetBtn) _unsetBtn->gameObject().SetActive(false);
  _showingModel.reset();
  _srcSlot = {};
}

int CityPopupHeadquarter::SelectedEchelon() const {
  for (std::size_t i = 0; i < _toggles.size(); ++i) {
    if (_toggles[i] && _toggles[i]->isOn()) return static_cast<int>(i) + 1;
  }
  return 1;
}

void CityPopupHeadquarter::OnShow(BuildingType /*type*/) {
  if (buildingInfo == nullptr || controller == nullptr) return;
  if (_scrollRect) _scrollRect->verticalNormalizedPosition(1);
  Write(_maxSlotsLevel, ZRTools::Localization::LocaleManager::Instance().GetText(
                            "city.headquarter.maxSlotsLevel", {engine::FormatArg(buildingInfo->MaxSlotLevel.value_or(0))}));
  if (_topBlock) _topBlock->SetActive(building != nullptr && building->Level < top);
  const auto& open = controller->CityEchelonsOpen;
  // A short list is only logged. The loop below treats each tab without a flag as locked: with two
  // flags, tabs 3 and 4 stay closed.
  if (!open || open->size() < _toggles.size()) {
    engine::Log::Warning("CityPopupHeadquarter: {} echelon flags for 4 tabs", open ? open->size() : 0);
  }
  for (std::size_t i = 0; i < _toggles.size(); ++i) {
    const bool unlocked = open && i < open->size() && (*open)[i];
    if (_toggles[i]) _toggles[i]->interactable(unlocked);
    if (_toggleTexts[i]) _toggleTexts[i]->SetActive(unlocked);
    if (_toggleLocks[i]) _toggleLocks[i]->SetActive(!unlocked);
  }
  // Selects the tab that is already on, so a refresh after an upgrade keeps the player on the same
  // echelon.
  SelectEchelon(SelectedEchelon());
}

// Looks for the entry one level up: a slot at level 3 costs what the level 4 entry says. With no
// such entry, or no price list, the row shows as being at its highest level.
std::optional<int> CityPopupHeadquarter::NextPrice(int level) const {
  if (controller == nullptr || !controller->SlotsMeta) return std::nullopt;
  for (const auto& entry : *controller->SlotsMeta) {
    if (entry.Level == level + 1) return entry.Price;
  }
  return std::nullopt;
}

void CityPopupHeadquarter::SelectEchelon(std::optional<int> echelonId) {
  if (!echelonId || controller == nullptr) return;
  const int e = *echelonId;
  if (_centralSlot) {
    _centralSlot->SetPlayer(FirstInSquad([e](const auto& p) { return p.CityEchelon() == e; }));
    _centralSlot->SetCentralSlotId(e);
  }
  for (int k = 0; k < static_cast<int>(_slots.size()); ++k) {
    CitySlotRenderer* row = _slots[static_cast<std::size_t>(k)].Get();
    if (row == nullptr) continue;
    // Satellite ids run through all echelons in blocks of four: echelon 1 has 1 to 4, and echelon
    // 3 starts at 4 * 3 - 3 = 9 and ends at 12.
    const int id = 4 * e - 3 + k;
    row->SetPlayer(FirstInSquad([id](const auto& p) { return p.CitySlot() == id; }));
    const auto& slots = controller->Slots;
    // Slots are read by position, so the list has to be in id order from 1: slot 9 is element 8.
    if (slots && id - 1 < static_cast<int>(slots->size())) {
      const auto& slot = (*slots)[static_cast<std::size_t>(id - 1)];
      row->SetData(slot, NextPrice(slot.Level));
    } else {
      engine::Log::Warning("CityPopupHeadquarter: no slot {} in the city's slots", id);
      Network::Data::DataModels::CitySlotDto empty;
      // The placeholder still needs the real id, because the choose button sends it.
      empty.Id = id;
      row->SetData(empty, std::nullopt);
    }
  }
}

void CityPopupHeadquarter::ShowPlayerCards(std::shared_ptr<Models::EPS::PlayerTeamModel> player, CitySlotRenderer* slot) {
  if (!player || controller == nullptr) return;
  _showingModel = player;
  _srcSlot = slot;
  // A player with an echelon stands in a central place and has its own take-out price; anyone else
  // is charged as a satellite.
  Write(_unsetPrice, std::to_string(player->CityEchelon() ? controller->PriceUnsetCentral : controller->PriceUnsetSatellite));
  if (_unsetBtn) _unsetBtn->gameObject().SetActive(true);
  if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX("click");
  // The type is spelled out so that the event carries the interface pointer and not one to
  // PlayerTeamModel.
  Bus::Instance().Call<std::shared_ptr<Network::Data::Interfaces::ISlotPlayer>>(ShowPlayerCardsEvent, player);
}

void CityPopupHeadquarter::OnUnset() {
  if (!_showingModel || controller == nullptr) return;
  engine::Handle<CityPopupHeadquarter> self(this);
  // The row, the stored player and the button are cleared only when the controller calls back, so
  // until then the popup still shows the player in place.
  const auto done = [self] {
    if (!self) return;
    if (self->_srcSlot) self->_srcSlot->SetPlayer(nullptr);
    self->_showingModel.reset();
    self->_srcSlot = {};
    if (self->_unsetBtn) self->_unsetBtn->gameObject().SetActive(false);
    if (auto* squadPage = Pages::EPSPage::Instance()) squadPage->ClosePlayerCardsFromCity();
  };
  // An empty player argument means that the place is vacated. The echelon is tested first, as in
  // the price above, so the price shown and the request sent agree.
  if (const auto echelon = _showingModel->CityEchelon()) {
    controller->SetToEchelon(*echelon, std::nullopt, done);
  } else if (const auto slot = _showingModel->CitySlot()) {
    controller->SetToSlot(*slot, std::nullopt, done);
  }
}

}  // namespace Tamvire::Game::Views

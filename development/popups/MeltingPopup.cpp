/*
 * Keeps two lists for the melting screen: the candidates on display, which Fill rebuilds from the
 * squad, and the chosen cards, which change only in OnSelect. A press on a cell goes to its
 * renderer, and the choice comes back over the event bus as SelectEvent. Recount then publishes
 * the totals for the cells and enables the yes button only on an exact hit, after which Melt
 * passes the ids to the team page. OpenMeltingPopup hides the page swiper, and the popup brings it
 * back when it is hidden or disposed.
 */
#include "development/popups/MeltingPopup.h"

#include <algorithm>
#include <cstdint>

#include "data/records/ConfigurationLoadingExtensions.h"
#include "development/popups/DevelopmentPools.h"
#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "game/team/EPSController.h"
#include "shell/controllers/IGameRoot.h"
#include "shell/navigation/SwipePages.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "team/renderers/PlayerInCollectionRenderer.h"
#include "team/views/EPSPage.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Popups {

namespace {

using Bus = ZRTools::EventsSystem::EventsManager;
using Rarity = JQW::Domain::Models::Enums::Rarity;
namespace Pools = Views::DevelopmentPools;

// Limits what Fill lists; PointsOf does not consult it and goes by the factor table alone.
bool Meltable(Rarity rarity) { return rarity == Rarity::Yellow || rarity == Rarity::Violet || rarity == Rarity::Platinum; }

void ShowSwipes(bool visible) {
  if (Navigation::SwipePages* pages = Navigation::SwipePages::Instance()) pages->SetVisible(visible);
}

}  // namespace

// Reads the configuration on each call, and a missing table is treated as an empty one.
int MeltingPopup::PointsOf(const Network::Data::Interfaces::ISlotPlayer& card) {
  const std::vector<int> factors = GameData::GSConstData().MeltingFactors().value_or(std::vector<int>{});
  return BrelloqDraskel::Data::InfoModels::ConfigurationLoadingExtensions::FactorByRarity(
      std::vector<std::int32_t>(factors.begin(), factors.end()), card.Rarity());
}

// A squad set through Squad() wins over the root's. The result is null when there is neither, so
// callers must check it.
Controllers::EPSController* MeltingPopup::SquadController() const {
  if (_squad != nullptr) return _squad;
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<Controllers::EPSController>() : nullptr;
}

void MeltingPopup::Awake() {
  // The listeners hold a handle instead of a bare pointer, so a call that arrives after the popup
  // is gone does nothing.
  engine::Handle<MeltingPopup> self(this);
  for (const auto& toggle : {_consTogglePlayers, _consToggleStaff}) {
    if (!toggle) continue;
    toggle->onValueChanged().AddListener([self](bool isOn) {
      // Switching tabs changes both toggles; reacting only to the one turned on gives one Fill per
      // switch.
      if (self && isOn) self->Fill();
    });
  }
  if (_list) _list->DataSource(this);
  if (_basePopupControls.yesButton) {
    _basePopupControls.yesButton->onClick().AddListener([self] {
      if (self) self->Melt();
    });
  }
  // The bus is given the bare pointer, so this registration must be undone in Dispose. The flag
  // keeps the two calls paired.
  if (!_listening) {
    Bus::Instance().Add(SelectEvent, this, &MeltingPopup::OnSelect);
    _listening = true;
  }
  // These fields are static and outlive a popup, so values left by an earlier one are cleared
  // before cells can read them.
  PointsTotal = 0;
  CanSelectMore = false;
  const std::vector<int> factors = GameData::GSConstData().MeltingFactors().value_or(std::vector<int>{});
  // Rarities index the table from 1 to 5, so it needs six entries. With five, the last index is 4
  // and a Platinum card counts 0.
  if (factors.size() < 6) {
    engine::Log::Warning("MeltingPopup: \"MeltFactors\" has {} entries; a rarity without one is worth 0",
                         factors.size());
  }
}

void MeltingPopup::Start() { Fill(); }

void MeltingPopup::Dispose() {
  if (_listening) {
    Bus::Instance().Remove(SelectEvent, this, &MeltingPopup::OnSelect);
    _listening = false;
  }
  // Covers a popup that is disposed without having been hidden; after OnHidePopup the flag is set
  // and the swiper is left alone.
  if (!_swipesRestored) {
    _swipesRestored = true;
    ShowSwipes(true);
  }
  BasePopup::Dispose();
}

void MeltingPopup::OnHidePopup() {
  _swipesRestored = true;
  ShowSwipes(true);
}

// Adds up the whole selection afresh, so the total cannot drift. With a target of 10, a total of 8
// allows another card but no melting, 10 allows melting but no further card, and 12 allows
// neither.
void MeltingPopup::Recount() {
  const int target = GameData::GSConstData().MeltingTargetPoints();
  PointsTotal = 0;
  for (const SlotPlayer& card : _selected) PointsTotal += PointsOf(*card);
  CanSelectMore = PointsTotal < target;
  if (_basePopupControls.yesButton) _basePopupControls.yesButton->interactable(PointsTotal == target);
  if (_selectedPoints) {
    _selectedPoints->text(ZRTools::Localization::LocaleManager::Instance().GetText(LocStrPoints, {PointsTotal, target}));
  }
}

// Rebuilds the candidates for the active tab but leaves the selection as it is. Without a squad
// the list stays empty and the empty message appears.
void MeltingPopup::Fill() {
  if (_list) _list->gameObject().SetActive(false);
  if (_price) _price->text(std::to_string(GameData::GSConstData().MeltingPriceInGold()));
  Recount();
  _listSelectToChange.clear();
  if (Controllers::EPSController* squad = SquadController()) {
    // Without a staff toggle the popup lists players.
    const bool staff = _consToggleStaff && _consToggleStaff->isOn();
    for (SlotPlayer& card : Pools::CollectionAndFreeStaff(*squad, true)) {
      if (card->IsStuff() != staff || !Meltable(card->Rarity())) continue;
      _listSelectToChange.push_back(std::move(card));
    }
  }
  Pools::SortByRatingRarityRole(_listSelectToChange);
  if (_emptyList) _emptyList->SetActive(_listSelectToChange.empty());
  if (_list) {
    _list->Refresh();
    engine::Handle<MeltingPopup> self(this);
    // The list was hidden at the top and comes back two frames after the refresh, so the rebuild
    // is not seen. The popup or list may be gone by then, hence both tests.
    engine::Timers::NextFrame(
        2, [self] { if (self && self->_list) self->_list->gameObject().SetActive(true); },
        engine::FramePoint::EndOfFrame, gameObject().Id());
  }
}

void MeltingPopup::SetCell(engine::GameObject& cell, int row) {
  if (row < 0 || row >= GetItemCount()) return;
  auto* renderer = cell.GetComponent<Views::Renderers::PlayerInCollectionRenderer>();
  if (renderer == nullptr) return;
  const SlotPlayer& card = _listSelectToChange[row];
  renderer->SetData(card);
  // Compares ids and not pointers, because the selection outlives refills and may hold a different
  // object for the same card.
  renderer->SetMark(std::any_of(_selected.begin(), _selected.end(),
                                [&card](const SlotPlayer& chosen) { return chosen->Id() == card->Id(); }));
  Controllers::EPSController* squad = SquadController();
  // Staff always get the status; a player needs a contract in the squad, and without a squad gets
  // none.
  renderer->SetCameStatus(card->IsStuff() || (squad != nullptr && Pools::HasContract(*squad, card->Id())));
  if (renderer->_collectionClicker) {
    engine::Handle<Views::Renderers::PlayerInCollectionRenderer> handle(renderer);
    // Cells are reused for other rows, so old listeners must go first or one press would be
    // handled several times.
    renderer->_collectionClicker->onClick().RemoveAllListeners();
    renderer->_collectionClicker->onClick().AddListener([handle] {
      if (handle) handle->OnSelectForMelting();
    });
  }
}

// Removes the card before adding it, so a repeated select event cannot count it twice, and
// deselecting is the removal alone.
void MeltingPopup::OnSelect(const SlotPlayer& card, bool selected) {
  if (!card) return;
  std::erase_if(_selected, [&card](const SlotPlayer& chosen) { return chosen->Id() == card->Id(); });
  if (selected) _selected.push_back(card);
  Recount();
}

// Does not check the total itself; it relies on Recount keeping the yes button disabled away from
// the target. The selection stays untouched, also when there is no page to send to.
void MeltingPopup::Melt() {
  std::vector<engine::Guid> ids;
  for (const SlotPlayer& card : _selected) ids.push_back(card->Id());
  Views::Pages::EPSPage* page = Views::Pages::EPSPage::Instance();
  if (page == nullptr) {
    engine::Log::Warning("MeltingPopup: no team page to melt through; nothing sent");
    return;
  }
  page->RemeltToPlatinum(ids);
}

void OpenMeltingPopup::Awake() {
  // A button assigned beforehand is kept; otherwise the one on the same object is used.
  if (!_button) _button = engine::Handle<engine::Button>(gameObject().GetComponent<engine::Button>());
  engine::Handle<OpenMeltingPopup> self(this);
  if (_button) {
    _button->onClick().AddListener([self] {
      if (self) self->OnClick();
    });
  }
}

void OpenMeltingPopup::OnClick() {
  ShowSwipes(false);
  if (PopupsManager* popups = PopupsManager::Instance()) popups->AddPopup(PopupType::MeltingPopup, true, true, false);
}

}  // namespace Tamvire::Game::Popups

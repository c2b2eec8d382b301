// The collection list of the team page: its three tabs, the filter bar's
// choices, the rows, and selling a member from the list.

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "net/rest/facade/KVServerRequests.h"
#include "game/team/EPSController.h"
#include "team/renderers/PlayerInCollectionRenderer.h"
#include "team/views/EPSPage.h"
#include "team/views/collection/CollectionRules.h"
#include "team/views/collection/ExtentionMethods.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Assets::Scripts::Network::KVServerRequests;
using Renderers::PlayerInCollectionRenderer;

// Removes every entry of the list with the Id.
template <class List>
void RemoveId(List& list, const engine::Guid& id) {
  if (!list) return;
  std::erase_if(*list, [&](const auto& entry) { return entry && entry->Id == id; });
}

template <class List>
void RemovePlayer(List& list, const engine::Guid& id) {
  if (!list) return;
  std::erase_if(*list, [&](const auto& entry) { return entry && entry->Id() == id; });
}

CollectionRules::Filter FilterOf(const Panels::FilterBar* bar) {
  CollectionRules::Filter filter;
  if (bar == nullptr) return filter;
  filter.rarity = Panels::ExtentionMethods::ToRarity(*bar);
  filter.role = Panels::ExtentionMethods::ToRole(*bar);
  filter.ratingMin = bar->SelectedRatingMin;
  filter.ratingMax = bar->SelectedRatingMax;
  filter.stars = bar->SelectedStars();
  return filter;
}

}  // namespace

void EPSPage::StartCollection() {
  if (_collectionTabPlayers) _collectionTabPlayers->SetIsOnWithoutNotify(true);
  for (const auto* tab : {&_collectionTabPlayers, &_collectionTabStaff, &_collectionTabConsumables}) {
    if (*tab) (*tab)->onValueChanged().AddListener([this](bool on) { OnCollectionSelected(on); });
  }
  if (_filter) _filter->OnApply.Add([this] { FillCollection(); });
  if (_collectionList) _collectionList->DataSource(this);
  if (_noPlayersNote) _noPlayersNote->SetActive(false);
  // A row's tap opens the field menu for its member, whose select action
  // opens the member's card.
  engine::Handle<EPSPage> self(this);
  PlayerInCollectionRenderer::SetFieldMenu([self](const SlotPlayer& model, std::function<void()> select) {
    if (self) self->ShowFieldMenu(model, {}, {}, std::move(select), false);
  });
}

void EPSPage::ShowCollection(const bool&) {
  ++collectionFills_;
  Controllers::EPSController* squad = SquadController();
  if (squad == nullptr || !squad->PlayersList) return;
  FillCollection(false);
}

// A tab group raises a change for the tab turned off and for the one turned
// on; the one turned on refills.
void EPSPage::OnCollectionSelected(bool on) {
  if (on) FillCollection(false);
}

void EPSPage::FillCollection(bool keepScroll) {
  Controllers::EPSController* squad = SquadController();
  if (squad == nullptr || !squad->PlayersList) return;
  const bool staffTab = _collectionTabStaff && _collectionTabStaff->isOn();
  const bool playersTab = _collectionTabPlayers && _collectionTabPlayers->isOn();
  if (!staffTab && !playersTab) {
    if (_collectionListArea) _collectionListArea->SetActive(false);
    if (_consumablesTab) _consumablesTab->SetActive(true);
    ShowCollectionConsumables(keepScroll);
    return;
  }
  if (_consumablesTab) _consumablesTab->SetActive(false);
  if (_collectionListArea) _collectionListArea->SetActive(true);
  if (_filter) _filter->HideRoles(staffTab);
  const float scroll = _collectionList ? _collectionList->ScrollPosition() : 0;
  _collectionListPlayers = CollectionRules::CollectionEntries(*squad, staffTab, FilterOf(_filter.Get()));
  if (_noPlayersNote) _noPlayersNote->SetActive(_collectionListPlayers.empty());
  if (!_collectionList) return;
  _collectionList->Refresh();
  _collectionList->ScrollPosition(keepScroll ? scroll : 0);
}

void EPSPage::SetCell(engine::GameObject& cell, int index) {
  auto* row = cell.GetComponent<PlayerInCollectionRenderer>();
  if (row == nullptr) return;
  if (index < 0 || index >= GetItemCount() || !_collectionListPlayers[static_cast<std::size_t>(index)]) {
    cell.SetActive(false);
    return;
  }
  const SlotPlayer& member = _collectionListPlayers[static_cast<std::size_t>(index)];
  row->SetData(member);
  row->SetInTeam(false);
  const CollectionRules::CameMark mark = CollectionRules::CollectionRowMark(SquadController(), *member);
  row->SetCameStatus(mark.came, mark.season);
}

// The sale request by the member's role, the bare Id as its body. A confirmed
// sale removes him from his list and redraws the list where it was; a refused
// or failed one changes nothing.
void EPSPage::SellPlayer(const SlotPlayer& player) {
  if (!player) return;
  const engine::Guid id = player->Id();
  const Role role = player->Role();
  engine::Handle<EPSPage> self(this);
  auto sold = [self, id, role](KVServerRequests::Result<bool> result) {
    if (!result.IsSuccess() || !result.Data) {
      engine::Log::Warning("EPSPage: the sale of {} was not confirmed", id.ToString());
      return;
    }
    Controllers::EPSController* squad = SquadController();
    if (squad != nullptr) {
      if (role == Role::MainTrainer || role == Role::GoalkeeperTrainer) {
        RemoveId(squad->TrainersList, id);
      } else if (role == Role::SecondTrainer || role == Role::Doctor) {
        RemoveId(squad->PresidentsList, id);
      } else {
        RemovePlayer(squad->CollectionList, id);
      }
    }
    if (self) self->FillCollection(true);
  };
  if (role == Role::MainTrainer || role == Role::GoalkeeperTrainer) {
    KVServerRequests::SellTrainer(id, std::move(sold));
  } else if (role == Role::SecondTrainer || role == Role::Doctor) {
    KVServerRequests::SellPresident(id, std::move(sold));
  } else {
    KVServerRequests::SellPlayers(id, std::move(sold));
  }
}

}  // namespace Tamvire::Game::Views::Pages

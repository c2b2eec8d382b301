/*
 * Draws from the shared _record and writes server answers back into it, so that a later redraw
 * shows the new state. Party and captain-party exclusions share one path, told apart by a flag,
 * while accepted invites only swap two marks on the card. ShowTeam fetches the full line-up when
 * the record lacks it, and then fills the line-up view. The Fill methods dereference _record
 * without a test, so a record must be set before they are called.
 */
#include "matches/attack/AttackTeamPopup.h"

#include <algorithm>
#include <optional>

#include "data/records/ConsumableItemView.h"
#include "data/records/PlayerDto.h"
#include "data/records/SlotPlayerView.h"
#include "engine/core/GameObject.h"
#include "net/rest/facade/KVServerRequests.h"
#include "game/party/CaptainPartyController.h"
#include "game/party/PartyController.h"
#include "shell/popups/PopupsManager.h"
#include "game/team/TeamController.h"
#include "game/team/PlayerTeamModel.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/timer/GameTimer.h"

// The captain block, the party buttons and the line-up view of the
// other-team card.
namespace Tamvire::Game::Popups {

namespace {

using Requests = Assets::Scripts::Network::KVServerRequests;
using PlayerDto = JQW::Application::Managers::DTOs::PlayerDto;
using CardDto = JQW::Application::Managers::DTOs::CardDto;
using Rarity = JQW::Domain::Models::Enums::Rarity;
using Role = JQW::Domain::Models::Enums::Role;
using PartyModes = AttackTeamPopup::PartyModes;

template <class T>
void Show(const engine::Handle<T>& component, bool visible) {
  // Chosen at compile time: a GameObject is switched directly, while a component is switched
  // through the object it sits on.
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    GameTimer::SetActiveIfNeed(component.Get(), visible);
  } else if (component) {
    GameTimer::SetActiveIfNeed(&component->gameObject(), visible);
  }
}

template <class T>
Views::Renderers::ConsumablesSlotRenderer::Item ItemOf(const std::shared_ptr<T>& record) {
  // A missing record gives a null item, which FillCaptain hands to SetData for a slot that has
  // nothing in it.
  if (!record) return nullptr;
  return std::make_shared<Network::Data::ConsumableItemView<T>>(record);
}

// The first record of the list that belongs to the player and passes `test`.
template <class T, class Test>
std::shared_ptr<T> FirstOf(const std::shared_ptr<std::vector<std::shared_ptr<T>>>& list, const engine::Guid& player,
                           Test test) {
  if (!list) return nullptr;
  for (const auto& entry : *list) {
    // Null entries and entries without a player are skipped. If several match, the list's order
    // decides.
    if (entry && entry->PlayerId && *entry->PlayerId == player && test(*entry)) return entry;
  }
  return nullptr;
}

// The first staff member standing in a slot whose role has `role`.
template <class T>
std::shared_ptr<T> StaffIn(const std::shared_ptr<std::vector<std::shared_ptr<T>>>& list, Role role) {
  if (!list) return nullptr;
  for (const auto& entry : *list) {
    // Role is tested as a bit mask, so one person holding two roles is found by the search for
    // either of them.
    if (entry && entry->Slot && static_cast<std::int32_t>(entry->Role & role) != 0) return entry;
  }
  return nullptr;
}

// Shows the invite, sent, already-in and exclude marks of a party area by its mode.
void ShowPartyArea(PartyModes mode, const engine::Handle<engine::Button>& invite,
                   const engine::Handle<engine::GameObject>& sent, const engine::Handle<engine::GameObject>& already,
                   const engine::Handle<engine::Button>& exclude) {
  Show(invite, mode == PartyModes::CanInvite);
  // The sent mark does not come from the mode. The invite callbacks turn it on, and a redraw
  // clears it.
  Show(sent, false);
  Show(already, mode == PartyModes::AlreadyInParty);
  Show(exclude, mode == PartyModes::CanExclude);
}

}  // namespace

void AttackTeamPopup::FillCaptain() {
  const Record& club = *_record;
  // The captain is the first player of the list, and a FaceOval of -1 there counts as having no
  // captain. The empty test must stay ahead of front().
  const bool hasCaptain = club.Players && !club.Players->empty() && club.Players->front().FaceOval != -1;
  Show(_captainView, hasCaptain);
  Show(_noCaptainView, !hasCaptain);
  if (!hasCaptain) return;
  const auto& light = club.Players->front();
  const Models::EPS::PlayerTeamModel captain(std::make_shared<PlayerDto>(light));

  // A captain without a level gets an empty text, not a zero.
  if (_captainLevel) _captainLevel->text(light.CaptainLevel ? std::to_string(*light.CaptainLevel) : std::string());
  if (_captainPower) _captainPower->text(ExtensionMethods::FormatPower(light.FootballPower));
  if (_captainCard) _captainCard->SetData(captain, false);
  ShowPartyArea(club.CapPartyMode, _capInvite, _capInviteSent, _capAlready, _capExclude);

  const auto any = [](const auto&) { return true; };
  if (_captainEquipment) _captainEquipment->SetData(ItemOf(FirstOf(club.Equipments, light.Id, any)));
  // The number of open slots, where -1 means that none is locked. With 3, indices 0 to 2 are
  // filled and those from 3 on show when they open.
  const int open = Controllers::TeamController::GetCaptainColorAndSlots(captain).second;
  for (std::size_t i = 0; i < _captainSlots.size(); ++i) {
    Views::Renderers::ConsumablesSlotRenderer* slot = _captainSlots[i].Get();
    if (slot == nullptr) continue;
    const int index = static_cast<int>(i);
    if (open == -1 || index < open) {
      // The position in _captainSlots decides whether a slot is open, but its SlotId decides which
      // card goes in. Excellence cards are left out here because the talent slot below shows them.
      const int slotId = slot->SlotId;
      slot->SetData(ItemOf(FirstOf(club.Cards, light.Id, [slotId](const CardDto& card) {
        return card.Rarity != Rarity::Excellence && card.Slot == slotId;
      })));
    } else {
      slot->SetLock(Controllers::TeamController::GetCaptainSlotsOpensAt(index));
    }
  }
  // Takes the captain's first Excellence card whatever its Slot, and is not subject to the
  // open-slot count.
  if (_captainTalent) {
    _captainTalent->SetData(
        ItemOf(FirstOf(club.Cards, light.Id, [](const CardDto& card) { return card.Rarity == Rarity::Excellence; })));
  }
}

void AttackTeamPopup::FillParty() {
  ShowPartyArea(_record->PartyMode, _partyInvite, _partySent, _partyAlready, _partyExclude);
}

void AttackTeamPopup::PartyOnInviteClicked() {
  if (!_record || _parties == nullptr || !PressAllowed()) return;
  engine::Handle<AttackTeamPopup> self(this);
  _parties->Invite(_record->Id, [self] {
    if (!self) return;
    // Only the views change. PartyMode keeps its value, so a later FillParty draws the area from
    // that mode again.
    Show(self->_partyInvite, false);
    Show(self->_partySent, true);
  });
}

void AttackTeamPopup::PartyCapOnInviteClicked() {
  if (!_record || _captainParties == nullptr || !PressAllowed()) return;
  engine::Handle<AttackTeamPopup> self(this);
  _captainParties->Invite(_record->Id, [self] {
    if (!self) return;
    Show(self->_capInvite, false);
    Show(self->_capInviteSent, true);
  });
}

void AttackTeamPopup::PartyOnExcludeClicked() { AskPartyExclusion(false); }

void AttackTeamPopup::PartyCapOnExcludeClicked() { AskPartyExclusion(true); }

void AttackTeamPopup::AskPartyExclusion(bool captainParty) {
  PopupsManager* popups = PopupsManager::Instance();
  IPopup* confirm = popups != nullptr ? popups->AddPopup(PopupType::AlertPopup, true, true, true) : nullptr;
  if (confirm == nullptr) return;
  engine::Handle<AttackTeamPopup> self(this);
  confirm->SetTitle(ConfirmExcludePartyKey)
      .SetButtonLabels("game.common.yesbutton", "game.common.nobutton", true)
      .HideButtons(false, false)
      .SetCallbacks([self, captainParty] {
        if (self) self->ConfirmPartyExclusion(captainParty);
      });
}

void AttackTeamPopup::ConfirmPartyExclusion(bool captainParty) {
  if (!_record) return;
  engine::Handle<AttackTeamPopup> self(this);
  // One callback serves both kinds of party. It is moved into just one of the two requests below,
  // so it is never used after the move.
  auto excluded = [self, captainParty] {
    AttackTeamPopup* card = self.Get();
    if (card == nullptr || !card->_record) return;
    auto& events = ZRTools::EventsSystem::EventsManager::Instance();
    if (captainParty) {
      // The mode is changed before the redraw, which then offers the invite again, and before the
      // event, so that listeners reading the record find the new mode.
      card->_record->CapPartyMode = PartyModes::CanInvite;
      card->FillCaptain();
      events.Call(CapPartyUiEvent);
    } else {
      card->_record->PartyMode = PartyModes::CanInvite;
      card->FillParty();
      events.Call(PartyUiEvent);
    }
    if (PopupsManager* popups = PopupsManager::Instance()) {
      popups->RemovePopup(PopupType::PartyInfoPopup);
      // A captain party's information opens under its own type.
      if (captainParty) popups->RemovePopup(PopupType::CaptainPartyInfoPopup);
    }
  };
  if (captainParty) {
    if (_captainParties != nullptr) _captainParties->ExcludeMember(_record->Id, std::move(excluded));
  } else if (_parties != nullptr) {
    _parties->ExcludeMember(_record->Id, std::move(excluded));
  }
}

void AttackTeamPopup::ShowTeam() {
  if (!_record) return;
  // More than one player means the full line-up is already in the record. With one player or none
  // it is requested first, and once a fuller list has been stored the next press draws it without
  // a request.
  if (_record->Players && _record->Players->size() > 1) {
    ShowBaseView(false);
    FillTeamView();
    return;
  }
  if (!PressAllowed()) return;
  engine::Handle<AttackTeamPopup> self(this);
  Requests::GetEnemyInfoFull(_record->Id, [self](auto result) {
    AttackTeamPopup* card = self.Get();
    // On a failed answer the record and the base view stay as they were.
    if (card == nullptr || !card->_record || !result.IsSuccess() || !result.Data) return;
    Record& club = *card->_record;
    // These lists are replaced together because cards, contracts and equipment are drawn alongside
    // the players, and a mix of old and new lists might not match.
    club.Players = result.Data->Players;
    club.President = result.Data->President;
    club.Trainer = result.Data->Trainer;
    club.Cards = result.Data->Cards;
    club.Contracts = result.Data->Contracts;
    club.Equipments = result.Data->Equipments;
    card->ShowBaseView(false);
    card->FillTeamView();
  });
}

void AttackTeamPopup::FillTeamView() {
  Views::Renderers::EcheloneRenderer* lines = _lines.Get();
  if (lines == nullptr) return;
  const Record& club = *_record;
  // A separate list, so that sorting it leaves club.Players in its order. FillCaptain relies on
  // the captain being first there.
  std::vector<std::shared_ptr<PlayerDto>> players;
  if (club.Players) {
    for (const auto& light : *club.Players) players.push_back(std::make_shared<PlayerDto>(light));
  }
  // Players without a slot go after those with one.
  std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) {
    // A missing slot counts as the largest number: slots none, 4, 1 become 1, 4, none. The stable
    // sort keeps players with equal slots in the record's order.
    return a->Slot.value_or(INT32_MAX) < b->Slot.value_or(INT32_MAX);
  });
  using SlotPlayer = Views::Renderers::EchelonePlayerRenderer::SlotPlayer;
  const auto draw = [&](const engine::Handle<Views::Renderers::EchelonePlayerRenderer>& renderer, SlotPlayer model) {
    // A null model, such as a staff role nobody fills, leaves its renderer untouched.
    if (renderer && model) renderer->SetData(std::move(model), club.Contracts, club.Equipments, club.Cards);
  };
  // Generic because President and Trainer may hold different record types. Each is wrapped in a
  // view that the renderers accept as a SlotPlayer.
  const auto staff = [](auto record) -> SlotPlayer {
    if (!record) return nullptr;
    using Dto = typename decltype(record)::element_type;
    return std::make_shared<Network::Data::SlotPlayerView<Dto>>(std::move(record));
  };
  // The second trainer and the doctor are searched for in the President list, the main and
  // goalkeeper trainers in the Trainer list.
  draw(lines->_secondTrainerRenderer, staff(StaffIn(club.President, Role::SecondTrainer)));
  draw(lines->_doctorRenderer, staff(StaffIn(club.President, Role::Doctor)));
  draw(lines->_mainTrainerRenderer, staff(StaffIn(club.Trainer, Role::MainTrainer)));
  draw(lines->_gkTrainerRenderer, staff(StaffIn(club.Trainer, Role::GoalkeeperTrainer)));
  // k is the place after sorting, not the slot number, so slots 1, 2 and 4 fill renderers 0, 1 and
  // 2. The shorter of the two lists ends the loop: with 18 players and 11 renderers, the last 7
  // players are not drawn.
  for (std::size_t k = 0; k < players.size() && k < lines->_playerRenderers.size(); ++k) {
    draw(lines->_playerRenderers[k], std::make_shared<Models::EPS::PlayerTeamModel>(players[k]));
  }
}

}  // namespace Tamvire::Game::Popups

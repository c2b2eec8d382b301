/*
 * Holds the club's players, staff, equipment, cards and tactic as shared lists. ParseTeamInfo
 * replaces the lists with new ones from a full club record; UpdateAllTeam later asks the server
 * for the squad and writes the answer into the existing objects, so pointers to them stay valid.
 * Initialize has to run first, because it finds the team controller and the season holder that
 * ParseTeamInfo notifies. Sign-in data separately rebuilds the older card models. The operations
 * near the end send no request and call back before they return.
 */
#include "game/team/EPSController.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/log/Log.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/controllers/IGameRoot.h"
#include "game/team/ISeasonTeamHolder.h"
#include "game/team/TeamController.h"

// The controller's state, the club parse, the refresh, the sign-in hook and
// the operations that send nothing.

namespace Tamvire::Game::Controllers {

using Assets::Scripts::Network::KVServerRequests;
using JQW::Application::Managers::DTOs::SlotDto;
using Network::Data::ResultModels::Dtos::Light::LightPlayerDto;
using Network::Data::ResultModels::Dtos::Light::LightPresidentDto;
using Network::Data::ResultModels::Dtos::Light::LightTrainerDto;

namespace {

// Lists start out empty rather than null, so code that walks them needs no extra check.
template <class T>
EPSController::Shared<T> NewList() {
  return std::make_shared<std::vector<std::shared_ptr<T>>>();
}

// A new list over the record's entries; an absent list reads as empty.
template <class T>
EPSController::Shared<T> ListOf(const EPSController::Shared<T>& source, const char* name) {
  if (!source) {
    engine::Log::Warning("EPSController.ParseTeamInfo: the club record holds no {}; the list is empty", name);
    return NewList<T>();
  }
  // The copy is shallow: adding or removing entries here leaves the record's list alone, but the
  // entries themselves are shared with it.
  return std::make_shared<std::vector<std::shared_ptr<T>>>(*source);
}

// Unlike ListOf, this builds a new object from each light entry, so the members belong to the
// controller and can be refreshed in place without touching the record.
template <class Dto, class Light>
EPSController::Shared<Dto> StaffOf(const Network::Data::SharedList<Light>& source, const char* name) {
  auto list = NewList<Dto>();
  if (!source) {
    engine::Log::Warning("EPSController.ParseTeamInfo: the club record holds no {}; the list is empty", name);
    return list;
  }
  list->reserve(source->size());
  for (const Light& light : *source) list->push_back(std::make_shared<Dto>(light));
  return list;
}

// Updates members in place, matched by id. Members the reply lacks keep their values, entries with
// an unknown id are ignored, and an absent reply list changes nothing. `list` itself must not be
// null; UpdateAllTeam checks that before calling.
template <class Dto, class Light>
void RefreshStaff(const EPSController::Shared<Dto>& list, const Network::Data::SharedList<Light>& lights) {
  if (!lights) return;
  for (const Light& light : *lights) {
    for (const auto& member : *list) {
      if (member && member->Id == light.Id) {
        member->Parse(light);
        break;
      }
    }
  }
}

}  // namespace

EPSController::EPSController() : Tactic(DefaultTactic()), AllAvailableEquipments(NewList<EquipmentDto>()) {}

EPSController::~EPSController() = default;

EPSController::TacticDto EPSController::DefaultTactic() {
  using JQW::Domain::Models::Enums::Role;
  // Ids 5 to 26, each exactly once. The slots are stored in this unsorted order, so a position in
  // the list says nothing about the id.
  static constexpr int kOrder[] = {13, 14, 15, 16, 17, 18, 19, 20, 21, 10, 23, 24, 25, 5, 11, 12, 22, 6, 7, 8, 9, 26};
  // Each line of five: right defender, left defender, right, central and left attacker.
  static constexpr Role kFive[] = {Role::RightDefender, Role::LeftDefender, Role::RightAttacker,
                                   Role::CentralAttacker, Role::LeftAttacker};
  TacticDto tactic;
  tactic.Id = "4-4-2";
  tactic.Price = 0;
  tactic.Slots = std::make_shared<std::vector<SlotDto>>();
  for (int id : kOrder) {
    SlotDto slot;
    slot.Id = id;
    if (id < 7) {
      slot.Role = Role::GoalKeeper;
      slot.Line = 1;
    } else {
      const int place = (id - 7) % 5;
      slot.Role = kFive[place];
      slot.Line = place < 2 ? 2 : 3;
    }
    tactic.Slots->push_back(slot);
  }
  return tactic;
}

void EPSController::Initialize(IGameRoot* root) {
  root_ = root;
  if (root_ == nullptr) return;
  team_ = root_->GetController<TeamController>();
  // Cleared before the search, so a repeated Initialize cannot keep a holder from the former root.
  season_ = nullptr;
  for (IGameController* controller : root_->Controllers()) {
    // The holder is recognised by its interface, not its class. The first match wins, and only
    // controllers the root lists at this moment can be found.
    if (auto* holder = dynamic_cast<ISeasonTeamHolder*>(controller)) {
      season_ = holder;
      break;
    }
  }
}

// Clears just the load flags; the lists and the tactic survive a reset.
void EPSController::Reset() {
  isLoadTour_ = false;
  isLoadCards_ = false;
}

TeamController* EPSController::Team() const { return team_; }
ISeasonTeamHolder* EPSController::Season() const { return season_; }

std::shared_ptr<Network::Data::ResultModels::Dtos::SeasonTeamDto> EPSController::SeasonTeam() const {
  return season_ != nullptr ? season_->ModelSimple() : nullptr;
}

void EPSController::UpdateFromGSResponce(const SignInResultModel& scriptData) {
  // Sign-in data lacking either the cards or the tactic variants leaves the current Cards as they
  // are.
  if (!scriptData.PlayerCards || !scriptData.TacticVariants) return;
  auto cards = NewList<CardDataClientModel>();
  for (const auto& card : *scriptData.PlayerCards) {
    if (!card) continue;
    std::vector<CardDataClientModel::Effect> effects;
    if (scriptData.PlayerCardEffects) {
      for (const auto& effect : *scriptData.PlayerCardEffects) {
        // An effect's Id names the card it belongs to, so several effects may carry the same one.
        // A card with no match gets an empty effect list, since the model's constructor overwrites
        // the record's effects.
        if (effect && effect->Id == card->Id) effects.push_back(*effect);
      }
    }
    cards->push_back(std::make_shared<CardDataClientModel>(card, effects));
  }
  Cards = std::move(cards);
}

bool EPSController::CanCheckMessage(const std::string& msgType, const data::json::ValueRecord&) {
  return msgType == "EQUIPMENT_UPGRADE_COMPLETE" || msgType == "EMPLOYEE_UPGRADE_COMPLETE" ||
         msgType == "TEAM_PLAYER_END_UPGRADE";
}

void EPSController::CheckMessage(const data::json::ValueRecord&, const std::string& msgCode) {
  if (msgCode == "TEAM_PLAYER_END_UPGRADE") engine::Log::Error("EPSController.CheckMessage: {}", msgCode);
}

// Rebuilds every list from the record. A missing part becomes an empty list, never null, which is
// what UpdateAllTeam later relies on.
void EPSController::ParseTeamInfo(const TeamDto& data) {
  auto players = NewList<PlayerTeamModel>();
  auto collection = NewList<PlayerTeamModel>();
  if (data.Players) {
    for (const LightPlayerDto& light : *data.Players) {
      auto model = std::make_shared<PlayerTeamModel>(std::make_shared<PlayerDto>(light));
      (light.Slot || light.CaptainExp ? players : collection)->push_back(std::move(model));
    }
  } else {
    engine::Log::Warning("EPSController.ParseTeamInfo: the club record holds no players; the lists are empty");
  }
  // Players without a slot count as -1 and come before slot 0: slots 4, none, 1 end up as none, 1,
  // 4. The stable sort keeps the record's order among equals.
  std::stable_sort(players->begin(), players->end(), [](const auto& a, const auto& b) {
    return a->Slot().value_or(-1) < b->Slot().value_or(-1);
  });
  PlayersList = std::move(players);
  CollectionList = std::move(collection);
  PresidentsList = StaffOf<PresidentDto, LightPresidentDto>(data.Presidents, "presidents");
  TrainersList = StaffOf<TrainerDto, LightTrainerDto>(data.Trainers, "trainers");
  AllAvailableEquipments = ListOf(data.Equipment, "equipment");
  AllAvailableCards = ListOf(data.Cards, "cards");
  AllAvailableContracts = ListOf(data.Contracts, "contracts");
  // Called last, so that the holder finds all the new lists in place.
  if (season_ != nullptr) season_->SquadLoaded();
}

void EPSController::UpdateAllTeam(Callback callback) {
  KVServerRequests::GetSquad(
      [this, watch = LifetimeWatch(), callback = std::move(callback)](
          KVServerRequests::Result<KVServerRequests::Ptr<TeamDto>> result) {
        // The reply can arrive after the controller is gone, so the watch is tested before any
        // member is touched. In that case the callback is dropped as well.
        if (watch.expired()) return;
        // Without an earlier ParseTeamInfo there is nothing to refresh, and only the callback
        // runs.
        if (result.IsSuccess() && result.Data && PresidentsList && TrainersList && PlayersList) {
          const TeamDto& reply = *result.Data;
          if (reply.Players) {
            std::unordered_map<engine::Guid, const LightPlayerDto*> byId;
            // The map points into the reply, which the result keeps alive for the whole lambda. If
            // an id occurs twice, emplace keeps the first entry.
            for (const LightPlayerDto& light : *reply.Players) byId.emplace(light.Id, &light);
            for (const auto& model : *PlayersList) {
              const auto found = byId.find(model->Id());
              // Players are updated but never added or removed, and CollectionList is not
              // refreshed here.
              if (found != byId.end()) model->Parse(*found->second);
            }
          }
          RefreshStaff(PresidentsList, reply.Presidents);
          RefreshStaff(TrainersList, reply.Trainers);
        }
        // Runs after a failed request too, so it signals the end of the attempt, not success.
        if (callback) callback();
      });
}

// Asks the server for nothing: it sets the flag that Reset clears and reports back at once.
void EPSController::GetPlayerCards(Callback callback, bool) {
  isLoadCards_ = true;
  if (callback) callback();
}

void EPSController::ResetLastPlayerandInstructionOnPack() {
  LastInstructionFromPack = nullptr;
  LastPlayerInPack = nullptr;
}

// A linear search that skips null entries; an absent list and an unknown id both give null.
std::shared_ptr<EPSController::PlayerTeamModel> EPSController::FindPlayer(const Shared<PlayerTeamModel>& list,
                                                                          const engine::Guid& id) {
  if (!list) return nullptr;
  const auto found =
      std::find_if(list->begin(), list->end(), [&id](const auto& model) { return model && model->Id() == id; });
  return found != list->end() ? *found : nullptr;
}

// Calling back after the error lets a caller waiting for the answer carry on; it does not mean
// that players were loaded.
void EPSController::LoadTeamPlayers(Callback callback, bool) {
  engine::Log::Error("EPSController.LoadTeamPlayers: not served");
  if (callback) callback();
}

void EPSController::OpenTactic(int, Callback callback) {
  engine::Log::Error("EPSController.OpenTactic: todo: fix this");
  if (callback) callback();
}

void EPSController::UpdatePlayerSkills(Callback callback) {
  engine::Log::Error("EPSController.UpdatePlayerSkills: not served");
  if (callback) callback();
}

void EPSController::ResetSkillPoints(Callback callback) {
  engine::Log::Error("EPSController.ResetSkillPoints: not served");
  if (callback) callback();
}

// Operations with a result report false, so the caller does not take the purchase as made.
void EPSController::BuyPlayersPackBundle(ResultCallback callback) {
  engine::Log::Error("EPSController.BuyPlayersPackBundle: not served");
  if (callback) callback(false);
}

void EPSController::StarNewRent(ResultCallback callback) {
  engine::Log::Error("EPSController.StarNewRent: not served");
  if (callback) callback(false);
}

void EPSController::RenewRent(ResultCallback callback) {
  engine::Log::Error("EPSController.RenewRent: not served");
  if (callback) callback(false);
}

void EPSController::DeleteRent(ResultCallback callback) {
  engine::Log::Error("EPSController.DeleteRent: not served");
  if (callback) callback(false);
}

// Unlike the operations above, this one and those after it log nothing.
void EPSController::AddPoint(Callback callback) {
  if (callback) callback();
}

void EPSController::UpdateUsedSkillsByPlayers(Callback callback) {
  if (callback) callback();
}

void EPSController::SaleCard(ResultCallback callback) {
  if (callback) callback(false);
}

void EPSController::VideoPackFreeCheck(ResultCallback callback) {
  if (callback) callback(false);
}

}  // namespace Tamvire::Game::Controllers

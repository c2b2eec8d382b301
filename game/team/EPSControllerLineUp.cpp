/*
 * Sends line-up, preset, tactic and staff changes to the server and touches the held data only
 * when a successful reply arrives, so a refused change leaves it as it was. The reply handlers
 * look players and staff up by id and parse the returned records into those same objects, then run
 * the caller's callback. Season changes write into the record from SeasonTeam() instead of
 * PlayersList and do not raise the reload flag. Operations differ in what a refusal does: some
 * show an alert, some still run the callback and some stay silent, so a caller must know which
 * applies.
 */
#include <algorithm>
#include <set>
#include <utility>

#include "data/enums/NetworkEnums.h"
#include "data/records/matches/SeasonTeamDto.h"
#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "net/rest/facade/KVServerRequests.h"
#include "game/progression/TutorialProgress.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/navigation/NavigationPageTypes.h"
#include "shell/popups/PopupsManager.h"
#include "shell/session/GameData.h"
#include "game/team/EPSController.h"
#include "game/team/TeamController.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

// The conventions the server operations share (error readings, the standard
// alert, the reload flag) and the line-up, preset, tactic and staff changes.

namespace Tamvire::Game::Controllers {

using Assets::Scripts::Network::KVServerRequests;
using BrelloqDraskel::Data::DataModels::ReplacementResultModel;
using JQW::Application::Managers::DTOs::ReplacementPlayerQueryModel;
using Network::Data::ResultModels::Dtos::TutorialStepType;
using ZRTools::EventsSystem::EventsManager;

namespace {

using ReplacementResult = KVServerRequests::Result<KVServerRequests::Ptr<ReplacementResultModel>>;

constexpr std::string_view kCloseButton = "game.common.closebutton";
// The first string is the code compared with the server's reply, the second the text key shown to
// the player for it.
constexpr std::string_view kSamePlayers = "team_can_not_contains_the_same_players";
constexpr std::string_view kSamePlayersAlert = "jqw.popups.team.samePlayerInTeam";
constexpr std::string_view kNetworkError = "jqw.popups.rooms.networkError";

// Removes the model from the list; false when the list does not hold it.
bool Remove(const EPSController::Shared<EPSController::PlayerTeamModel>& list,
            const std::shared_ptr<EPSController::PlayerTeamModel>& model) {
  if (!list || !model) return false;
  // Shared pointers compare by address, so only this very object is found; another model with the
  // same id does not count.
  const auto found = std::find(list->begin(), list->end(), model);
  if (found == list->end()) return false;
  list->erase(found);
  return true;
}

// Either side may be null, which lets callers pass a failed lookup or an absent reply record
// straight in. Parsing into the existing model keeps every list that shares the pointer up to
// date.
void Refresh(const std::shared_ptr<EPSController::PlayerTeamModel>& model,
             const std::shared_ptr<EPSController::PlayerDto>& record) {
  if (model && record) model->Parse(record);
}

using SeasonTeamDto = Network::Data::ResultModels::Dtos::SeasonTeamDto;

}  // namespace

// An absent reply record means there is nothing to copy and returns without a word, while a null
// team, a null player list or an unknown id all end in the warning. The record is overwritten in
// place, so its position in the season team does not change.
void EPSController::CopyIntoSeason(const std::shared_ptr<SeasonTeamDto>& team, const engine::Guid& id,
                                   const std::shared_ptr<PlayerDto>& reply, const char* operation) {
  if (!reply) return;
  if (team && team->Players) {
    for (const auto& record : *team->Players) {
      if (record && record->Id == id) {
        record->Parse(*reply);
        return;
      }
    }
  }
  WarnMissing(operation, "season player", id);
}

// Only logs. Callers carry on after it, so one missing player or staff member does not stop the
// other half of a change from being applied.
void EPSController::WarnMissing(const char* operation, const char* who, const engine::Guid& id) {
  engine::Log::Warning("EPSController.{}: the {} {} is not in its list; it is skipped", operation, who,
                       id.ToString());
}

std::optional<std::string> EPSController::GeneralError(const BaseResult& result) {
  const std::vector<std::string> codes = result.GetErrorMessages("");
  // Only the first code is handed back; an empty list gives nullopt, so callers can tell "no
  // error" from a code.
  if (codes.empty()) return std::nullopt;
  return codes.front();
}

bool EPSController::Holds(const std::vector<std::string>& codes, std::string_view code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// With localizable true the title is a text key; pass false when the text is already translated,
// as ActivatePreset does for its formatted message.
void EPSController::ShowAlert(std::string_view title, bool onTop, bool localizable) {
  auto* manager = Popups::PopupsManager::Instance();
  if (manager == nullptr) {
    engine::Log::Warning("EPSController: alert \"{}\" not shown: no popup manager", title);
    return;
  }
  if (auto* popup = manager->AddPopup(PopupType::AlertPopup, true, true, onTop)) {
    popup->HideButtons(true, false).SetTitle(title, localizable).SetButtonLabels({}, kCloseButton);
  }
}

void EPSController::OpenCityHeadquarter() {
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(NavigationPageTypes::City);
  // The popup event is held back for the delay after the page change, and unscaled time is asked
  // for so that the wait does not follow the game's time scale. The lambda captures nothing, so it
  // does not depend on the controller still existing.
  engine::Timers::After(
      kHeadquarterDelaySeconds,
      [] { EventsManager::Instance().Call(CityShowPopupEvent, Network::Data::Enums::BuildingType::Headquarter); },
      engine::TimeKind::Unscaled);
}

// Works through the errors key by key and shows at most one alert for each key. The same-player
// code comes first and is reported in either mode; the city and 3x3 codes count only with
// withPageLinks. For example, one key holding the same-player code and another holding
// "used_in_city" give two alerts with links and one without. Other codes show nothing.
void EPSController::ShowReplacementAlerts(const BaseResult& result, bool withPageLinks) {
  auto* manager = Popups::PopupsManager::Instance();
  for (const auto& [key, codes] : result.ErrorMessages()) {
    if (Holds(codes, kSamePlayers)) {
      ShowAlert(kSamePlayersAlert, false);
      continue;
    }
    // The popup manager is tested only here because ShowAlert above fetches it itself and logs
    // when there is none.
    if (!withPageLinks || manager == nullptr) continue;
    if (Holds(codes, "used_in_city")) {
      if (auto* popup = manager->AddPopup(PopupType::AlertPopup, true, true, false)) {
        popup->SetTitle("jqw.popups.team.playerInCity")
            .SetButtonLabels("city.headquarter", kCloseButton)
            .SwapButtons()
            .SetCallbacks([] { OpenCityHeadquarter(); });
      }
    } else if (Holds(codes, "used_in_s3x3")) {
      if (auto* popup = manager->AddPopup(PopupType::AlertPopup, true, true, false)) {
        popup->SetTitle("jqw.popups.team.playerIn3x3")
            .SetButtonLabels("3x3.tab.3x3", kCloseButton)
            .SwapButtons()
            .SetCallbacks([] {
              if (auto* navigator = Navigation::PageNavigatorManager::Instance()) {
                navigator->GotoPage(NavigationPageTypes::Season3X3);
              }
            });
      }
    }
  }
}

// It can be const because it changes the team controller and not this object. Without a team
// controller the local changes still stand; only the reload request is lost.
void EPSController::FlagTeamInfoForReload() const {
  if (team_ != nullptr) {
    team_->NeedUpdateTeamInfo(true);
  } else {
    engine::Log::Warning("EPSController: no team controller to flag the club record for reload");
  }
}

// Exchanges a collection player (newId) with a team player (oldId). A refusal shows alerts with
// page links and does not run the callback.
void EPSController::ChangePlayerInEchelon(engine::Guid newId, engine::Guid oldId, Callback callback) {
  KVServerRequests::PlayersReplace(
      newId, oldId, false, WhileAlive([this, newId, oldId, callback = std::move(callback)](ReplacementResult result) {
        if (!result.IsSuccess() || !result.Data) {
          ShowReplacementAlerts(result, true);
          return;
        }
        // Both models are found before either list changes, so the lookups see the lists as they
        // stood when the reply came.
        const auto entering = FindPlayer(CollectionList, newId);
        const auto leaving = FindPlayer(PlayersList, oldId);
        // Each half moves on its own, and a moved model goes to the end of its new list. With team
        // [A, B], collection [C, D], newId C and oldId A, this step gives [A, B, C] and [D], and
        // the next gives [B, C] and [D, A].
        if (entering && PlayersList) {
          Remove(CollectionList, entering);
          PlayersList->push_back(entering);
        } else {
          WarnMissing("ChangePlayerInEchelon", "collection player", newId);
        }
        if (leaving && CollectionList) {
          Remove(PlayersList, leaving);
          CollectionList->push_back(leaving);
        } else {
          WarnMissing("ChangePlayerInEchelon", "team player", oldId);
        }
        // The local pointers still refer to the moved objects, so the server's records reach them
        // in their new lists. This is done before the callback so that it sees finished data.
        Refresh(leaving, result.Data->OldPlayer);
        Refresh(entering, result.Data->NewPlayer);
        FlagTeamInfoForReload();
        if (callback) callback();
        TutorialProgress::AddProgress(TutorialStepType::Replacement);
      }));
}

// Both players are expected in PlayersList, so no list changes; only their records are refreshed,
// each from the reply record that matches its id.
void EPSController::SwapPlayers(engine::Guid newId, engine::Guid oldId, Callback callback, Callback refused) {
  KVServerRequests::PlayersReplace(
      newId, oldId, false,
      WhileAlive([this, newId, oldId, callback = std::move(callback), refused = std::move(refused)](ReplacementResult result) {
        if (!result.IsSuccess() || !result.Data) {
          // A refusal shows no alert. Without a refused handler the ordinary callback runs
          // instead, so such a caller cannot tell from the callback alone whether the swap took
          // place.
          if (refused) {
            refused();
          } else if (callback) {
            callback();
          }
          return;
        }
        const auto first = FindPlayer(PlayersList, newId);
        const auto second = FindPlayer(PlayersList, oldId);
        if (!first) WarnMissing("SwapPlayers", "team player", newId);
        if (!second) WarnMissing("SwapPlayers", "team player", oldId);
        Refresh(first, result.Data->NewPlayer);
        Refresh(second, result.Data->OldPlayer);
        FlagTeamInfoForReload();
        if (callback) callback();
        TutorialProgress::AddProgress(TutorialStepType::Castling);
      }));
}

// The true argument is what separates the season requests from the club ones. A refusal shows at
// most the same-player alert, as page links are off, and skips the callback.
void EPSController::ChangePlayerInSeasonEchelon(engine::Guid newId, engine::Guid oldId, Callback callback) {
  KVServerRequests::PlayersReplace(
      newId, oldId, true, WhileAlive([this, newId, oldId, callback = std::move(callback)](ReplacementResult result) {
        if (!result.IsSuccess() || !result.Data) {
          ShowReplacementAlerts(result, false);
          return;
        }
        // The season team is fetched when the reply arrives, not when the request is sent, so the
        // records go into the one held at that moment.
        const auto team = SeasonTeam();
        CopyIntoSeason(team, oldId, result.Data->OldPlayer, "ChangePlayerInSeasonEchelon");
        CopyIntoSeason(team, newId, result.Data->NewPlayer, "ChangePlayerInSeasonEchelon");
        if (callback) callback();
      }));
}

void EPSController::SwapSeasonPlayers(engine::Guid newId, engine::Guid oldId, Callback callback) {
  KVServerRequests::PlayersReplace(
      newId, oldId, true, WhileAlive([this, newId, oldId, callback = std::move(callback)](ReplacementResult result) {
        if (result.IsSuccess() && result.Data) {
          const auto team = SeasonTeam();
          CopyIntoSeason(team, newId, result.Data->NewPlayer, "SwapSeasonPlayers");
          CopyIntoSeason(team, oldId, result.Data->OldPlayer, "SwapSeasonPlayers");
        }
        // Runs after success and refusal alike; on refusal nothing has been copied and no alert is
        // shown.
        if (callback) callback();
      }));
}

void EPSController::ChangePlayerIn3X3(engine::Guid newId, engine::Guid oldId, Callback callback) {
  ReplacementPlayerQueryModel query;
  query.NewPlayerId = newId;
  query.OldPlayerId = oldId;
  KVServerRequests::Season3X3Swap(
      query, WhileAlive([this, newId, oldId, callback = std::move(callback)](ReplacementResult result) {
        if (!result.IsSuccess() || !result.Data) {
          ShowReplacementAlerts(result, false);
          return;
        }
        const auto entering = FindPlayer(PlayersList, newId);
        // The leaving player may be in the team or in the collection, so both are searched, the
        // team first.
        auto leaving = FindPlayer(PlayersList, oldId);
        if (!leaving) leaving = FindPlayer(CollectionList, oldId);
        if (!entering) WarnMissing("ChangePlayerIn3X3", "team player", newId);
        // A reply without an old player is valid: the model with oldId is then dropped from the
        // collection, and finding none there is not reported. PlayersList is not touched by this
        // branch.
        if (result.Data->OldPlayer) {
          if (!leaving) WarnMissing("ChangePlayerIn3X3", "player", oldId);
          Refresh(leaving, result.Data->OldPlayer);
        } else if (CollectionList) {
          std::erase_if(*CollectionList, [&oldId](const auto& model) { return model && model->Id() == oldId; });
        }
        Refresh(entering, result.Data->NewPlayer);
        FlagTeamInfoForReload();
        if (callback) callback();
      }));
}

void EPSController::ActivatePreset(int presetId, ResultCallback callback) {
  using PresetResult = KVServerRequests::Result<KVServerRequests::List<PlayerDto>>;
  KVServerRequests::ActivatePreset(
      presetId, WhileAlive([this, callback = std::move(callback)](PresetResult result) {
        if (!result.IsSuccess()) {
          for (const auto& [key, codes] : result.ErrorMessages()) {
            // Choosing the active preset again raises no alert, yet callback(false) below still
            // runs. A code that is neither of the two handled here falls back to the network error
            // text.
            if (Holds(codes, "already_selected")) continue;
            if (Holds(codes, "not_available")) {
              // The required number is put into the text here, so the alert receives finished text
              // and must not treat it as a key.
              const std::string title = ZRTools::Localization::LocaleManager::Instance().GetText(
                  "preset.popups.notAvailable", {GameData::GSConstData().PresetBotsNeed()});
              ShowAlert(title, true, false);
            } else {
              ShowAlert(kNetworkError, true);
            }
          }
          if (callback) callback(false);
          return;
        }
        // Gathers the id of every returned record, even one with no model in PlayersList, and
        // drops duplicates. A success without data leaves it empty, and the effect event is still
        // sent.
        std::set<engine::Guid> ids;
        if (result.Data) {
          for (const PlayerDto& record : *result.Data) {
            ids.insert(record.Id);
            // Parse takes a shared record, so the list element is copied into one of its own.
            if (auto model = FindPlayer(PlayersList, record.Id)) model->Parse(std::make_shared<PlayerDto>(record));
          }
        }
        FlagTeamInfoForReload();
        if (callback) callback(true);
        // Sent last, after the models are refreshed and the callback has run.
        EventsManager::Instance().Call(PlayPlayerEffectEvent, ids);
      }));
}

void EPSController::ActivateTactic(const std::string& id, Callback callback) {
  using TacticResult = KVServerRequests::Result<KVServerRequests::Ptr<TacticDto>>;
  KVServerRequests::SetTactic(id, WhileAlive([this, callback = std::move(callback)](TacticResult result) {
                                // A failed request ends here: the tactic stays as it was and the
                                // callback is not run.
                                if (!result.IsSuccess() || !result.Data) return;
                                Tactic = *result.Data;
                                if (callback) callback();
                              }));
}

// Shared by presidents and trainers. Nobody is added or removed: the leaving member only loses the
// slot, and the entering one takes over the reply. The reply is dereferenced unchecked, so callers
// must test result.Data first.
template <class Staff>
void EPSController::ApplyStaffChange(Shared<Staff>& list, const engine::Guid& newId, const engine::Guid& oldId,
                                     const std::shared_ptr<Staff>& reply, const char* operation) {
  std::shared_ptr<Staff> entering;
  std::shared_ptr<Staff> leaving;
  if (list) {
    // One pass finds both members without stopping early, so newId and oldId may name the same
    // one; with duplicate ids the last match wins.
    for (const auto& member : *list) {
      if (!member) continue;
      if (member->Id == newId) entering = member;
      if (member->Id == oldId) leaving = member;
    }
  }
  // The slot is cleared before the reply is parsed. If both ids name one member, the reverse order
  // would wipe the slot after the server's data had been applied.
  if (leaving) {
    leaving->Slot = std::nullopt;
  } else {
    WarnMissing(operation, "leaving staff member", oldId);
  }
  if (entering) {
    entering->Parse(*reply);
  } else {
    WarnMissing(operation, "entering staff member", newId);
  }
}

void EPSController::SetPresident(engine::Guid newId, engine::Guid oldId, Callback callback) {
  using StaffResult = KVServerRequests::Result<KVServerRequests::Ptr<PresidentDto>>;
  // Only newId goes to the server; oldId serves to clear the former president's slot locally.
  KVServerRequests::SetPresident(
      newId, WhileAlive([this, newId, oldId, callback = std::move(callback)](StaffResult result) {
        if (result.IsSuccess() && result.Data) {
          ApplyStaffChange(PresidentsList, newId, oldId, result.Data, "SetPresident");
          FlagTeamInfoForReload();
          if (callback) callback();
          TutorialProgress::AddProgress(TutorialStepType::Replacement);
          return;
        }
        // A refusal still runs the callback, but the list, the reload flag and the tutorial step
        // are left alone.
        if (callback) callback();
      }));
}

// Follows the same path as SetPresident, on TrainersList.
void EPSController::SetTrainer(engine::Guid newId, engine::Guid oldId, Callback callback) {
  using StaffResult = KVServerRequests::Result<KVServerRequests::Ptr<TrainerDto>>;
  KVServerRequests::SetTrainer(
      newId, WhileAlive([this, newId, oldId, callback = std::move(callback)](StaffResult result) {
        if (result.IsSuccess() && result.Data) {
          ApplyStaffChange(TrainersList, newId, oldId, result.Data, "SetTrainer");
          FlagTeamInfoForReload();
          if (callback) callback();
          TutorialProgress::AddProgress(TutorialStepType::Replacement);
          return;
        }
        if (callback) callback();
      }));
}

// Refreshes models already in PlayersList. Records with other ids are skipped without a warning,
// and the list never grows or shrinks here.
void EPSController::ApplyDetails(const std::vector<PlayerDto>& records) {
  for (const PlayerDto& record : records) {
    if (auto model = FindPlayer(PlayersList, record.Id)) model->Parse(std::make_shared<PlayerDto>(record));
  }
}

void EPSController::UpdatePlayersStatsBy(Role role) {
  using DetailsResult = KVServerRequests::Result<KVServerRequests::List<PlayerDto>>;
  KVServerRequests::GetUpdatePlayerDetailsAcademy(role, WhileAlive([this](DetailsResult result) {
                                                    // A failed request leaves the old values in place,
                                                    // and there is no callback to tell the caller.
                                                    if (result.IsSuccess() && result.Data) ApplyDetails(*result.Data);
                                                  }));
}

void EPSController::UpdatePlayersInTeam() {
  using DetailsResult = KVServerRequests::Result<KVServerRequests::List<PlayerDto>>;
  KVServerRequests::GetPlayerDetailsInTeam(WhileAlive([this](DetailsResult result) {
    if (result.IsSuccess() && result.Data) ApplyDetails(*result.Data);
  }));
}

}  // namespace Tamvire::Game::Controllers

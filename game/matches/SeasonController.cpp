/*
 * Keeps the models of both seasons in step with the server and passes outcomes to callers. Season
 * info creates, updates or drops the models, while results, packs and coin messages only fill a
 * simple season that is already there. Reply handlers are wrapped in WhileAlive, so one that
 * arrives after the controller is gone does nothing. The 3x3 placeholders go into the lists of
 * EPSController, either at once or, when those are not loaded yet, on the call of SquadLoaded.
 * Status messages change no season model; they fetch the team's statistics again.
 */
#include "game/matches/SeasonController.h"

#include <algorithm>
#include <utility>

#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "net/realtime/hub/WSChat.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/controllers/IGameRoot.h"
#include "shell/popups/PopupsManager.h"
#include "game/team/EPSController.h"
#include "game/team/TeamController.h"
#include "toolkit/events/EventsManager.h"

// The life cycle, the hub messages, the conventions of the replies and the
// simple season's requests: season info, results, ladder match and pack.

namespace Tamvire::Game::Controllers {

using Assets::Scripts::Network::KVServerRequests;
using ZRTools::EventsSystem::EventsManager;

namespace {

constexpr std::string_view kCloseButton = "game.common.closebutton";
constexpr std::string_view kNetworkError = "jqw.popups.rooms.networkError";
constexpr std::string_view kNotEnoughCoins = "season.notEnoughCurrency";

// Takes the list by reference, because a missing one is created here. The records are shared with
// the granted list, not copied, and duplicates are not filtered. Nothing granted leaves a missing
// list missing.
template <class T>
void AppendAll(Network::Data::SharedList<std::shared_ptr<T>>& list,
               const Network::Data::SharedList<std::shared_ptr<T>>& granted) {
  if (!granted || granted->empty()) return;
  if (!list) list = std::make_shared<std::vector<std::shared_ptr<T>>>();
  list->insert(list->end(), granted->begin(), granted->end());
}

}  // namespace

void SeasonController::Subscribe() {
  if (eventsSubscribed_) return;
  WSChat& hub = WSChat::Instance();
  hub.OnUpdateSeasonCoinsReceived += engine::MakeDelegate(this, &SeasonController::OnCoinsMessage);
  hub.OnUpdateSeasonStatusReceived += engine::MakeDelegate(this, &SeasonController::OnStatusMessage);
  eventsSubscribed_ = true;
}

void SeasonController::Unsubscribe() {
  // The destructor comes through here too, so a controller that was never initialized must pass
  // without touching the hub.
  if (!eventsSubscribed_) return;
  eventsSubscribed_ = false;
  WSChat& hub = WSChat::Instance();
  hub.OnUpdateSeasonCoinsReceived -= engine::MakeDelegate(this, &SeasonController::OnCoinsMessage);
  hub.OnUpdateSeasonStatusReceived -= engine::MakeDelegate(this, &SeasonController::OnStatusMessage);
}

// The 3x3 model, its slot table and the first-fetch mark stay as they are.
void SeasonController::Clear() { modelSimple_ = nullptr; }

// Only the first code counts. An empty optional compares unequal to any text, so callers can test
// for a code without checking that there is one.
std::optional<std::string> SeasonController::ErrorCode(const BaseResult& result) {
  const std::vector<std::string> codes = result.GetErrorMessages("");
  if (codes.empty()) return std::nullopt;
  return codes.front();
}

void SeasonController::ShowAlert(std::string_view title, bool onTop, PopupType type) {
  auto* manager = Popups::PopupsManager::Instance();
  if (manager == nullptr) {
    engine::Log::Warning("SeasonController: alert \"{}\" not shown: no popup manager", title);
    return;
  }
  if (auto* popup = manager->AddPopup(type, true, true, onTop)) {
    popup->HideButtons(true, false).SetTitle(title).SetButtonLabels({}, kCloseButton);
  }
}

void SeasonController::NetworkAlert() { ShowAlert(kNetworkError, true); }

// With "season_not_active" the callback has already run when this returns, so the caller must not
// run it again. Other failures leave the callback to the caller. The return value depends on the
// reply's success alone, not on the code.
bool SeasonController::SeasonFailure(const BaseResult& result, const Callback& callback) {
  const auto code = ErrorCode(result);
  if (code == "user_not_found") {
    NetworkAlert();
  } else if (code == "season_not_active") {
    // Dropped before the callback, which therefore finds no simple season. The 3x3 model is not
    // touched.
    modelSimple_ = nullptr;
    if (callback) callback();
    WSChat::Instance().CallOnUpdateSeasonStatusReceived(false);
  }
  return !result.IsSuccess();
}

void SeasonController::GetSeasonData(bool needBots, bool needTeam, bool fromStart, bool isBkg, Callback callback,
                                     Callback failed) {
  using InfoResult = KVServerRequests::Result<KVServerRequests::Ptr<SeasonInfoResponse>>;
  KVServerRequests::SeasonGetUserInfo(
      needBots, needTeam, fromStart,
      WhileAlive([this, fromStart, callback = std::move(callback), failed = std::move(failed)](InfoResult result) {
        firstFetchDone_ = true;
        if (SeasonFailure(result, callback)) {
          // Keeps the two callbacks exclusive: for "season_not_active" SeasonFailure has already
          // run `callback`. A failure without any code counts as another failure and runs
          // `failed`.
          if (failed && ErrorCode(result) != "season_not_active") failed();
          return;
        }
        if (result.Data) {
          ApplySeasonInfo(*result.Data, fromStart);
        } else {
          engine::Log::Warning("SeasonController.GetSeasonData: a reply without a record; both seasons are kept");
        }
        if (callback) callback();
      }),
      isBkg);
}

// The reply is taken as the full state of both seasons: a season missing from it is over here as
// well, and its model is dropped.
void SeasonController::ApplySeasonInfo(const SeasonInfoResponse& reply, bool fromStart) {
  if (reply.Season) {
    if (modelSimple_) {
      // Parsed into the existing object, so whoever holds the shared pointer sees the new values.
      modelSimple_->Parse(*reply.Season);
    } else {
      modelSimple_ = std::make_shared<SeasonTeamDto>(*reply.Season);
    }
    // Equipment and Cards are never left null after a reply with a simple season; Players gets no
    // such default here.
    if (!modelSimple_->Equipment) {
      modelSimple_->Equipment = std::make_shared<std::vector<std::shared_ptr<JQW::Application::Managers::DTOs::EquipmentDto>>>();
    }
    if (!modelSimple_->Cards) {
      modelSimple_->Cards = std::make_shared<std::vector<std::shared_ptr<JQW::Application::Managers::DTOs::CardDto>>>();
    }
  } else {
    modelSimple_ = nullptr;
  }
  if (!reply.Season3X3) {
    // Without a 3x3 season a merge still waiting for the squad has nothing left to add. The slot
    // table is kept.
    model3X3_ = nullptr;
    placeholdersWaiting_ = false;
    return;
  }
  // Unlike the simple model, this one is replaced by the reply's object, so a pointer taken
  // earlier keeps showing the old data.
  model3X3_ = reply.Season3X3;
  // A later reply that is not from the start leaves the waiting mark alone; SquadLoaded then
  // merges from the newer model.
  if (fromStart && model3X3_->PlaceholderPlayers && model3X3_->PlaceholderPlayers->size() == 3) {
    placeholdersWaiting_ = !MergePlaceholders(*model3X3_);
  }
  // An empty table does not overwrite the one already known.
  if (model3X3_->SlotsMeta && !model3X3_->SlotsMeta->empty()) SlotsMeta = model3X3_->SlotsMeta;
}

// The 3x3 team starts from three placeholder players: the squad's former
// placeholders and 3x3 places are dropped, then the new ones and their
// contracts join the collection unless already held.
bool SeasonController::MergePlaceholders(const Season3X3TeamDto& season) const {
  auto* eps = root_ != nullptr ? root_->GetController<EPSController>() : nullptr;
  // Checked before anything is changed, so a false return leaves the squad untouched and the merge
  // can be repeated later.
  if (eps == nullptr || !eps->CollectionList || !eps->PlayersList) {
    engine::Log::Info("SeasonController: the squad is not loaded yet; the 3x3 placeholders join it when it is");
    return false;
  }
  // Must come before the new players are added: a former placeholder with the same id would count
  // as held, and the new one would be skipped. Null entries stay in the lists.
  for (auto* list : {&eps->CollectionList, &eps->PlayersList}) {
    std::erase_if(**list, [](const auto& model) { return model && model->IsPlaceholder(); });
  }
  // Also before the additions, so that a place a new placeholder brings with it is not cleared.
  for (auto* list : {&eps->CollectionList, &eps->PlayersList}) {
    for (const auto& model : **list) {
      if (model && model->Season3x3Slot()) model->Season3x3Slot(std::nullopt);
    }
  }
  for (const auto& placeholder : *season.PlaceholderPlayers) {
    // The search covers players added by this loop too, so an id that comes twice in the reply
    // joins once. New players go into CollectionList only, not into PlayersList.
    if (!placeholder || EPSController::FindPlayer(eps->CollectionList, placeholder->Id)) continue;
    eps->CollectionList->push_back(std::make_shared<EPSController::PlayerTeamModel>(placeholder));
  }
  // Contracts are optional; the players have joined by now, so the merge counts as done.
  if (!season.PlaceholdersContracts) return true;
  if (!eps->AllAvailableContracts) {
    eps->AllAvailableContracts = std::make_shared<std::vector<std::shared_ptr<EPSController::ContractDto>>>();
  }
  auto& contracts = *eps->AllAvailableContracts;
  for (const auto& contract : *season.PlaceholdersContracts) {
    if (!contract) continue;
    // Contracts pushed in earlier rounds are searched as well, which keeps repeated ids in the
    // reply out.
    const bool held = std::any_of(contracts.begin(), contracts.end(),
                                  [&contract](const auto& item) { return item && item->Id == contract->Id; });
    if (!held) contracts.push_back(contract);
  }
  return true;
}

void SeasonController::SquadLoaded() {
  // The season may have ended since the reply, so the model is checked again. If the lists are
  // still missing, the mark stays set and the next call tries again.
  if (!placeholdersWaiting_ || !model3X3_ || !model3X3_->PlaceholderPlayers) return;
  placeholdersWaiting_ = !MergePlaceholders(*model3X3_);
}

void SeasonController::GetSeasonResults(bool isBkg, Callback callback) {
  using ResultsResult = KVServerRequests::Result<KVServerRequests::List<SeasonBotResult>>;
  KVServerRequests::SeasonGetUserResults(WhileAlive([this, callback = std::move(callback)](ResultsResult result) {
                                           // The callback runs here only for "season_not_active";
                                           // after other failures it does not run.
                                           if (SeasonFailure(result, callback)) return;
                                           if (modelSimple_) {
                                             modelSimple_->Parse(result.Data);
                                           } else {
                                             engine::Log::Warning(
                                                 "SeasonController.GetSeasonResults: no simple season to take them");
                                           }
                                           if (callback) callback();
                                         }),
                                         isBkg);
}

// Does not go through SeasonFailure, so a refusal leaves the season model alone. The handler needs
// no `this`, as both alerts are static.
void SeasonController::PlayMatch(int botId, MatchInfoCallback callback) {
  using MatchResult = KVServerRequests::Result<KVServerRequests::Ptr<SeasonMatchInfoDto>>;
  KVServerRequests::SeasonAttack(botId, WhileAlive([callback = std::move(callback)](MatchResult result) {
                                   if (!result.IsSuccess()) {
                                     const auto code = ErrorCode(result);
                                     if (code == "user_not_found") NetworkAlert();
                                     if (code == "not_enough_coins") ShowAlert(kNotEnoughCoins, false);
                                     // Runs after a failure too, so a caller waiting for the match
                                     // is released; a null record is its sign.
                                     if (callback) callback(nullptr);
                                     return;
                                   }
                                   if (callback) callback(result.Data);
                                 }));
}

void SeasonController::OpenSeasonPack(PackCallback callback, bool x10) {
  using PackResult = KVServerRequests::Result<KVServerRequests::Ptr<PackDto>>;
  KVServerRequests::OpenSeasonPackInfo(x10, WhileAlive([this, callback = std::move(callback)](PackResult result) {
                                         // A success without a pack is handled like a failure: the
                                         // model stays as it was and the callback does not run.
                                         if (!result.IsSuccess() || !result.Data) {
                                           const auto code = ErrorCode(result);
                                           if (code == "user_not_found" || code == "pack_not_found") NetworkAlert();
                                           if (code == "not_enough_coins") ShowAlert(kNotEnoughCoins, false);
                                           return;
                                         }
                                         const PackDto& pack = *result.Data;
                                         // Only the contents are added; the coin balance is not
                                         // changed here.
                                         if (modelSimple_) {
                                           AppendAll(modelSimple_->Cards, pack.Cards);
                                           AppendAll(modelSimple_->Equipment, pack.Equipments);
                                           AppendAll(modelSimple_->Players, pack.Players);
                                         } else {
                                           engine::Log::Warning(
                                               "SeasonController.OpenSeasonPack: no simple season to take the pack");
                                         }
                                         // Runs after the contents were added, so the receiver
                                         // finds them in the model, as the same objects the pack
                                         // holds.
                                         if (callback) callback(result.Data);
                                       }));
}

void SeasonController::OnCoinsMessage(int coins) {
  if (!modelSimple_) return;
  // The message carries the balance, not a difference: 120 coins and a message of 150 give 150. It
  // is stored before the event, so listeners read the new value.
  modelSimple_->Coins = coins;
  EventsManager::Instance().Call(UpdateCoinsEvent);
}

// The flag is ignored: a season starting or ending leads to the same refresh.
void SeasonController::OnStatusMessage(bool) { RefreshStatistics(); }

void SeasonController::RefreshStatistics() const {
  using StatisticResult = KVServerRequests::Result<KVServerRequests::Ptr<::Network::Data::ResultModels::Dtos::StatisticDto>>;
  KVServerRequests::GetStatistics(WhileAlive([this](StatisticResult result) {
    if (!result.IsSuccess() || !result.Data) return;
    // Looked up when the reply arrives, not when the request is sent, since the team information
    // may have loaded in between. A failed reply keeps the former statistics.
    auto* team = root_ != nullptr ? root_->GetController<TeamController>() : nullptr;
    if (team == nullptr || !team->CurrentTeamInfo()) {
      engine::Log::Warning("SeasonController: no team information yet to take the statistics");
      return;
    }
    team->CurrentTeamInfo()->Statistic = result.Data;
  }));
}

}  // namespace Tamvire::Game::Controllers

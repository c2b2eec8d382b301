/*
 * Keeps the cup types offered at sign-in, one current cup and the ids of cups already announced,
 * and turns cup messages into events on the shared events bus. Until Initialize has found the team
 * controller, the test for whether a cup may be played or created says no. The finish and cancel
 * handlers write the pushed record into the current cup before they raise anything, so a listener
 * that reads CurrentPlayCup finds the new state there.
 */
#include "game/competitions/TournamentBattleController.h"

#include <array>
#include <utility>

#include "engine/log/Log.h"
#include "game/team/TeamController.h"
#include "shell/controllers/IGameRoot.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Controllers {

using BrelloqDraskel::Data::Enums::GameActionStateEnum;
using ZRTools::EventsSystem::EventsManager;

namespace {

constexpr std::array<std::string_view, 8> kMessageCodes = {
    "TOURNAMENT_START_MSG",    "TOURNAMENT_START_MSG_FAST",      "TOURNAMENT_COMPLETE_MSG",
    "TOURNAMENT_COMPLETE_MSG_FAST", "TOURNAMENT_EXPIRED_MSG", "TOURNAMENT_PLAYER_CHANGED_MSG",
    "TOURNAMENT_ROUND_COMPLETE_MSG", "CUPS_COUNT_CHANGED"};

}  // namespace

void TournamentBattleController::Initialize(IGameRoot* root) {
  root_ = root;
  // A null root leaves team_ null, which IsCanPlayOrCreateCupNow answers as if the club were busy.
  team_ = root != nullptr ? root->GetController<TeamController>() : nullptr;
}

void TournamentBattleController::UpdateFromGSResponce(const SignInResultModel& scriptData) {
  if (!scriptData.TournamentInfo) return;
  // The list is created once and from then on cleared and refilled in place, so holders of the
  // pointer from AvailableCups see the new types. It stays null until the first sign-in that
  // carries a list.
  if (!availableCups_) availableCups_ = std::make_shared<std::vector<std::shared_ptr<TournamentBattleModel>>>();
  availableCups_->clear();
  for (const auto& info : *scriptData.TournamentInfo) {
    if (!info) {
      engine::Log::Warning("Sign-in cup type list holds an empty entry; skipped");
      continue;
    }
    auto cup = std::make_shared<TournamentBattleModel>();
    cup->Parse(*info);
    availableCups_->push_back(std::move(cup));
  }
}

bool TournamentBattleController::CanCheckMessage(const std::string& msgType, const data::json::ValueRecord&) {
  for (auto code : kMessageCodes) {
    if (msgType == code) return true;
  }
  return false;
}

void TournamentBattleController::GetCupsAvailable(const Callback& callback) {
  engine::Log::Error(kTodo);
  if (callback) callback();
}

void TournamentBattleController::GetCupSettings(const Callback& callback) {
  // The callback runs only when settings are held; otherwise the caller hears nothing.
  if (cupSettingsModel_ && callback) callback();
}

void TournamentBattleController::GetCupsHistoryData(const Callback& callback) {
  if (needUpdateCupsHistory_) {
    // Lowered here and raised again by Reset or a finished cup, so repeated calls in between skip
    // this branch and go straight to the callback.
    needUpdateCupsHistory_ = false;
    engine::Log::Error(kTodo);
  }
  if (callback) callback();
}

void TournamentBattleController::CreateNewCup(std::shared_ptr<TournamentBattleModel> model, const Callback&) {
  if (!model || !IsCanPlayOrCreateCupNow()) return;
  currentPlayCup_ = std::move(model);
}

void TournamentBattleController::ParticipateCup(const std::string&, const Callback&) {
  if (!IsCanPlayOrCreateCupNow()) engine::Log::Warning("Cannot participate in cup toiurnament!");
}

void TournamentBattleController::AddEffectiveAds(const Callback& callback) {
  engine::Log::Error(kTodo);
  if (callback) callback();
}

void TournamentBattleController::GetOnlyEffective(const Callback& callback) {
  engine::Log::Error(kTodo);
  if (callback) callback();
}

bool TournamentBattleController::IsCanPlayOrCreateCupNow() const {
  return team_ != nullptr && team_->CurrentActionState() == GameActionStateEnum::None;
}

void TournamentBattleController::WSChatOnOnFinishTournamentMessage(const TournamentDataModel& obj) {
  const std::string id = obj.Id.ToString();
  // Ids of finished cups are remembered, so a repeated message for the same cup raises no second
  // win or loss event and does not parse the record again.
  if (completedCups_.contains(id)) return;
  completedCups_.insert(id);
  needUpdateCupsHistory_ = true;
  if (!currentPlayCup_) currentPlayCup_ = std::make_shared<TournamentBattleModel>();
  // Has to come before IsMyTeamWin, which judges the outcome from the players and results read
  // here.
  currentPlayCup_->Parse(&obj);
  auto& bus = EventsManager::Instance();
  bus.Call(currentPlayCup_->IsMyTeamWin() ? CupWinnerEvent : CupLooseEvent);
  bus.Call(CupStateChangedEvent);
}

void TournamentBattleController::WSChatOnOnCancelTournamentMessage(const TournamentDataModel& obj) {
  if (!currentPlayCup_) currentPlayCup_ = std::make_shared<TournamentBattleModel>();
  currentPlayCup_->Parse(&obj);
  auto& bus = EventsManager::Instance();
  bus.Call(CupExpiredEvent);
  bus.Call(CupStateChangedEvent);
}

void TournamentBattleController::WSChatOnOnChangeTournamentsCountMessage() {
  EventsManager::Instance().Call(CupsCountChanged);
}

void TournamentBattleController::WSChatOnOnChangeTournamentPlayersCountMessage() {
  EventsManager::Instance().Call(CupPlayersChangedEvent);
}

void TournamentBattleController::WSChatOnOnFinishTournamentRoundMessage() {
  // While the held cup is still in Selection, the message is taken as its start. With no current
  // cup, or one in another state, it counts as the end of a round.
  if (currentPlayCup_ && currentPlayCup_->State == TournamentBattleStates::Selection) {
    // A second message for a cup already announced raises nothing.
    if (startedCups_.insert(currentPlayCup_->Id).second) EventsManager::Instance().Call(CupStartedEvent);
    return;
  }
  EventsManager::Instance().Call(CupRoundCompleteEvent);
}

}  // namespace Tamvire::Game::Controllers

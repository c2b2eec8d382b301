/*
 * Follows the state of the player's single match and turns server messages into state changes and
 * bus events. Match codes come through CheckMessage; results come from the hub and wait for
 * ResultDelay before they are announced. Both paths share the battle state and the flags that mark
 * match info and history stale. The handlers write state and flags before they call the bus, so a
 * listener that reads them back finds the new values; keep that order when adding a message.
 */
#include "game/matches/MatchBattleController.h"

#include <optional>
#include <string>

#include "data/models/SignedInUser.h"
#include "engine/core/Time.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/platform/PlatformServices.h"
#include "net/realtime/hub/WSChat.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/controllers/IGameRoot.h"
#include "game/team/TeamController.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Controllers {

// The delayed result call and the hub delegate both hold a raw pointer to this object. They must
// be cancelled and removed here, or a late timer or message would run on a destroyed controller.
MatchBattleController::~MatchBattleController() {
  resultCall_.Cancel();
  resultWatch_.Stop();
  WSChat::Instance().OnCompleteMatchMessage.Remove(
      engine::MakeDelegate(this, &MatchBattleController::WSChatOnOnMatchCompleteMessageReceived));
}

// The root is stored before the subscription, because delivering a result looks up the team
// controller through it. The delegate added here must name the same object and method as the one
// the destructor removes.
void MatchBattleController::Initialize(IGameRoot* root) {
  root_ = root;
  WSChat::Instance().OnCompleteMatchMessage.Add(
      engine::MakeDelegate(this, &MatchBattleController::WSChatOnOnMatchCompleteMessageReceived));
  resultWatch_.Start();
}

// Marks only the match info stale; the battle state, the parsed battle and the history flag stay.
void MatchBattleController::Reset() { _needMatchInfoUpdate = true; }

void MatchBattleController::WSChatOnOnMatchCompleteMessageReceived(std::shared_ptr<CompleteMatchResultModel> result) {
  // A result that names no first player, or lacks the win flag of the
  // signed-in user's side, cannot be judged: nothing is announced.
  if (!result || !result->FirstPlayerId) {
    engine::Log::Warning("MatchBattleController: a match result without FirstPlayerId is ignored");
    return;
  }
  const bool first = Models::SignedInUser::IsMyUserId(*result->FirstPlayerId);
  // A user who is not the first player is taken to be the second, and the outcome is never
  // inferred from the other side's flag: for a second player, IsFirstPlayerWin false with
  // IsSecondPlayerWIn absent is ignored, not counted as a win.
  const std::optional<bool> win = first ? result->IsFirstPlayerWin : result->IsSecondPlayerWIn;
  if (!win) {
    engine::Log::Warning(std::string("MatchBattleController: a match result without ") +
                         (first ? "IsFirstPlayerWin" : "IsSecondPlayerWIn") + " is ignored");
    return;
  }
  MatchBattleWinLost(std::move(result), *win);
}

void MatchBattleController::MatchBattleWinLost(std::shared_ptr<CompleteMatchResultModel> result, bool win) {
  resultWatch_.OnResult();
  engine::Log::Info("{1}:: Match {0}!", win ? "win" : "lost", engine::Time::realtimeSinceStartup());
  // Each result takes the next number, and its delayed call compares it with the counter. If
  // result 1 is still waiting when result 2 arrives, the counter is 2, so call 1 stops and call 2
  // delivers.
  const int number = ++_lastWinLoosePopupNum;
  _needMatchInfoUpdate = true;
  resultCall_ = engine::Timers::After(ResultDelay, [this, number, result = std::move(result), win] {
    DeliverResult(number, result, win);
  });
}

void MatchBattleController::DeliverResult(int number, std::shared_ptr<CompleteMatchResultModel> result, bool win) {
  // A newer result arrived during the wait: only that one is delivered.
  if (number != _lastWinLoosePopupNum) return;
  // The state returns to Selection only after the delay, so a match that was in Battle keeps
  // IsCanPlayMatchNow false while its result waits.
  _currentMatchBattleState = MatchBattleStates::Selection;
  // Set a second time because a GetMatchInfo call during the wait may have cleared it.
  _needMatchInfoUpdate = true;
  _needUpdateMatchHistory = true;
  // Before Initialize, or without a team controller, only this step is skipped and the events
  // still go out.
  if (auto* team = root_ ? root_->GetController<TeamController>() : nullptr) team->NeedUpdateTeamInfo(true);
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
  bus.Call(win ? MatchYouWinnerEvent : MatchYouLooseEvent, result);
  bus.Call(MatchStateChangedEvent);
  Analytics::AnalyticsManager::MatchEnd(win);
  // A result that does not say whether it had bullites is tracked as "0".
  engine::PlatformServices::Analytics().TrackEvent(
      "Pvp-Match", {{"IsWin", win ? "1" : "0"}, {"IsBullites", result->IsBullites.value_or(false) ? "1" : "0"}});
}

void MatchBattleController::GetMatchInfo(Callback callback, bool forceUpdate, bool) {
  // A round with less than one second left counts as over. Without a bot mode model there is no
  // round to end and the time is not read.
  const bool roundEnds = _matchBotModeModel && GameTimer::TimeLeftSeconds(_matchBotModeModel->NextBattle) < 1;
  if (forceUpdate || roundEnds || _needMatchInfoUpdate) {
    _needMatchInfoUpdate = false;
    return;
  }
  if (callback) callback();
}

void MatchBattleController::GetMatchBattleHistory(Callback callback) {
  if (!_needUpdateMatchHistory && callback) callback();
}

// One model is created on the first call and reused for each club after it. The callback gets a
// reference to that shared object, so a caller that needs the data beyond the next load must copy
// it. After a failed request neither the parse nor the callback runs.
void MatchBattleController::LoadAttackTeamInfo(const engine::Guid& teamId,
                                               std::function<void(Models::AttackTeamModel&)> callback, bool, bool,
                                               bool) {
  if (!_attackTeamInfoModel) _attackTeamInfoModel = std::make_unique<Models::AttackTeamModel>();
  // A reply after a game reload finds the controller gone and does nothing.
  Assets::Scripts::Network::KVServerRequests::GetTeamInfo(
      teamId, engine::WhileAlive(*this, [this, callback = std::move(callback)](const auto& reply) {
        if (!reply.IsSuccess() || !_attackTeamInfoModel) return;
        _attackTeamInfoModel->Parse(reply.Data);
        if (callback) callback(*_attackTeamInfoModel);
      }));
}

// Two things must hold: no match is under way or pending, and the team is not busy with another
// action. A missing team controller counts as not busy.
bool MatchBattleController::IsCanPlayMatchNow() const {
  if (_currentMatchBattleState != MatchBattleStates::Selection) return false;
  auto* team = root_ ? root_->GetController<TeamController>() : nullptr;
  return team == nullptr || team->CurrentActionState() == TeamController::GameActionStateEnum::None;
}

void MatchBattleController::AttackTeam(const engine::Guid&, bool, std::function<void(bool)> callback) {
  if (IsCanPlayMatchNow()) {
    // The older attack has no request: only the clock is resynchronised.
    Assets::Scripts::Network::KVServerRequests::GetTimestamp();
    return;
  }
  if (callback) callback(false);
}

void MatchBattleController::AttackBotTeam(std::function<void(bool)> callback) {
  // No request exists for a bot attack, so none was made: never a success.
  if (IsCanPlayMatchNow()) engine::Log::Error("todo: fix this");
  if (callback) callback(false);
}

void MatchBattleController::CancelMatch(Callback callback) {
  if (_matchBattleModel) return;
  _currentMatchBattleState = MatchBattleStates::Selection;
  _needMatchInfoUpdate = true;
  ZRTools::EventsSystem::EventsManager::Instance().Call(MatchStateChangedEvent);
  if (callback) callback();
}

void MatchBattleController::AcceptMatch(int, int, int, int, int, Callback callback) {
  if (_matchBattleModel) {
    engine::Log::Warning("TODO add tactics to request");
    engine::Log::Warning("TODO parse request result");
    return;
  }
  _needMatchInfoUpdate = true;
  if (callback) callback();
}

void MatchBattleController::MatchTimerManualUpdate(std::string_view mode) {
  lastTimerMode = std::string(mode);
  engine::Log::Error(std::string("todo: fix this [MatchTimerManualUpdate]: ") + (_matchBattleModel ? "False" : "True"));
  if (_matchBattleModel) _needMatchInfoUpdate = true;
}

// The comparison is exact and case-sensitive. MATCH_WON_MSG and MATCH_LOST_MSG are accepted too,
// but CheckMessage has no branch for them, so they end there without effect; the outcome is taken
// from the hub's result message.
bool MatchBattleController::CanCheckMessage(const std::string& msgType, const data::json::ValueRecord&) {
  static constexpr std::string_view kCodes[] = {"MATCH_WON_MSG",     "MATCH_LOST_MSG",    "YOU_CHALLENGED_MSG",
                                                "MATCH_CANCELED_MSG", "MATCH_STARTED_MSG", "BULLITES_START_MSG",
                                                "BATTLE_MODE_WINNER"};
  for (std::string_view code : kCodes) {
    if (msgType == code) return true;
  }
  return false;
}

// The model is created with the first battle, and later battles are parsed into the same object.
// CheckMessage and ChallengedToMatchBattle rely on it being set after this call.
void MatchBattleController::ParseBattle(const data::json::ValueRecord& battle) {
  if (!_matchBattleModel) _matchBattleModel = std::make_unique<MatchBattleModel>();
  _matchBattleModel->Parse(battle);
}

void MatchBattleController::CheckMessage(const data::json::ValueRecord& msgData, const std::string& msgCode) {
  if (msgCode.empty()) return;
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
  if (msgCode == "MATCH_STARTED_MSG") {
    engine::Log::Info("Match started!");
    _currentMatchBattleState = MatchBattleStates::Battle;
    _needMatchInfoUpdate = true;
    ParseBattle(msgData.Get("battle"));
    bus.Call(MatchStartedEvent);
    bus.Call(MatchStateChangedEvent);
  } else if (msgCode == "BULLITES_START_MSG") {
    engine::Log::Info("Bullites started!");
    _currentMatchBattleState = MatchBattleStates::Bullites;
    _needMatchInfoUpdate = true;
    ParseBattle(msgData.Get("battle"));
    // Here the general event goes out before the specific one; the started, challenged and
    // cancelled paths send them the other way round.
    bus.Call(MatchStateChangedEvent);
    bus.Call(MatchBullitesStartedEvent);
  } else if (msgCode == "YOU_CHALLENGED_MSG") {
    // A null message is dropped whole, while a message whose battle is null still counts as a
    // challenge. The pointer passed on refers to a local record and is valid only during the call.
    if (msgData.IsNull()) return;
    const data::json::ValueRecord battle = msgData.Get("battle");
    ChallengedToMatchBattle(battle.IsNull() ? nullptr : &battle);
  } else if (msgCode == "MATCH_CANCELED_MSG") {
    MatchBattleCanceled();
  } else if (msgCode == "BATTLE_MODE_WINNER") {
    engine::Log::Info("BATTLE END");
    const auto place = msgData.GetInt("place");
    // Without a place there is nothing to announce. This message leaves the match state and the
    // stale flags untouched.
    if (!place) return;
    bus.Call(BattleWinEvent, *place);
  }
}

void MatchBattleController::ChallengedToMatchBattle(const data::json::ValueRecord* battle) {
  engine::Log::Info("Match challenged!");
  _currentMatchBattleState = MatchBattleStates::Attacked;
  _needMatchInfoUpdate = true;
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
  // Without battle data the rival is unknown, so MatchYouChallengedEvent is left out, but the
  // state is already Attacked and the general event still follows.
  if (battle) {
    ParseBattle(*battle);
    // Listeners receive a separate player object built from the enemy team, not a pointer into the
    // battle model that the next ParseBattle fills again.
    bus.Call(MatchYouChallengedEvent, std::make_shared<Models::MatchPlayerModel>(_matchBattleModel->GetEnemyTeam()));
  }
  bus.Call(MatchStateChangedEvent);
}

void MatchBattleController::MatchBattleCanceled() {
  engine::Log::Info("Match canceled!");
  _currentMatchBattleState = MatchBattleStates::Selection;
  // A cancelled match marks the history stale as well, just as a delivered result does.
  _needUpdateMatchHistory = true;
  _needMatchInfoUpdate = true;
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
  bus.Call(MatchCanceledEvent);
  bus.Call(MatchStateChangedEvent);
}

}  // namespace Tamvire::Game::Controllers

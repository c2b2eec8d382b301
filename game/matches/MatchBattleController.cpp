#include "game/matches/MatchBattleController.h"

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

MatchBattleController::~MatchBattleController() {
  resultCall_.Cancel();
  WSChat::Instance().OnCompleteMatchMessage.Remove(
      engine::MakeDelegate(this, &MatchBattleController::WSChatOnOnMatchCompleteMessageReceived));
}

void MatchBattleController::Initialize(IGameRoot* root) {
  root_ = root;
  WSChat::Instance().OnCompleteMatchMessage.Add(
      engine::MakeDelegate(this, &MatchBattleController::WSChatOnOnMatchCompleteMessageReceived));
}

void MatchBattleController::Reset() { _needMatchInfoUpdate = true; }

void MatchBattleController::WSChatOnOnMatchCompleteMessageReceived(std::shared_ptr<CompleteMatchResultModel> result) {
  if (!result) return;
  const bool win = result->FirstPlayerId && Models::SignedInUser::IsMyUserId(*result->FirstPlayerId) ? result->IsFirstPlayerWin.value_or(false)
                                                                         : result->IsSecondPlayerWIn.value_or(false);
  MatchBattleWinLost(std::move(result), win);
}

void MatchBattleController::MatchBattleWinLost(std::shared_ptr<CompleteMatchResultModel> result, bool win) {
  engine::Log::Info("{1}:: Match {0}!", win ? "win" : "lost", engine::Time::realtimeSinceStartup());
  const int number = ++_lastWinLoosePopupNum;
  _needMatchInfoUpdate = true;
  resultCall_ = engine::Timers::After(ResultDelay, [this, number, result = std::move(result), win] {
    DeliverResult(number, result, win);
  });
}

void MatchBattleController::DeliverResult(int number, std::shared_ptr<CompleteMatchResultModel> result, bool win) {
  // A newer result arrived during the wait: only that one is delivered.
  if (number != _lastWinLoosePopupNum) return;
  _currentMatchBattleState = MatchBattleStates::Selection;
  _needMatchInfoUpdate = true;
  _needUpdateMatchHistory = true;
  if (auto* team = root_ ? root_->GetController<TeamController>() : nullptr) team->NeedUpdateTeamInfo(true);
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
  bus.Call(win ? MatchYouWinnerEvent : MatchYouLooseEvent, result);
  bus.Call(MatchStateChangedEvent);
  Analytics::AnalyticsManager::MatchEnd(win);
  engine::PlatformServices::Analytics().TrackEvent(
      "Pvp-Match", {{"IsWin", win ? "1" : "0"}, {"IsBullites", result->IsBullites.value_or(false) ? "1" : "0"}});
}

void MatchBattleController::GetMatchInfo(Callback callback, bool forceUpdate, bool) {
  if (forceUpdate || _needMatchInfoUpdate) {
    _needMatchInfoUpdate = false;
    return;
  }
  if (callback) callback();
}

void MatchBattleController::GetMatchBattleHistory(Callback callback) {
  if (!_needUpdateMatchHistory && callback) callback();
}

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

}  // namespace Tamvire::Game::Controllers

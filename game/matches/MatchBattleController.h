#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/records/MatchRecords.h"
#include "engine/core/Timers.h"
#include "engine/events/WhileAlive.h"
#include "engine/types/Guid.h"
#include "game/matches/AttackTeamModel.h"
#include "shell/controllers/ICheckMessages.h"
#include "shell/controllers/IGSResponceHandler.h"
#include "shell/controllers/IGameController.h"

namespace Tamvire::Game::Controllers {

enum class MatchBattleStates { Selection = 0, Attacked = 1, Attack = 2, Battle = 3, Empty = 4, Bullites = 5 };

// The times of the running match: server Unix seconds and periods in seconds.
struct MatchBattleModel {
  std::int64_t endAcceptTime = 0;
  std::int64_t startTime = 0;
  std::int64_t endBullits = 0;
  int acceptTimeSeconds = 0;
  int matchTimeSeconds = 0;
};

// The controller of room matches: it turns the hub's match results into win
// and loss events on the bus (the newest result only, half a second later)
// and loads other clubs' details for the team cards. The battle state starts
// and stays at Selection; the older selection, battle, history and bot models
// are never created.
class MatchBattleController final : public IGameController,
                                    public IGSResponceHandler,
                                    public ICheckMessages,
                                    public engine::LifetimeToken {
 public:
  using CompleteMatchResultModel = BrelloqDraskel::Data::ResultModels::CompleteMatchResultModel;
  using Callback = std::function<void()>;

  static constexpr std::string_view MatchYouWinnerEvent = "MatchBattleController.matchYouWinnerEvent1arg";
  static constexpr std::string_view MatchYouLooseEvent = "MatchBattleController.matchYouLooseEvent";
  static constexpr std::string_view MatchStateChangedEvent = "MatchBattleController.matchStateChangedEvent";
  static constexpr std::string_view MatchCanceledEvent = "MatchBattleController.matchCanceledEvent";
  // The wait between a result and its events.
  static constexpr float ResultDelay = 0.5f;

  ~MatchBattleController() override;

  void Initialize(IGameRoot* root) override;
  void Reset() override;
  void UpdateFromGSResponce(const BrelloqDraskel::Data::ResultModels::SignInResultModel&) override {}
  void CheckMessage(const data::json::ValueRecord&, const std::string&) override {}
  bool CanCheckMessage(const std::string&, const data::json::ValueRecord&) override { return false; }

  // The hub's "CompleteMatchMessage": decides the win by the signed-in user id.
  void WSChatOnOnMatchCompleteMessageReceived(std::shared_ptr<CompleteMatchResultModel> result);
  void MatchBattleWinLost(std::shared_ptr<CompleteMatchResultModel> result, bool win);
  // Sends nothing: calls back only when no match-info update is pending and
  // no update is forced; a pending or forced update is cleared instead.
  void GetMatchInfo(Callback callback, bool forceUpdate, bool isBackgroundRequest);
  // Calls back only when no history update is pending (one always is).
  void GetMatchBattleHistory(Callback callback);
  // "Club/GetTeamDetails" for the club; its answer goes into the controller's
  // other-club model, which the callback receives. A failure calls nothing.
  void LoadAttackTeamInfo(const engine::Guid& teamId, std::function<void(Models::AttackTeamModel&)> callback,
                          bool loadInfo = true, bool loadStat = true, bool checkChallenged = false);

  // A match timer of the interface ran out ("accept" or "finish").
  void MatchTimerManualUpdate(std::string_view mode) { lastTimerMode = std::string(mode); }
  std::string lastTimerMode;

  MatchBattleStates CurrentMatchBattleState() const { return _currentMatchBattleState; }
  void CurrentMatchBattleState(MatchBattleStates state) { _currentMatchBattleState = state; }
  // The running match's times, which the home bar's countdown reads; this
  // client never creates them, so the bar shows no match countdown.
  MatchBattleModel* matchBattleModel() const { return _matchBattleModel.get(); }
  void matchBattleModel(std::unique_ptr<MatchBattleModel> model) { _matchBattleModel = std::move(model); }
  bool NeedMatchInfoUpdate() const { return _needMatchInfoUpdate; }
  bool NeedUpdateMatchHistory() const { return _needUpdateMatchHistory; }
  int LastWinLoosePopupNum() const { return _lastWinLoosePopupNum; }
  bool IsBattleMode() const { return false; }
  Models::AttackTeamModel* AttackTeamInfo() const { return _attackTeamInfoModel.get(); }

 private:
  void DeliverResult(int number, std::shared_ptr<CompleteMatchResultModel> result, bool win);

  IGameRoot* root_ = nullptr;
  MatchBattleStates _currentMatchBattleState = MatchBattleStates::Selection;
  bool _needMatchInfoUpdate = true;
  bool _needUpdateMatchHistory = true;
  int _lastWinLoosePopupNum = 0;
  std::unique_ptr<Models::AttackTeamModel> _attackTeamInfoModel;
  std::unique_ptr<MatchBattleModel> _matchBattleModel;
  engine::DelayedCall resultCall_;
};

}  // namespace Tamvire::Game::Controllers

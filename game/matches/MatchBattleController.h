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
#include "game/matches/MatchBattleModel.h"
#include "game/matches/MatchBattleHistoryModel.h"
#include "game/matches/MatchBotModeModel.h"
#include "game/matches/MatchSelectionModel.h"
#include "game/matches/MissedResultWatch.h"
#include "shell/controllers/ICheckMessages.h"
#include "shell/controllers/IGSResponceHandler.h"
#include "shell/controllers/IGameController.h"

namespace Tamvire::Game::Controllers {

enum class MatchBattleStates { Selection = 0, Attacked = 1, Attack = 2, Battle = 3, Empty = 4, Bullites = 5 };

// The controller of room matches: it turns the hub's match results into win
// and loss events on the bus (the newest result only, half a second later),
// recovers a result the hub lost while its connection was down
// (MissedResultWatch) and loads other clubs' details for the team cards. The battle state starts
// at Selection; only the older message codes (CheckMessage) move it and create
// the battle model. The older selection, history and bot models are never
// created, and the older operations send nothing.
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
  static constexpr std::string_view MatchStartedEvent = "MatchBattleController.matchStartedEvent";
  // The shoot-out's start is announced under the match start's key.
  static constexpr std::string_view MatchBullitesStartedEvent = MatchStartedEvent;
  static constexpr std::string_view MatchYouChallengedEvent = "MatchBattleController.matchYouChallenged";
  static constexpr std::string_view BattleWinEvent = "MatchBattleController.BattleWinEvent";
  static constexpr std::string_view MatchEffectiveError = "MatchBattleController.matchEffectiveError";
  static constexpr std::string_view MatchAttackCountWarn = "MatchBattleController.matchAttackCountWarn";
  // The wait between a result and its events.
  static constexpr float ResultDelay = 0.5f;

  ~MatchBattleController() override;

  void Initialize(IGameRoot* root) override;
  void Reset() override;
  void UpdateFromGSResponce(const BrelloqDraskel::Data::ResultModels::SignInResultModel&) override {}
  // The older message codes: the match won, lost, challenged, cancelled,
  // started, the shoot-out started and the bot ladder's winner.
  void CheckMessage(const data::json::ValueRecord& msgData, const std::string& msgCode) override;
  bool CanCheckMessage(const std::string& msgType, const data::json::ValueRecord& data) override;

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

  // True at Selection while the club runs no other action.
  bool IsCanPlayMatchNow() const;
  // The older attacks and answers, without a server call: an attack only
  // resynchronises the clock and never calls back; one that cannot start,
  // and every bot attack, calls back false.
  void AttackTeam(const engine::Guid& userId, bool isAcceptRules, std::function<void(bool)> callback);
  void AttackBotTeam(std::function<void(bool)> callback);
  // Without a battle model: back to Selection, the match info stale, the
  // state event, the callback. With one: nothing.
  void CancelMatch(Callback callback);
  // Without a battle model: the match info stale and the callback. With one:
  // two warnings and no callback.
  void AcceptMatch(int bonusAttack, int bonusDefense, int bonusMotivation, int bonusGoalkeeper, int bonusTrain,
                   Callback callback);
  // A match timer of the interface ran out ("accept" or "finish").
  void MatchTimerManualUpdate(std::string_view mode);
  std::string lastTimerMode;
  void GetMatchInfoAtStart() {}

  MatchBattleStates CurrentMatchBattleState() const { return _currentMatchBattleState; }
  void CurrentMatchBattleState(MatchBattleStates state) { _currentMatchBattleState = state; }
  // The older battle, whose times the home bar's countdown reads; only the
  // older message codes create it.
  MatchBattleModel* matchBattleModel() const { return _matchBattleModel.get(); }
  void matchBattleModel(std::unique_ptr<MatchBattleModel> model) { _matchBattleModel = std::move(model); }
  bool NeedMatchInfoUpdate() const { return _needMatchInfoUpdate; }
  bool NeedUpdateMatchHistory() const { return _needUpdateMatchHistory; }
  int LastWinLoosePopupNum() const { return _lastWinLoosePopupNum; }
  const MissedResultWatch& ResultWatch() const { return resultWatch_; }
  // The older selection and history; nothing in this client creates them.
  Models::MatchSelectionModel* MatchSelectionModel() const { return _matchSelectionModel.get(); }
  Models::MatchBattleHistoryModel* MatchHistoryModel() const { return _matchHistoryModel.get(); }
  Models::MatchBotModeModel* MatchBotModeModel() const { return _matchBotModeModel.get(); }
  void MatchBotModeModel(std::unique_ptr<Models::MatchBotModeModel> model) { _matchBotModeModel = std::move(model); }
  bool IsBattleMode() const { return false; }
  Models::AttackTeamModel* AttackTeamInfo() const { return _attackTeamInfoModel.get(); }

 private:
  void DeliverResult(int number, std::shared_ptr<CompleteMatchResultModel> result, bool win);
  // Creates the battle model when there is none and reads the "battle" entry into it.
  void ParseBattle(const data::json::ValueRecord& battle);
  void ChallengedToMatchBattle(const data::json::ValueRecord* battle);
  void MatchBattleCanceled();

  IGameRoot* root_ = nullptr;
  MatchBattleStates _currentMatchBattleState = MatchBattleStates::Selection;
  bool _needMatchInfoUpdate = true;
  bool _needUpdateMatchHistory = true;
  int _lastWinLoosePopupNum = 0;
  std::unique_ptr<Models::AttackTeamModel> _attackTeamInfoModel;
  std::unique_ptr<MatchBattleModel> _matchBattleModel;
  std::unique_ptr<Models::MatchSelectionModel> _matchSelectionModel;
  std::unique_ptr<Models::MatchBattleHistoryModel> _matchHistoryModel;
  std::unique_ptr<Models::MatchBotModeModel> _matchBotModeModel;
  engine::DelayedCall resultCall_;
  MissedResultWatch resultWatch_{[this](std::shared_ptr<CompleteMatchResultModel> result) {
    WSChatOnOnMatchCompleteMessageReceived(std::move(result));
  }};
};

}  // namespace Tamvire::Game::Controllers

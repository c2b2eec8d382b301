#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "shell/controllers/ControllerStandIn.h"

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

// Stands in for the controller of match battles until that feature is built.
class MatchBattleController final : public ControllerStandIn,
                                    public StandInResponceHandler<MatchBattleController>,
                                    public StandInMessageChecker<MatchBattleController> {
 public:
  MatchBattleController() : ControllerStandIn("MatchBattleController") {}

  std::string lastTimerMode;

  static constexpr std::string_view MatchStateChangedEvent = "MatchBattleController.matchStateChangedEvent";
  MatchBattleStates CurrentMatchBattleState() const { return currentMatchBattleState_; }
  void CurrentMatchBattleState(MatchBattleStates state) { currentMatchBattleState_ = state; }
  // The running match's times; absent while no match runs.
  MatchBattleModel* matchBattleModel() const { return matchBattleModel_.get(); }
  void matchBattleModel(std::unique_ptr<MatchBattleModel> model) { matchBattleModel_ = std::move(model); }

  // A match timer of the interface ran out ("accept" or "finish").
  void MatchTimerManualUpdate(std::string_view mode) {
    lastTimerMode = std::string(mode);
    LogCall("MatchTimerManualUpdate");
  }

 private:
  MatchBattleStates currentMatchBattleState_ = MatchBattleStates::Selection;
  std::unique_ptr<MatchBattleModel> matchBattleModel_;
};

}  // namespace Tamvire::Game::Controllers

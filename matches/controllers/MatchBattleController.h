#pragma once

#include <string>
#include <string_view>

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of match battles until that feature is built.
class MatchBattleController final : public ControllerStandIn,
                                    public StandInResponceHandler<MatchBattleController>,
                                    public StandInMessageChecker<MatchBattleController> {
 public:
  MatchBattleController() : ControllerStandIn("MatchBattleController") {}

  std::string lastTimerMode;

  // A match timer of the interface ran out ("accept" or "finish").
  void MatchTimerManualUpdate(std::string_view mode) {
    lastTimerMode = std::string(mode);
    LogCall("MatchTimerManualUpdate");
  }
};

}  // namespace Tamvire::Game::Controllers

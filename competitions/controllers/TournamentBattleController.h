#pragma once

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of tournament battles (cups) until that feature is built.
class TournamentBattleController final : public ControllerStandIn,
                                         public StandInResponceHandler<TournamentBattleController>,
                                         public StandInMessageChecker<TournamentBattleController> {
 public:
  TournamentBattleController() : ControllerStandIn("TournamentBattleController") {}
};

}  // namespace Tamvire::Game::Controllers

#pragma once

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of user leagues until that feature is built.
class LeagueController final : public ControllerStandIn, public StandInResponceHandler<LeagueController> {
 public:
  LeagueController() : ControllerStandIn("LeagueController") {}
};

}  // namespace Tamvire::Game::Controllers

#pragma once

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of the tourney until that feature is built.
class TourneyController final : public ControllerStandIn,
                                public StandInResponceHandler<TourneyController>,
                                public StandInMessageChecker<TourneyController> {
 public:
  TourneyController() : ControllerStandIn("TourneyController") {}
};

}  // namespace Tamvire::Game::Controllers

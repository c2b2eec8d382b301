#pragma once

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of the rating lists until that feature is built.
class RatingController final : public ControllerStandIn, public StandInMessageChecker<RatingController> {
 public:
  RatingController() : ControllerStandIn("RatingController") {}
};

}  // namespace Tamvire::Game::Controllers

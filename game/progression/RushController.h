#pragma once

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of the rush event until that feature is built.
class RushController final : public ControllerStandIn {
 public:
  RushController() : ControllerStandIn("RushController") {}
};

}  // namespace Tamvire::Game::Controllers

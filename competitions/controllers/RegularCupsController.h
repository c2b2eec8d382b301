#pragma once

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of the weekly regular cups until that feature is built.
class RegularCupsController final : public ControllerStandIn {
 public:
  RegularCupsController() : ControllerStandIn("RegularCupsController") {}
};

}  // namespace Tamvire::Game::Controllers

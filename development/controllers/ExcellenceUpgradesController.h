#pragma once

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of excellence upgrades until that feature is built.
class ExcellenceUpgradesController final : public ControllerStandIn {
 public:
  ExcellenceUpgradesController() : ControllerStandIn("ExcellenceUpgradesController") {}
};

}  // namespace Tamvire::Game::Controllers

#pragma once

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of the fuss event until that feature is built.
class FussController final : public ControllerStandIn {
 public:
  FussController() : ControllerStandIn("FussController") {}
};

}  // namespace Tamvire::Game::Controllers

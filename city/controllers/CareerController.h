#pragma once

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of the career ladder until that feature is built.
class CareerController final : public ControllerStandIn {
 public:
  CareerController() : ControllerStandIn("CareerController") {}
};

}  // namespace Tamvire::Game::Controllers

#pragma once

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of the olymp ladders until that feature is built.
class OlympController final : public ControllerStandIn {
 public:
  OlympController() : ControllerStandIn("OlympController") {}
};

}  // namespace Tamvire::Game::Controllers

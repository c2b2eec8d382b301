#pragma once

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of the city until that feature is built.
class CityController final : public ControllerStandIn {
 public:
  CityController() : ControllerStandIn("CityController") {}
};

}  // namespace Tamvire::Game::Controllers

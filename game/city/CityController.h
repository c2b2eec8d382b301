#pragma once

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of the city until that feature is built.
class CityController final : public ControllerStandIn {
 public:
  CityController() : ControllerStandIn("CityController") {}

  // The highest football power the club has reached; the main screen raises it.
  int MaxFootballPower = 0;
};

}  // namespace Tamvire::Game::Controllers

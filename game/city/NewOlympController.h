#pragma once

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of the new olymp ladder until that feature is built.
class NewOlympController final : public ControllerStandIn {
 public:
  NewOlympController() : ControllerStandIn("NewOlympController") {}
};

}  // namespace Tamvire::Game::Controllers

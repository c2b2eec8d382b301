#pragma once

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of the administration tools until that feature is built.
class GSAdminController final : public ControllerStandIn {
 public:
  GSAdminController() : ControllerStandIn("GSAdminController") {}
};

}  // namespace Tamvire::Game::Controllers

#pragma once

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of the referral (agent) programme until that feature is built.
class AgentController final : public ControllerStandIn, public StandInMessageChecker<AgentController> {
 public:
  AgentController() : ControllerStandIn("AgentController") {}
};

}  // namespace Tamvire::Game::Controllers

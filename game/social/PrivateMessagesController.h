#pragma once

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of private messages until that feature is built.
class PrivateMessagesController final : public ControllerStandIn,
                                        public StandInMessageChecker<PrivateMessagesController> {
 public:
  PrivateMessagesController() : ControllerStandIn("PrivateMessagesController") {}
};

}  // namespace Tamvire::Game::Controllers

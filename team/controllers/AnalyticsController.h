#pragma once

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of the squad report until that feature is built.
class AnalyticsController final : public ControllerStandIn,
                                  public StandInResponceHandler<AnalyticsController> {
 public:
  AnalyticsController() : ControllerStandIn("AnalyticsController") {}
};

}  // namespace Tamvire::Game::Controllers

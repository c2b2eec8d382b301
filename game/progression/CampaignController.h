#pragma once

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of the campaign until that feature is built.
class CampaignController final : public ControllerStandIn,
                                 public StandInResponceHandler<CampaignController>,
                                 public StandInMessageChecker<CampaignController> {
 public:
  CampaignController() : ControllerStandIn("CampaignController") {}
};

}  // namespace Tamvire::Game::Controllers

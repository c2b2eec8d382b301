#pragma once

#include <functional>
#include <utility>

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of the signed-in club and its wallet until that feature is built.
class TeamController final : public ControllerStandIn,
                             public StandInResponceHandler<TeamController>,
                             public StandInMessageChecker<TeamController> {
 public:
  TeamController() : ControllerStandIn("TeamController") {}

  int energy = 0;
  std::function<void()> pendingTeamInfo;

  void UpdateEnergyValue(int energyValue) {
    energy = energyValue;
    LogCall("UpdateEnergyValue");
  }
  // Asks the server: the stand-in does not call back.
  void UpdateEnergy(int, std::function<void()>) { LogCall("UpdateEnergy"); }
  // Asks the server for the club record: the callback is kept, never called.
  void LoadTeamInfo(std::function<void()> callback, bool, bool, bool, bool, bool) {
    pendingTeamInfo = std::move(callback);
    LogCall("LoadTeamInfo");
  }
};

}  // namespace Tamvire::Game::Controllers

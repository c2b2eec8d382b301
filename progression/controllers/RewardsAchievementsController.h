#pragma once

#include <functional>

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of rewards and achievements until that feature is built.
class RewardsAchievementsController final : public ControllerStandIn,
                                            public StandInResponceHandler<RewardsAchievementsController>,
                                            public StandInMessageChecker<RewardsAchievementsController> {
 public:
  RewardsAchievementsController() : ControllerStandIn("RewardsAchievementsController") {}

  int _rewardsCount = 0;

  void RewardsCount(int count) {
    _rewardsCount = count;
    LogCall("RewardsCount");
  }
  // Asks the server: the stand-in does not call back.
  void LoadRewards(std::function<void()>, bool, bool) { LogCall("LoadRewards"); }
};

}  // namespace Tamvire::Game::Controllers

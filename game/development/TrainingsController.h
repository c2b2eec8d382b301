#pragma once

#include <functional>

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of trainings until that feature is built.
class TrainingsController final : public ControllerStandIn,
                                  public StandInResponceHandler<TrainingsController>,
                                  public StandInMessageChecker<TrainingsController> {
 public:
  TrainingsController() : ControllerStandIn("TrainingsController") {}

  // The trainings available; nothing but tests sets it.
  int trainingsCount = 0;

  // Asks the server: the stand-in does not call back.
  void RefreshTrainings(bool, bool, std::function<void()>, bool) { LogCall("RefreshTrainings"); }
};

}  // namespace Tamvire::Game::Controllers

#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of daily tasks until that feature is built.
class DailyTasksController final : public ControllerStandIn,
                                   public StandInResponceHandler<DailyTasksController>,
                                   public StandInMessageChecker<DailyTasksController> {
 public:
  DailyTasksController() : ControllerStandIn("DailyTasksController") {}

  decltype(SignInResultModel::UserDailyQuestsDto) model;

  void SetModel(decltype(SignInResultModel::UserDailyQuestsDto) data) {
    model = std::move(data);
    LogCall("SetModel");
  }
  // Asks the server: the stand-in does not call back.
  void GetTasksData(std::function<void()>, bool) { LogCall("GetTasksData"); }
};

}  // namespace Tamvire::Game::Controllers

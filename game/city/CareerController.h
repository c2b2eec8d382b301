#pragma once

#include <functional>
#include <memory>

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of the career ladder until that feature is built.
class CareerController final : public ControllerStandIn {
 public:
  CareerController() : ControllerStandIn("CareerController") {}

  // The loaded career state; the stand-in never loads one.
  std::shared_ptr<const void> Model;
  bool NeedUpdate = true;

  // Asks the server: the stand-in does not call back.
  void GetUserInfo(std::function<void()>) { LogCall("GetUserInfo"); }
};

}  // namespace Tamvire::Game::Controllers

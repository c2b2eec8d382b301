#pragma once

#include <any>
#include <functional>

#include "engine/types/Guid.h"
#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of excellence upgrades until that feature is built.
class ExcellenceUpgradesController final : public ControllerStandIn {
 public:
  ExcellenceUpgradesController() : ControllerStandIn("ExcellenceUpgradesController") {}

  // The excellence upgrade data of a player. Asks the server: the stand-in
  // does not call back.
  void GetData(engine::Guid, int, std::function<void(std::any)>) { LogCall("GetData"); }
};

}  // namespace Tamvire::Game::Controllers

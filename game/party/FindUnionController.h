#pragma once

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of the find-union board until that feature is built.
class FindUnionController final : public ControllerStandIn {
 public:
  FindUnionController() : ControllerStandIn("FindUnionController") {}
};

}  // namespace Tamvire::Game::Controllers

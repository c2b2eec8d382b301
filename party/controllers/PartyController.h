#pragma once

#include <memory>
#include <utility>

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of parties until that feature is built.
class PartyController final : public ControllerStandIn {
 public:
  PartyController() : ControllerStandIn("PartyController") {}

  decltype(SignInResultModel::Party) party;

  void SetParty(decltype(SignInResultModel::Party) data) {
    if (data) party = std::move(data);
    LogCall("SetParty");
  }
};

}  // namespace Tamvire::Game::Controllers

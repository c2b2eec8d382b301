#pragma once

#include <memory>
#include <utility>

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of captain parties until that feature is built.
class CaptainPartyController final : public ControllerStandIn {
 public:
  CaptainPartyController() : ControllerStandIn("CaptainPartyController") {}

  decltype(SignInResultModel::CaptainPartyCupsRewards) rewards;
  decltype(SignInResultModel::CaptainParty) party;

  void SetRewards(decltype(SignInResultModel::CaptainPartyCupsRewards) data) {
    rewards = std::move(data);
    LogCall("SetRewards");
  }
  void SetParty(decltype(SignInResultModel::CaptainParty) data) {
    if (data) party = std::move(data);
    LogCall("SetParty");
  }
};

}  // namespace Tamvire::Game::Controllers

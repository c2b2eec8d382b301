#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of parties until that feature is built.
class PartyController final : public ControllerStandIn {
 public:
  using Callback = std::function<void()>;

  PartyController() : ControllerStandIn("PartyController") {}

  // Recorded and never answered.
  void Invite(const engine::Guid& userId, Callback callback) { Record("Invite", userId, std::move(callback)); }
  void ExcludeMember(const engine::Guid& memberId, Callback callback) {
    Record("ExcludeMember", memberId, std::move(callback));
  }

  decltype(SignInResultModel::Party) party;

  void SetParty(decltype(SignInResultModel::Party) data) {
    if (data) party = std::move(data);
    LogCall("SetParty");
  }
};

}  // namespace Tamvire::Game::Controllers

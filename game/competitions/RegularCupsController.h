#pragma once

#include <optional>

#include "engine/types/DateTime.h"
#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of the weekly regular cups until that
// feature is built. It keeps the end of the weekly cup's registration from
// every sign-in.
class RegularCupsController final : public ControllerStandIn {
 public:
  RegularCupsController() : ControllerStandIn("RegularCupsController") {}

  void ReadConfiguration(const SignInResultModel& data) { endRegistrationDT_ = data.RegularkaEndRegistration; }
  const std::optional<engine::DateTime>& EndRegistrationDT() const { return endRegistrationDT_; }

 private:
  std::optional<engine::DateTime> endRegistrationDT_;
};

}  // namespace Tamvire::Game::Controllers

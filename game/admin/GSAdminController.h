#pragma once

#include "data/records/ConfigurationLoadingExtensions.h"
#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of the administration tools until that
// feature is built. It keeps the administrator and maintenance flags that
// the server constants hand it at every sign-in, and the technical-works flag
// the hub sets.
class GSAdminController final : public ControllerStandIn {
 public:
  GSAdminController() : ControllerStandIn("GSAdminController") {}

  // "isAdmin" and "isMaintenance", each only when present.
  void ReadConfiguration(const SignInResultModel& data) {
    using Config = BrelloqDraskel::Data::InfoModels::ConfigurationLoadingExtensions;
    if (!data.ConfigurationInfo) return;
    const auto& list = *data.ConfigurationInfo;
    if (Config::ContainsKey(list, "isAdmin")) isAdmin_ = Config::GetBoolean(list, "isAdmin");
    if (Config::ContainsKey(list, "isMaintenance")) isMaintenance_ = Config::GetBoolean(list, "isMaintenance");
  }

  bool IsAdmin() const { return isAdmin_; }
  bool IsMaintenance() const { return isMaintenance_; }
  // Technical works under way, as the hub's maintenance messages report them
  // to an administrator.
  bool IsTechWorks() const { return _isTechWorks; }
  void IsTechWorks(bool value) { _isTechWorks = value; }

 private:
  bool isAdmin_ = false;
  bool isMaintenance_ = false;
  bool _isTechWorks = false;
};

}  // namespace Tamvire::Game::Controllers

#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "data/records/party/CaptainPartyCupWeekDto.h"
#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of captain parties until that feature is built.
class CaptainPartyController final : public ControllerStandIn {
 public:
  using Callback = std::function<void()>;

  CaptainPartyController() : ControllerStandIn("CaptainPartyController") {}

  // Recorded and never answered.
  void Invite(const engine::Guid& userId, Callback callback) { Record("Invite", userId, std::move(callback)); }
  void ExcludeMember(const engine::Guid& memberId, Callback callback) {
    Record("ExcludeMember", memberId, std::move(callback));
  }

  decltype(SignInResultModel::CaptainPartyCupsRewards) rewards;
  decltype(SignInResultModel::CaptainParty) party;
  // The current week of the captains' cup; none until the feature loads one.
  std::shared_ptr<Network::Data::DataModels::Party::CaptainPartyCupWeekDto> _week;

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

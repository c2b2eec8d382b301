#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/social/AgentStatisticModel.h"
#include "shell/controllers/ICheckMessages.h"
#include "shell/controllers/IGameController.h"

namespace Tamvire::Game::Controllers {

// The referral (agent) programme: holds the player's referral statistic once
// there is one. The server has no operation for it yet, so the statistic
// request answers at once and Statistic stays absent.
class AgentController final : public IGameController, public ICheckMessages {
 public:
  using AgentStatisticModel = Models::AgentStatisticModel;

  void Initialize(IGameRoot* root) override { root_ = root; }
  void Reset() override {}

  // Logs that the statistic has no source and calls back at once, leaving
  // Statistic as it is.
  void GetAgentStatistic(const std::function<void()>& callback);

  const std::optional<AgentStatisticModel>& Statistic() const { return statistic_; }
  void Statistic(std::optional<AgentStatisticModel> value) { statistic_ = value; }
  IGameRoot* Root() const { return root_; }

  bool CanCheckMessage(const std::string&, const data::json::ValueRecord&) override { return false; }
  void CheckMessage(const data::json::ValueRecord&, const std::string&) override {}

 private:
  IGameRoot* root_ = nullptr;
  std::optional<AgentStatisticModel> statistic_;
};

}  // namespace Tamvire::Game::Controllers

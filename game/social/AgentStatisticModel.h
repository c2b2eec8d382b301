#pragma once

#include "data/json/ValueRecord.h"

namespace Tamvire::Game::Models {

// The player's referral statistic: how many players joined with the player's
// code, the gold earned from them, and the code itself.
struct AgentStatisticModel {
  int InvitedPlayers = 0;
  int AgentGetRewards = 0;
  int Code = 0;

  AgentStatisticModel() = default;
  // Reads the older dictionary payload; a missing or unreadable key stays 0.
  explicit AgentStatisticModel(const data::json::ValueRecord& data)
      : InvitedPlayers(data.GetInt("invitedPlayers").value_or(0)),
        AgentGetRewards(data.GetInt("agentGetRewards").value_or(0)),
        Code(data.GetInt("code").value_or(0)) {}
};

}  // namespace Tamvire::Game::Models

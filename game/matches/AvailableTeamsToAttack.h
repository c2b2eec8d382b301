#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/json/Fields.h"
#include "game/matches/EnemyTeamModel.h"

namespace Tamvire::Game::Models {

// The rivals an older single-rival match can be played against, with the
// energy an attack and a bot match cost and the times of a challenge.
struct AvailableTeamsToAttack {
  std::shared_ptr<std::vector<EnemyTeamModel>> Teams;
  std::int32_t EnergyCost = 0;
  std::int32_t EnergyCostBot = 0;
  // Seconds the challenged club has to accept.
  std::int32_t AcceptTime = 0;
  std::int32_t BattleTimeSeconds = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = AvailableTeamsToAttack;
    return Fields(Field<&M::Teams>("Teams"), Field<&M::EnergyCost>("EnergyCost"),
                  Field<&M::EnergyCostBot>("EnergyCostBot"), Field<&M::AcceptTime>("AcceptTime"),
                  Field<&M::BattleTimeSeconds>("BattleTimeSeconds"));
  }
};

}  // namespace Tamvire::Game::Models

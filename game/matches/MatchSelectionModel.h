#pragma once

#include <cstdint>
#include <vector>

#include "data/json/ValueRecord.h"
#include "game/matches/AvailableTeamsToAttack.h"
#include "game/matches/MatchPlayerModel.h"

namespace Tamvire::Game::Models {

// The clubs an older single-rival match could be played against, with the
// energy prices and the times of a challenge. Nothing in this client creates one.
class MatchSelectionModel {
 public:
  std::int32_t EnergyCost() const { return _energyCost; }
  std::int32_t EnergyCostBot() const { return _energyCostBot; }
  std::int32_t AcceptTimeSeconds() const { return _acceptTimeSeconds; }
  std::int32_t BattleTimeSeconds() const { return _battleTimeSeconds; }
  const std::vector<MatchPlayerModel>& Enemies() const { return _enemies; }

  void Parse(const AvailableTeamsToAttack& data) {
    _energyCost = data.EnergyCost;
    _energyCostBot = data.EnergyCostBot;
    _acceptTimeSeconds = data.AcceptTime;
    _battleTimeSeconds = data.BattleTimeSeconds;
    _enemies.clear();
    if (data.Teams) {
      for (const EnemyTeamModel& team : *data.Teams) _enemies.push_back(MatchPlayerModel::From(team));
    }
  }
  // From the older record: the four numbers when present; "teams", when
  // present, replaces the rivals with sides that name no club.
  void Parse(const data::json::ValueRecord& data) {
    if (auto v = data.GetInt("energyCost")) _energyCost = *v;
    if (auto v = data.GetInt("energyCostBot")) _energyCostBot = *v;
    if (auto v = data.GetInt("acceptTime")) _acceptTimeSeconds = *v;
    if (auto v = data.GetInt("battleTimeSeconds")) _battleTimeSeconds = *v;
    if (auto teams = data.GetList("teams")) {
      _enemies.clear();
      _enemies.resize(teams->size());
    }
  }

 private:
  std::int32_t _energyCost = 0;
  std::int32_t _energyCostBot = 0;
  std::int32_t _acceptTimeSeconds = 0;
  std::int32_t _battleTimeSeconds = 0;
  std::vector<MatchPlayerModel> _enemies;
};

}  // namespace Tamvire::Game::Models

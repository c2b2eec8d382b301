#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/json/ValueRecord.h"
#include "data/models/IGSParse.h"
#include "data/records/older/TournamentPlayerDataModel.h"
#include "engine/types/Guid.h"

namespace Tamvire::Game::Models {

class TeamModel;

// A participant's counters for the round being shown.
struct ResultsTournament final : IGSParse {
  std::int32_t TotalGoals = 0;
  std::int32_t Wins = 0;
  std::int32_t Loss = 0;
  std::int32_t Points = 0;
  std::int32_t WinsBullites = 0;
  std::int32_t LossBullites = 0;
  std::int32_t PassedGoals = 0;

  // "points", "wins" and "lost" are expected; a missing one keeps 0 and
  // logs a warning. The other counters are read when present.
  void Parse(const data::json::ValueRecord& data) override;
};

// A cup participant: the club's user id, name and logo (what the rink view
// draws) and its standing in the cup. The team identity is held inline
// rather than as a TeamInfoModel so the rink view keeps reading it by value.
struct TournamentUserModel final : IGSParse {
  engine::Guid UserId;
  std::string Name;
  std::int32_t LogoId = 0;
  float LogoColor = 0;
  float LogoSaturation = 0;

  std::int32_t TotalGoals = 0;
  std::int32_t Wins = 0;
  std::int32_t Loss = 0;
  std::int32_t Points = 0;
  std::int32_t WinsBullites = 0;
  std::int32_t LossBullites = 0;
  std::int32_t PassedGoals = 0;
  std::int32_t CupsWin = 0;
  std::shared_ptr<ResultsTournament> CurrentViewResult;
  // Entry i is the opponent of round i.
  std::vector<engine::Guid> Opponents;
  // The place, or the number in a cup being gathered; 1 wins a finished cup.
  std::int32_t Position = 0;
  std::int32_t SkillAttack = 0;
  std::int32_t SkillDefense = 0;
  std::int32_t SkillGoalkeeper = 0;
  std::int32_t SkillMotivation = 0;
  std::int32_t SkillPhysical = 0;
  std::string KeySkill1;
  std::string KeySkill2;

  TournamentUserModel() = default;
  // From an older participant record; see Parse.
  explicit TournamentUserModel(const data::json::ValueRecord& data);
  // From the JSON participant record; a record without a player id gives
  // the empty id and a warning.
  explicit TournamentUserModel(const BrelloqDraskel::Data::DataModels::TournamentPlayerDataModel& data);
  // The signed-in club with every counter 0.
  explicit TournamentUserModel(const TeamModel& team);

  // The older record carries no team identity this reader takes, so the id
  // is a fresh one ("todo: fix this" is logged). "points", "wins", "lost"
  // are expected (a missing one keeps 0 with a warning); "totalGoals" falls
  // back to "goals" and "number" to "position"; every other key is read
  // only when present.
  void Parse(const data::json::ValueRecord& data) override;

  bool IsMe() const;
};

}  // namespace Tamvire::Game::Models

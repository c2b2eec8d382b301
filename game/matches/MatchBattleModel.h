#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/json/ValueRecord.h"
#include "data/models/AreaDataModel.h"
#include "data/records/matches/BattleDataModel.h"
#include "game/matches/MatchPlayerModel.h"
#include "game/matches/ScoreModel.h"

namespace Tamvire::Game::Controllers {

// The older single-rival battle: its times (server Unix seconds, periods in
// seconds), both sides and the score steps. Only the older message codes
// fill it (Parse); the home bar's countdown reads its times. The typed record
// (BattleDataModel) reads the same way, though no call answers with one.
struct MatchBattleModel {
  std::string battleId;
  std::int64_t endAcceptTime = 0;
  std::int64_t startTime = 0;
  std::int64_t endBattleTime = 0;
  std::int64_t endBullits = 0;
  std::vector<std::int64_t> endPeriods;
  // Per period: its start cue is done. The first is always; a period whose
  // end has passed is too.
  std::vector<bool> periodsSong;
  int acceptTimeSeconds = 0;
  int matchTimeSeconds = 0;
  int acceptDeffenceBonusBefore = 0;
  int acceptDeffenceBonusAfter = 0;
  int cancelPenaltyPrice = 0;
  int sizeRealTimePeriod = 0;
  int sizeVisualTimePeriod = 0;
  bool battleStarted = false;
  bool bullitesStarted = false;
  bool isBattleMode = false;
  bool enemyAttacked = false;
  Models::MatchPlayerModel attacker;
  Models::MatchPlayerModel attacked;
  std::vector<Models::ScoreModel> scoreData;
  // The rink actions by time.
  std::vector<Models::Area::AreaDataModel> actionsArea;

  // From the older dictionary-of-values record. A required key that is
  // missing or of another kind stops the read with a warning (false); the
  // values read before it stay. Times are read as 64-bit numbers.
  bool Parse(const data::json::ValueRecord& data);
  // From the typed record. The timeline is moved so that its first rink
  // action falls on the battle's start (without rink actions it stays as
  // sent); the rink actions are sorted by their 64-bit times.
  void Parse(const BrelloqDraskel::Data::DataModels::BattleDataModel& data);
  // The sides as the signed-in club sees them: its own, the rival's.
  const Models::MatchPlayerModel& GetMyTeam() const;
  const Models::MatchPlayerModel& GetEnemyTeam() const;
  // One flag per period end: the first true, every past one true.
  static std::vector<bool> PeriodFlags(const std::vector<std::int64_t>& ends);

 private:
  void SortActions();
};

}  // namespace Tamvire::Game::Controllers

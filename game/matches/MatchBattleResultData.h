#pragma once

#include <cstdint>
#include <string>

#include "data/json/ValueRecord.h"
#include "data/records/matches/BattleHistoryDataModel.h"
#include "game/matches/MatchPlayerModel.h"

namespace Tamvire::Game::Models {

// One finished older battle as its history lists it: won or not, cancelled,
// the score ("B" after a shoot-out, the winner's goals first), the rival.
class MatchBattleResultData {
 public:
  bool MyTeamWinner() const { return _myTeamWinner; }
  bool IsCanceled() const { return _isCanceled; }
  const std::string& ResultString() const { return _resultString; }
  const MatchPlayerModel& EnemyTeam() const { return _enemyTeam; }
  std::int64_t StartTimeStamp() const { return _startTime; }
  std::int32_t CancelPenaltyPrice() const { return _cancelPenaltyPrice; }

  // From the typed record, by its first two clubs; fewer than two: false
  // with a warning, nothing read.
  bool Parse(const BrelloqDraskel::Data::DataModels::BattleHistoryDataModel& data);
  // From the older record ("isCanceled", "startTime", "cancelPenaltyPrice",
  // the first two "players"); it names no club, so the rival's id stays
  // empty and the battle counts as not won. A required key missing: false.
  bool Parse(const data::json::ValueRecord& data);

 private:
  bool _myTeamWinner = false;
  bool _isCanceled = false;
  std::string _resultString;
  MatchPlayerModel _enemyTeam;
  std::int64_t _startTime = 0;
  std::int32_t _cancelPenaltyPrice = 0;
};

}  // namespace Tamvire::Game::Models

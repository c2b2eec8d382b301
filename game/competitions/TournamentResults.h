#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/json/ValueRecord.h"
#include "data/models/AreaDataModel.h"
#include "data/models/IGSParse.h"
#include "data/records/older/TournamentDataModel.h"
#include "engine/types/Guid.h"
#include "game/matches/ScoreModel.h"

namespace Tamvire::Game::Models {

// One match of a player cup's round.
struct TournamentResultObject final : IGSParse {
  std::int32_t GoalsPlayer1 = 0;
  std::int32_t GoalsPlayer2 = 0;
  engine::Guid NumberPlayer1;
  engine::Guid NumberPlayer2;
  bool IsBullites = false;

  TournamentResultObject() = default;
  explicit TournamentResultObject(const BrelloqDraskel::Data::InfoModels::ResultsBattlesInfoModel& data);

  // Reads "goalsPlayer1", "goalsPlayer2", "numberPlayer1", "numberPlayer2"
  // and "isBullites"; see TryRead.
  void Parse(const data::json::ValueRecord& data) override;
  // Every key is required: a record missing one (or holding an id that is
  // not a GUID) yields false with a warning and leaves the match unchanged.
  bool TryRead(const data::json::ValueRecord& data);

  bool IsOur(const engine::Guid& idUser) const { return NumberPlayer1 == idUser || NumberPlayer2 == idUser; }
  bool IsOur(const engine::Guid& idUser1, const engine::Guid& idUser2) const {
    return (NumberPlayer1 == idUser1 && NumberPlayer2 == idUser2) ||
           (NumberPlayer1 == idUser2 && NumberPlayer2 == idUser1);
  }
};

using RoundResults = std::vector<std::vector<TournamentResultObject>>;

// The rounds' match lists of an older record: keys "0" to rounds - 1 of a
// record, each a list of match records. A missing round becomes an empty one
// and a match record missing a key is skipped, each with a warning.
RoundResults ReadRoundResults(const data::json::ValueRecord& record, int rounds);
// The same from the JSON record's map.
RoundResults ReadRoundResults(
    const std::map<int, std::vector<BrelloqDraskel::Data::InfoModels::ResultsBattlesInfoModel>>& record,
    int rounds);

// One match's goal events.
struct TournamentFullBattleInfo final : IGSParse {
  std::vector<ScoreModel> GoalsTime;
  engine::Guid Player1;
  engine::Guid Player2;
  bool IsBullites = false;

  TournamentFullBattleInfo() = default;
  explicit TournamentFullBattleInfo(const BrelloqDraskel::Data::InfoModels::BattlesInfoModel& data);

  // "goalsTime" (goal records), "player1", "player2" (GUID text) and
  // "isBullites", each read when present.
  void Parse(const data::json::ValueRecord& data) override;

  bool IsMe() const;
  bool IsMePlayer1() const;
};

// The goal events of every round.
struct TournamentOtherInfo final : IGSParse {
  std::vector<std::vector<TournamentFullBattleInfo>> BattleInfo;

  TournamentOtherInfo() = default;
  // "battlesInfo" with keys "0" to rounds - 1; a missing round is empty, with a warning.
  TournamentOtherInfo(const data::json::ValueRecord& data, int rounds);
  TournamentOtherInfo(const BrelloqDraskel::Data::DataModels::BattlesResultsOtherInfoModel& data, int rounds);

  // The round count is part of the record's reading, so this form only warns.
  void Parse(const data::json::ValueRecord& data) override;
};

// The match details of a player cup.
struct TournamentFullResultBattles final : IGSParse {
  // The most area lists kept; later indexes are ignored.
  static constexpr int kMaxAreaLists = 12;

  // Per round the end times of its periods: 0-2 the periods, 3 the shoot-out.
  std::vector<std::vector<std::int64_t>> EndPeriods;
  TournamentOtherInfo OtherInfo;
  // Read from index 0 up while present, each sorted by event time.
  std::vector<std::vector<Area::AreaDataModel>> VisualAreaGoals;

  TournamentFullResultBattles() = default;
  TournamentFullResultBattles(const data::json::ValueRecord& data, int rounds);
  TournamentFullResultBattles(const BrelloqDraskel::Data::DataModels::BattlesResultsDataModel& data, int rounds);

  // The round count is part of the record's reading, so this form only warns.
  void Parse(const data::json::ValueRecord& data) override;
};

}  // namespace Tamvire::Game::Models

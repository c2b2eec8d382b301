#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/json/ValueRecord.h"
#include "data/models/IGSParse.h"
#include "game/matches/TournamentUserModel.h"

namespace Tamvire::Game::Models {

enum class TourneyStates : std::int32_t {
  BattlePreparation = 0,
  BattleStarted = 1,
  BattlePlayed = 2,
  EndTourney = 3,
  PlayOff = 4,
  None = 1000,
};

// One tourney of a class: days of cups, then a play-off.
struct TourneyModel final : IGSParse {
  int CurrentBattleTourney = 1;
  int IdTourney = 0;
  int ClassesType = 0;
  std::int64_t StartTime = 0;
  std::int64_t NextTourneyTimeStart = 0;
  TourneyStates StateBattle = TourneyStates::None;
  std::vector<TournamentUserModel> Players;
  // The other classes' tourney states; none until a record carries "others".
  std::optional<std::vector<TourneyStates>> OthersStates;

  TourneyModel() = default;
  explicit TourneyModel(const data::json::ValueRecord& data) { Parse(data); }

  // "day", "idTourney", "stateBattle", "startTime", "nextTourneyTimeStart",
  // "classesType" when present; "others" replaces OthersStates (cleared
  // first) and "players" rebuilds Players.
  void Parse(const data::json::ValueRecord& data) override;
  bool AllTourneysPlayoff() const;
};

}  // namespace Tamvire::Game::Models

/*
 * Models a cup as a tree of JSON records. TournamentDataModel at the top holds the settings,
 * players, times and progress, and reaches match data by two routes: ResultsBattles gives the
 * scores per round directly, while FullResultsBattles leads through OtherInfo to the goal events
 * and also holds period ends and area events. The small records come first because later ones hold
 * them by value in lists and maps. Pointers in the tree start null, so each step of a route needs
 * its own check.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/enums/DataEnums.h"
#include "data/json/Fields.h"
#include "data/records/older/TournamentPlayerDataModel.h"
#include "data/records/older/VisualAreaInfoModel.h"
#include "data/records/RecordCodecs.h"
#include "engine/types/Guid.h"

// The records of the older player-created cups. Maps keyed by int travel as
// objects whose keys are decimal numbers; the round maps are keyed by the
// round index counted from 0.

namespace BrelloqDraskel::Data::InfoModels {

// One match result of a round.
struct ResultsBattlesInfoModel {
  std::int32_t GoalsPlayer1 = 0;
  std::int32_t GoalsPlayer2 = 0;
  // Despite the word Number these are ids, paired with the goals by suffix: GoalsPlayer1 belongs
  // to NumberPlayer1, so swapping the players means swapping the goals too.
  engine::Guid NumberPlayer1;
  engine::Guid NumberPlayer2;
  bool IsBullites = false;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = ResultsBattlesInfoModel;
    return Fields(Field<&M::GoalsPlayer1>("GoalsPlayer1"), Field<&M::GoalsPlayer2>("GoalsPlayer2"),
                  Field<&M::NumberPlayer1>("NumberPlayer1"), Field<&M::NumberPlayer2>("NumberPlayer2"),
                  Field<&M::IsBullites>("IsBullites"));
  }
};

// The goal events of one match.
struct BattlesInfoModel {
  std::shared_ptr<std::vector<VisualGoalsInfoModel>> VisualGoals;
  engine::Guid Player1;
  engine::Guid Player2;
  // ResultsBattlesInfoModel has this flag too, and nothing here keeps the two equal for the same
  // match.
  bool IsBullites = false;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = BattlesInfoModel;
    return Fields(Field<&M::VisualGoals>("VisualGoals"), Field<&M::Player1>("Player1"),
                  Field<&M::Player2>("Player2"), Field<&M::IsBullites>("IsBullites"));
  }
};

}  // namespace BrelloqDraskel::Data::InfoModels

namespace BrelloqDraskel::Data::DataModels {

// The matches of each round.
struct BattlesResultsOtherInfoModel {
  // The third round is under key 2. Reading with operator[] inserts an empty list for a round that
  // isn't there, so use find when only looking. Iteration runs in numeric order, 2 before 10.
  std::map<int, std::vector<InfoModels::BattlesInfoModel>> BattlesInfo;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&BattlesResultsOtherInfoModel::BattlesInfo>("BattlesInfo"));
  }
};

// The match details of a cup: period ends and goal events per round, and the
// rink area events, one list per index from 0.
struct BattlesResultsDataModel {
  std::map<int, std::vector<std::int64_t>> EndPeriods;
  // The two maps beside it exist from the start and may be empty, while this pointer can be null,
  // so check it before reading BattlesInfo.
  std::shared_ptr<BattlesResultsOtherInfoModel> OtherInfo;
  std::map<int, std::vector<InfoModels::VisualAreaInfoModel>> VisualAreaGoals;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = BattlesResultsDataModel;
    return Fields(Field<&M::EndPeriods>("EndPeriods"), Field<&M::OtherInfo>("OtherInfo"),
                  Field<&M::VisualAreaGoals>("VisualAreaGoals"));
  }
};

// The tourney a tourney cup belongs to.
struct AdditionalTourneyDataModel {
  std::int32_t IdCup = 0;
  Enums::TourneyClassesEnum ClassTourney{};

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = AdditionalTourneyDataModel;
    return Fields(Field<&M::IdCup>("IdCup"), Field<&M::ClassTourney>("ClassTourney"));
  }
};

// One player-created cup. Times typed std::int64_t are Unix seconds.
struct TournamentDataModel {
  engine::Guid Id;
  std::string Creator;
  // Empty when the cup carries no creator id. Creator is separate text and isn't derived from it.
  std::optional<engine::Guid> CreatorId;
  std::string Name;
  Enums::BattleTypeEnum Type{};
  std::int32_t MinLevel = 0;
  std::int32_t MaxLevel = 0;
  std::int32_t MaxPlayers = 0;
  Enums::CurrencyTypeEnum CurrencyType{};
  std::int32_t FeePrice = 0;
  std::int32_t CurrencyAward = 0;
  // Lengths in seconds are 32-bit here, while moments such as EndExpiryTime are 64-bit because
  // Unix seconds can pass 2147483647. Keep sums of a moment and a length in 64 bits.
  std::int32_t ExpiryTimeSeconds = 0;
  std::int32_t RoundTimeSeconds = 0;
  std::int32_t PeriodTimeReal = 0;
  std::int32_t PeriodTimeVisual = 0;
  // Ids and player records are two separate lists, either of which may be null, and nothing here
  // keeps their sizes or order in step.
  std::shared_ptr<std::vector<engine::Guid>> PlayersIds;
  std::shared_ptr<std::vector<TournamentPlayerDataModel>> Players;
  std::int64_t EndExpiryTime = 0;
  Enums::TournamentStateEnum State{};
  std::int64_t EndPlayTime = 0;
  std::int64_t StartTime = 0;
  std::int32_t TotalSteps = 0;
  std::int32_t Steps = 0;
  std::int64_t EndStepTime = 0;
  std::int32_t EnergyCost = 0;
  // Held by pointer, unlike the maps in BattlesResultsDataModel, so having no results object
  // (null) stays distinct from a map without rounds.
  std::shared_ptr<std::map<int, std::vector<InfoModels::ResultsBattlesInfoModel>>> ResultsBattles;
  Enums::CupTypeEnum TypeCup{};
  std::shared_ptr<BattlesResultsDataModel> FullResultsBattles;
  std::shared_ptr<AdditionalTourneyDataModel> Data;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = TournamentDataModel;
    return Fields(Field<&M::Id>("Id"), Field<&M::Creator>("Creator"), Field<&M::CreatorId>("CreatorId"),
                  Field<&M::Name>("Name"), Field<&M::Type>("Type"), Field<&M::MinLevel>("MinLevel"),
                  Field<&M::MaxLevel>("MaxLevel"), Field<&M::MaxPlayers>("MaxPlayers"),
                  Field<&M::CurrencyType>("CurrencyType"), Field<&M::FeePrice>("FeePrice"),
                  Field<&M::CurrencyAward>("CurrencyAward"), Field<&M::ExpiryTimeSeconds>("ExpiryTimeSeconds"),
                  Field<&M::RoundTimeSeconds>("RoundTimeSeconds"), Field<&M::PeriodTimeReal>("PeriodTimeReal"),
                  Field<&M::PeriodTimeVisual>("PeriodTimeVisual"), Field<&M::PlayersIds>("PlayersIds"),
                  Field<&M::Players>("Players"), Field<&M::EndExpiryTime>("EndExpiryTime"),
                  Field<&M::State>("State"), Field<&M::EndPlayTime>("EndPlayTime"),
                  Field<&M::StartTime>("StartTime"), Field<&M::TotalSteps>("TotalSteps"),
                  Field<&M::Steps>("Steps"), Field<&M::EndStepTime>("EndStepTime"),
                  Field<&M::EnergyCost>("EnergyCost"), Field<&M::ResultsBattles>("ResultsBattles"),
                  Field<&M::TypeCup>("TypeCup"), Field<&M::FullResultsBattles>("FullResultsBattles"),
                  Field<&M::Data>("Data"));
  }
};

}  // namespace BrelloqDraskel::Data::DataModels

// Its reader and writer are compiled once, in TournamentDataModel.cpp.
HOCKEY_RECORD_CODEC_ELSEWHERE(::BrelloqDraskel::Data::DataModels::TournamentDataModel)

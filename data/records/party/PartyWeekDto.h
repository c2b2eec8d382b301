#pragma once

#include <string>

#include "data/json/Fields.h"
#include "data/records/RecordSupport.h"
#include "data/records/RewardRecords.h"
#include "engine/types/Guid.h"

namespace Network::Data::DataModels::Party {

// The party week: a leaderboard week when Leaderboard is present, a points
// ladder week otherwise.
struct PartyWeekDto {
  // A row of a week's party table.
  struct PartyLookup {
    engine::Guid Id;
    int Points = 0;
    std::string Name;

    static constexpr auto JsonFields() {
      using namespace data::json;
      return Fields(Field<&PartyLookup::Id>("Id"), Field<&PartyLookup::Points>("Points"),
                    Field<&PartyLookup::Name>("Name"));
    }
  };

  // Party material for a band of places that ends at Place and starts after
  // the previous entry's Place.
  struct PartyWeekReward {
    int Place = 0;
    int Material = 0;

    static constexpr auto JsonFields() {
      using namespace data::json;
      return Fields(Field<&PartyWeekReward::Place>("Place"), Field<&PartyWeekReward::Material>("Material"));
    }
  };

  Network::Data::SharedList<PartyLookup> Leaderboard;
  Network::Data::SharedList<PartyWeekReward> LeaderboardRewardsMeta;
  // The points ladder's rewards; an Id encodes the level and the stage.
  Network::Data::SharedList<Network::Data::ResultModels::Dtos::RushRewardDto> Rewards;
  // The ladder's point thresholds in rising order.
  Network::Data::SharedList<int> RewardLevels;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = PartyWeekDto;
    return Fields(Field<&T::Leaderboard>("Leaderboard"),
                  Field<&T::LeaderboardRewardsMeta>("LeaderboardRewardsMeta"), Field<&T::Rewards>("Rewards"),
                  Field<&T::RewardLevels>("RewardLevels"));
  }
};

}  // namespace Network::Data::DataModels::Party

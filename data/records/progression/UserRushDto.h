/*
 * Reports the rush event for a team: its time window, the points gathered, two stage flags, the
 * rewards and the point thresholds of the track. Points are read against RewardLevels.
 */
#pragma once

#include "data/json/Fields.h"
#include "data/records/RecordSupport.h"
#include "data/records/RewardRecords.h"
#include "engine/types/DateTime.h"

namespace Network::Data::ResultModels::Dtos {

// The team's state in the rush event.
struct UserRushDto {
  engine::DateTime StartAt;
  engine::DateTime EndAt;
  // With thresholds 10, 20 and 30, a total of 25 has passed the first two and is 5 short of the
  // third.
  int Points = 0;
  bool Stage2Unlocked = false;
  bool Stage3Unlocked = false;
  Network::Data::SharedList<RushRewardDto> Rewards;
  // Point thresholds, one per step of the track.
  Network::Data::SharedList<int> RewardLevels;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = UserRushDto;
    return Fields(Field<&T::StartAt>("StartAt"), Field<&T::EndAt>("EndAt"), Field<&T::Points>("Points"),
                  Field<&T::Stage2Unlocked>("Stage2Unlocked"), Field<&T::Stage3Unlocked>("Stage3Unlocked"),
                  Field<&T::Rewards>("Rewards"), Field<&T::RewardLevels>("RewardLevels"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos

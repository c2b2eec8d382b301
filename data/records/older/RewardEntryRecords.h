/*
 * Pairs a goal, either an achievement or a level, with a shared reward that starts null, and lists
 * what goes into JSON. UserLevelInfoModel also implements IRewardableEntry, so code holding that
 * interface can ask for its reward id.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "data/enums/DataEnums.h"
#include "data/enums/IRewardableEntry.h"
#include "data/json/Fields.h"
#include "data/records/progression/AchievementResultModel.h"

namespace BrelloqDraskel::Data::DataModels {

// An achievement goal with its reward.
struct AchievementDataModel {
  std::int32_t StartValue = 0;
  std::int32_t TargetValue = 0;
  Enums::AchievementTypeEnum AchievementType{};
  std::shared_ptr<InfoModels::RewardInfoModel> Reward;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = AchievementDataModel;
    return Fields(Field<&M::StartValue>("StartValue"), Field<&M::TargetValue>("TargetValue"),
                  Field<&M::AchievementType>("AchievementType"), Field<&M::Reward>("Reward"));
  }
};

}  // namespace BrelloqDraskel::Data::DataModels

namespace BrelloqDraskel::Data::InfoModels {

// A user level with the reward for reaching it; the reward id is the level.
struct UserLevelInfoModel final : IRewardableEntry {
  std::int16_t Level = 0;
  std::shared_ptr<RewardInfoModel> Reward;

  std::int32_t RewardId() const override { return Level; }

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = UserLevelInfoModel;
    // RewardId is a method rather than stored data, so it is listed as Computed: a Level of 7
    // gives 7 for both keys, and the id can't drift from the level.
    return Fields(Field<&M::Level>("Level"), Field<&M::Reward>("Reward"), Computed<&M::RewardId>("RewardId"));
  }
};

}  // namespace BrelloqDraskel::Data::InfoModels

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/enums/DataEnums.h"
#include "data/json/Fields.h"
#include "engine/types/Guid.h"

namespace BrelloqDraskel::Data::InfoModels {

// An activity goal of the older daily tasks.
struct ActivityInfoModel {
  std::int32_t Id = 0;
  std::int32_t Target = 0;
  Enums::ActivityTypeEnum Type{};

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = ActivityInfoModel;
    return Fields(Field<&M::Id>("Id"), Field<&M::Target>("Target"), Field<&M::Type>("Type"));
  }
};

// The stones granted for an activity.
struct ActivityRewardInfoModel {
  std::int32_t Id = 0;
  std::int32_t ActivityId = 0;
  std::int32_t Stones = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = ActivityRewardInfoModel;
    return Fields(Field<&M::Id>("Id"), Field<&M::ActivityId>("ActivityId"), Field<&M::Stones>("Stones"));
  }
};

}  // namespace BrelloqDraskel::Data::InfoModels

namespace BrelloqDraskel::Data::DataModels {

// A user's progress in one achievement.
struct UserAchievementDataModel {
  engine::Guid UserId;
  std::int32_t AchievementId = 0;
  std::int32_t Value = 0;
  std::optional<Enums::UserAchievementStateEnum> State;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = UserAchievementDataModel;
    return Fields(Field<&M::UserId>("UserId"), Field<&M::AchievementId>("AchievementId"),
                  Field<&M::Value>("Value"), Field<&M::State>("State"));
  }
};

// A daily task goal of the older data layer.
struct DailyTaskInfoModel {
  std::int32_t Id = 0;
  std::int32_t Target = 0;
  Enums::DailyTaskType Type{};

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = DailyTaskInfoModel;
    return Fields(Field<&M::Id>("Id"), Field<&M::Target>("Target"), Field<&M::Type>("Type"));
  }
};

// The reward of a daily task.
struct DailyTaskReward {
  std::int32_t Id = 0;
  std::int32_t TaskId = 0;
  std::int32_t Coins = 0;
  std::int32_t Fans = 0;
  std::int32_t Gold = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = DailyTaskReward;
    return Fields(Field<&M::Id>("Id"), Field<&M::TaskId>("TaskId"), Field<&M::Coins>("Coins"),
                  Field<&M::Fans>("Fans"), Field<&M::Gold>("Gold"));
  }
};

// A user's progress in a daily task.
struct PlayerDailyTaskDataModel {
  std::shared_ptr<DailyTaskInfoModel> DailyTaskInfo;
  std::int32_t Value = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = PlayerDailyTaskDataModel;
    return Fields(Field<&M::DailyTaskInfo>("DailyTaskInfo"), Field<&M::Value>("Value"));
  }
};

}  // namespace BrelloqDraskel::Data::DataModels

namespace BrelloqDraskel::Data::InfoModels {

// The configuration row of one older daily task.
struct DailyTaskItemModel {
  std::string Id;
  std::int32_t Target = 0;
  std::int32_t Value = 0;
  bool Taken = false;
  std::int32_t RewardMoney = 0;
  std::int32_t RewardGold = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = DailyTaskItemModel;
    return Fields(Field<&M::Id>("Id"), Field<&M::Target>("Target"), Field<&M::Value>("Value"),
                  Field<&M::Taken>("Taken"), Field<&M::RewardMoney>("RewardMoney"),
                  Field<&M::RewardGold>("RewardGold"));
  }
};

// The older daily task list with the time it was issued.
struct DailyTaskInfoModel {
  std::shared_ptr<std::vector<DailyTaskItemModel>> Tasks;
  std::int64_t Time = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = DailyTaskInfoModel;
    return Fields(Field<&M::Tasks>("Tasks"), Field<&M::Time>("Time"));
  }
};

}  // namespace BrelloqDraskel::Data::InfoModels

namespace BrelloqDraskel::Data::DataModels {

// A user's progress in an activity of the older daily tasks.
struct UserActivityDataModel {
  engine::Guid Id;
  engine::Guid UserId;
  Enums::ActivityTypeEnum Type{};
  std::int32_t Target = 0;
  std::int32_t Value = 0;
  bool Taken = false;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = UserActivityDataModel;
    return Fields(Field<&M::Id>("Id"), Field<&M::UserId>("UserId"), Field<&M::Type>("Type"),
                  Field<&M::Target>("Target"), Field<&M::Value>("Value"), Field<&M::Taken>("Taken"));
  }
};

}  // namespace BrelloqDraskel::Data::DataModels

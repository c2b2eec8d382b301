#pragma once

#include <memory>
#include <optional>

#include "data/enums/DataEnums.h"
#include "data/json/Fields.h"

namespace BrelloqDraskel::Data::InfoModels {

struct RewardInfoModel {
  Data::Enums::RewardTypeEnum Type{};
  int Id = 0;
  int Money = 0;
  int Gold = 0;
  int LeagueCurrency = 0;

  // Adds the other reward's coins and gold; the league currency stays.
  void Add(const RewardInfoModel& other) {
    Money += other.Money;
    Gold += other.Gold;
  }

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = RewardInfoModel;
    return Fields(Field<&T::Type>("Type"), Field<&T::Id>("Id"), Field<&T::Money>("Money"),
                  Field<&T::Gold>("Gold"), Field<&T::LeagueCurrency>("LeagueCurrency"));
  }
};

// One row of the referral reward table.
struct RewardAgentInfoModel {
  int Level = 0;
  int Reward = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&RewardAgentInfoModel::Level>("Level"),
                  Field<&RewardAgentInfoModel::Reward>("Reward"));
  }
};

}  // namespace BrelloqDraskel::Data::InfoModels

namespace BrelloqDraskel::Data::ResultModels {

// One achievement. A TargetValue that is absent or 2147483647 means the
// achievement has no goal.
struct AchievementResultModel {
  int CurrentValue = 0;
  std::optional<int> TargetValue;
  Data::Enums::AchievementTypeEnum Type{};
  std::optional<Data::Enums::UserAchievementStateEnum> State;
  std::shared_ptr<InfoModels::RewardInfoModel> Reward;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = AchievementResultModel;
    return Fields(Field<&T::CurrentValue>("CurrentValue"), Field<&T::TargetValue>("TargetValue"),
                  Field<&T::Type>("Type"), Field<&T::State>("State"), Field<&T::Reward>("Reward"));
  }
};

}  // namespace BrelloqDraskel::Data::ResultModels

#pragma once

#include <optional>

#include "data/enums/DataEnums.h"
#include "data/json/Fields.h"
#include "data/records/RecordSupport.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"

namespace BrelloqDraskel::Data::DataModels {

// One daily task; its Type is unique within a day's list.
struct UserDailyTaskDataModel {
  engine::Guid Id;
  Enums::DailyTaskType Type{};
  QuestState State{};
  int TargetValue = 0;
  // May exceed the target.
  int CurrentValue = 0;
  bool IsTaken = false;
  int Money = 0;
  int Gold = 0;
  int RushPoints = 0;
  int SoloTokens = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = UserDailyTaskDataModel;
    return Fields(Field<&T::Id>("Id"), Field<&T::Type>("Type"), Field<&T::State>("State"),
                  Field<&T::TargetValue>("TargetValue"), Field<&T::CurrentValue>("CurrentValue"),
                  Field<&T::IsTaken>("IsTaken"), Field<&T::Money>("Money"), Field<&T::Gold>("Gold"),
                  Field<&T::RushPoints>("RushPoints"), Field<&T::SoloTokens>("SoloTokens"));
  }
};

}  // namespace BrelloqDraskel::Data::DataModels

namespace Network::Data::ResultModels::Dtos {

// The day's daily tasks.
struct UserDailyQuestsDto {
  // When the list expires and the next day's list begins.
  std::optional<engine::DateTime> ResetTime;
  Network::Data::SharedList<BrelloqDraskel::Data::DataModels::UserDailyTaskDataModel> Quests;
  bool IsRushActive = false;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = UserDailyQuestsDto;
    return Fields(Field<&T::ResetTime>("ResetTime"), Field<&T::Quests>("Quests"),
                  Field<&T::IsRushActive>("IsRushActive"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos

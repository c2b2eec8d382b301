#pragma once

#include "data/enums/DataEnums.h"
#include "data/records/progression/UserDailyQuestsDto.h"

namespace Tamvire::Game::Models {

// One daily task as the screens show it. IsCollecting is the client's own
// mark of a take under way; a record copied in keeps it.
struct DailyTaskItemModel {
  using DailyTaskType = BrelloqDraskel::Data::Enums::DailyTaskType;
  using Record = BrelloqDraskel::Data::DataModels::UserDailyTaskDataModel;

  DailyTaskType Id{};
  int Target = 0;
  int Value = 0;
  bool IsTaken = false;
  bool IsCollecting = false;
  int RewardMoney = 0;
  int RewardGold = 0;
  int RushPoints = 0;
  int SoloTokens = 0;

  bool IsComplete() const { return Value >= Target; }

  void Parse(const Record& record) {
    Id = record.Type;
    Target = record.TargetValue;
    Value = record.CurrentValue;
    IsTaken = record.IsTaken;
    RewardMoney = record.Money;
    RewardGold = record.Gold;
    RushPoints = record.RushPoints;
    SoloTokens = record.SoloTokens;
  }
};

}  // namespace Tamvire::Game::Models

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "data/json/ValueRecord.h"
#include "data/records/progression/AchievementResultModel.h"
#include "data/records/progression/RewardData.h"
#include "data/records/progression/TakedRewardResultModel.h"
#include "data/records/progression/UserRewardDataModel.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"

namespace Tamvire::Game::Models {

using RewardData = Network::Data::ResultModels::Dtos::RewardData;

// The contents of a reward, built from each record that describes one. From
// an inbox record the party and city currencies are always present (0
// included); from a take result the city tokens, solo tokens and vouchers
// are, and the granted players come along; a reward info gives only coins,
// gold and league currency.
RewardData RewardDataOf(const BrelloqDraskel::Data::DataModels::UserRewardDataModel& record);
RewardData RewardDataOf(const BrelloqDraskel::Data::ResultModels::TakedRewardResultModel& result);
RewardData RewardDataOf(const BrelloqDraskel::Data::InfoModels::RewardInfoModel& info);

// One reward of the inbox: the server's record, the contents built from it,
// and whether it was taken (or its take was answered).
class RewardModel {
 public:
  using Record = BrelloqDraskel::Data::DataModels::UserRewardDataModel;
  using RewardTypeEnum = BrelloqDraskel::Data::Enums::RewardTypeEnum;

  RewardModel() = default;
  explicit RewardModel(const Record& record) { Parse(record); }

  // Keeps the record and rebuilds the contents.
  void Parse(const Record& record);
  // The older dictionary payloads carry no rewards: nothing changes.
  void Parse(const data::json::ValueRecord&) {}

  const engine::Guid& Id() const { return _data.Id; }
  RewardTypeEnum Type() const { return _data.Type; }
  const engine::DateTime& Created() const { return _data.Created; }
  const std::map<std::string, std::string>& CustomData() const { return _data.Data; }
  const RewardData& Data() const { return rewardData_; }
  const Record& Source() const { return _data; }

  bool IsGained = false;

  // By creation date: -1 when this one is older, 1 when newer, 0 when equal or
  // when there is no other.
  int CompareTo(const RewardModel* other) const;
  // "MatchWin:2026-01-02 10:00:00 uid:<id>".
  std::string ToString() const;

 private:
  Record _data;
  RewardData rewardData_;
};

// One achievement as the rows show it: the type's member name, the goal
// (none when absent or the largest int), the progress and its money reward.
struct AchievementModel {
  explicit AchievementModel(const BrelloqDraskel::Data::ResultModels::AchievementResultModel& record);

  std::string Type;
  std::optional<int> Target;
  int CurVal = 0;
  std::optional<RewardData> Reward;
};

}  // namespace Tamvire::Game::Models

/*
 * Converts the server's reward and achievement records into the forms the screens use. Records of
 * three shapes are reduced to one common contents type, and fields a record doesn't have stay at
 * that type's defaults. An inbox reward keeps its source record beside the derived contents, and
 * both are refreshed together.
 */
#include "game/progression/RewardModel.h"

#include <climits>
#include <cstdio>

#include "data/json/EnumTable.h"

namespace Tamvire::Game::Models {

using BrelloqDraskel::Data::DataModels::UserRewardDataModel;
using BrelloqDraskel::Data::InfoModels::RewardInfoModel;
using BrelloqDraskel::Data::ResultModels::AchievementResultModel;
using BrelloqDraskel::Data::ResultModels::TakedRewardResultModel;

// An inbox record describes players not yet granted, so it gives their count, rarity and study
// level rather than the players themselves.
RewardData RewardDataOf(const UserRewardDataModel& record) {
  RewardData data;
  data.Money = record.Money;
  data.Gold = record.Gold;
  data.LeagueCurrency = record.LeagueCurrency;
  data.PartyMaterial = record.PartyMaterial;
  data.CityOlymp = record.CityOlymp;
  data.CityFans = record.CityFans;
  data.CityBucks = record.CityBucks;
  data.CityTokens = record.CityTokens;
  data.SoloTokens = record.SoloTokens;
  data.CityVouchers = record.CityVouchers;
  data.PlayersCount = record.PlayersCount;
  data.PlayerRarity = record.PlayerRarity;
  data.PlayerStudyLevel = record.PlayerStudyLevel;
  data.CaptainExp = record.CaptainExp;
  return data;
}

// Here the players are known, so the list itself is copied and the count, rarity and study level
// are left at their defaults.
RewardData RewardDataOf(const TakedRewardResultModel& result) {
  RewardData data;
  data.Money = result.Money;
  data.Gold = result.Gold;
  data.LeagueCurrency = result.LeagueCurrency;
  data.PartyMaterial = result.PartyMaterial;
  data.CityOlymp = result.CityOlymp;
  data.CityFans = result.CityFans;
  data.CityBucks = result.CityBucks;
  data.CityTokens = result.CityTokens;
  data.SoloTokens = result.SoloTokens;
  data.CityVouchers = result.CityVouchers;
  data.Players = result.Players;
  data.CaptainExp = result.CaptainExp;
  return data;
}

RewardData RewardDataOf(const RewardInfoModel& info) {
  RewardData data;
  data.Money = info.Money;
  data.Gold = info.Gold;
  data.LeagueCurrency = info.LeagueCurrency;
  return data;
}

// IsGained is left alone, so parsing a newer record into a known reward doesn't undo its taken
// mark.
void RewardModel::Parse(const Record& record) {
  _data = record;
  rewardData_ = RewardDataOf(record);
}

// A missing other reward compares as equal, the same as an identical creation time.
int RewardModel::CompareTo(const RewardModel* other) const {
  if (other == nullptr || Created() == other->Created()) return 0;
  return Created() < other->Created() ? -1 : 1;
}

std::string RewardModel::ToString() const {
  const engine::DateTime& at = Created();
  // A date with a four-digit year takes 19 characters and the terminator, well within the 32;
  // snprintf would cut a longer one rather than overrun.
  char date[32];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d %02d:%02d:%02d", at.Year(), at.Month(), at.Day(), at.Hour(),
                at.Minute(), at.Second());
  return data::json::EnumToString(Type()) + ":" + date + " uid:" + Id().ToString();
}

// A target of INT_MAX stands for no goal: 2147483647 leaves Target empty, while 50 is kept as 50.
// The reward is likewise set only when the record has one.
AchievementModel::AchievementModel(const AchievementResultModel& record)
    : Type(data::json::EnumToString(record.Type)), CurVal(record.CurrentValue) {
  if (record.TargetValue && *record.TargetValue != INT_MAX) Target = record.TargetValue;
  if (record.Reward) Reward = RewardDataOf(*record.Reward);
}

}  // namespace Tamvire::Game::Models

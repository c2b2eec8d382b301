/*
 * Covers quests, daily tasks, reward tracks, tutorial steps, achievements, and the shop and cinema
 * records. Replies are decoded from JSON and checked field by field, and most of the larger ones
 * go through ExpectStableRoundTrip. Request records run the other way: they are built in code and
 * their whole encoded text is compared. Two tests go past decoding, one writing through the common
 * reward interface and one adding rewards together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/json/Json.h"
#include "data/records/progression/AchievementResultModel.h"
#include "data/records/progression/CinemaRewardDto.h"
#include "data/records/progression/CinemaUserInfoDto.h"
#include "data/records/progression/RushRewardOf.h"
#include "data/records/progression/TakeCampaignRewardQueryModel.h"
#include "data/records/progression/TakedRewardResultModel.h"
#include "data/records/progression/TutorialDto.h"
#include "data/records/progression/UserDailyQuestsDto.h"
#include "data/records/progression/UserFussDto.h"
#include "data/records/progression/UserRegularQuestDataModel.h"
#include "data/records/progression/UserRewardDataModel.h"
#include "data/records/progression/UserRushDto.h"
#include "data/records/progression/VipLevelDto.h"

namespace {

using data::json::Deserialize;
using data::json::Serialize;
namespace Models = BrelloqDraskel::Data::DataModels;
namespace Dtos = Network::Data::ResultModels::Dtos;

// Takes the first encoding as the reference, so the value may come from text with missing keys. A
// failed assertion leaves only this helper and the calling test goes on, and such assertions need
// a function that returns void.
template <class T>
void ExpectStableRoundTrip(const T& value) {
  const std::string text = Serialize(value);
  auto again = Deserialize<T>(text);
  ASSERT_TRUE(again.Ok()) << again.Error;
  EXPECT_EQ(Serialize(again.Value), text);
}

TEST(ProgressionRecordsTest, QuestProgressKeepsItsOddWireSpellings) {
  auto quest = Deserialize<Models::UserRegularQuestDataModel>(
      R"({"QuestId":4,"State":1,"TournamentWin":2,"GoldTaken":true,"FussEndTIme":"2026-03-05T00:00:00Z",)"
      R"("CurrentQuest":{"Id":4,"TournamentWins":3,"Reward":{"Id":1,"Money":100,"Gold":5,"CaptainExp":20},)"
      R"("ResetTime":null}})");
  ASSERT_TRUE(quest.Ok()) << quest.Error;
  EXPECT_EQ(quest.Value.State, BrelloqDraskel::Data::Enums::RegularQuestState::Completed);
  EXPECT_EQ(quest.Value.TournamentWin, 2);
  EXPECT_TRUE(quest.Value.FussEndTIme.has_value());
  ASSERT_TRUE(quest.Value.CurrentQuest);
  EXPECT_EQ(quest.Value.CurrentQuest->TournamentWins, 3);
  EXPECT_EQ(quest.Value.CurrentQuest->Reward->CaptainExp, 20);

  const std::string text = Serialize(quest.Value);
  // The spellings are checked in the output too, since a round trip alone would still pass if
  // reading and writing were renamed together.
  EXPECT_NE(text.find(R"("FussEndTIme":")"), std::string::npos);
  EXPECT_NE(text.find(R"("TournamentWin":2)"), std::string::npos);
  ExpectStableRoundTrip(quest.Value);
}

TEST(ProgressionRecordsTest, DailyTasksAndTracksDecode) {
  auto daily = Deserialize<Dtos::UserDailyQuestsDto>(
      R"({"ResetTime":"2026-03-02T00:00:00Z","IsRushActive":true,"Quests":[{"Id":"e0000000-0000-4000-8000-000000000001",)"
      R"("Type":1024,"State":1,"TargetValue":5,"CurrentValue":7,"IsTaken":false,"RushPoints":3}]})");
  ASSERT_TRUE(daily.Ok()) << daily.Error;
  // Type 1024 and State 1 are checked by enumerator name, which ties those names to the numbers in
  // the data.
  EXPECT_EQ(daily.Value.Quests->at(0).Type,
            BrelloqDraskel::Data::Enums::DailyTaskType::CompleteAllDailyQuests);
  EXPECT_EQ(daily.Value.Quests->at(0).State, Models::QuestState::Complete);
  ExpectStableRoundTrip(daily.Value);

  auto fuss = Deserialize<Dtos::UserFussDto>(
      R"({"LastCompletedStep":2,"HasPrem":true,"Steps":[],"Rewards":[{"Id":31,"QuestId":3,"IsPremium":true,)"
      R"("RewardType":2,"Amount":50,"IsCollected":false}]})");
  ASSERT_TRUE(fuss.Ok()) << fuss.Error;
  EXPECT_TRUE(fuss.Value.Steps->empty());
  EXPECT_EQ(fuss.Value.Rewards->at(0).QuestId, 3);
  EXPECT_FALSE(fuss.Value.Rewards->at(0).Rarity.has_value());
  ExpectStableRoundTrip(fuss.Value);

  // Copies the decoded reward into its own shared object, so the change made below does not reach
  // the reward list in fuss.
  auto fussReward = std::make_shared<Dtos::FussRewardDto>(fuss.Value.Rewards->at(0));
  Dtos::RushRewardOf<Dtos::FussRewardDto> step(fussReward);
  // Reads go through the interface, which lets code handle a reward without knowing its concrete
  // type.
  const Dtos::IRushRewardDto& view = step;
  EXPECT_EQ(view.Id(), 31);
  EXPECT_EQ(view.Amount(), 50);
  // The wrapper shares the reward it was given, so marking it collected must show in fussReward.
  step.IsCollected(true);
  EXPECT_TRUE(fussReward->IsCollected);

  auto rush = Deserialize<Dtos::UserRushDto>(
      R"({"StartAt":"2026-03-01T00:00:00Z","EndAt":"2026-03-08T00:00:00Z","Points":40,"Stage2Unlocked":true,)"
      R"("Rewards":[{"Id":11,"RewardType":1,"Amount":100,"IsCollected":true}],"RewardLevels":[10,20]})");
  ASSERT_TRUE(rush.Ok()) << rush.Error;
  EXPECT_TRUE(rush.Value.Rewards->at(0).IsCollected);
  ExpectStableRoundTrip(rush.Value);

  auto tutorial = Deserialize<Dtos::TutorialDto>(
      R"({"IsCompleted":null,"Steps":[{"Id":1,"Type":1001,"IsCompleted":true,"CityReward":30}]})");
  ASSERT_TRUE(tutorial.Ok()) << tutorial.Error;
  EXPECT_FALSE(tutorial.Value.IsCompleted.has_value());
  // Cast to a number so that the check is on the value as sent and not on an enumerator's name.
  EXPECT_EQ(static_cast<int>(tutorial.Value.Steps->at(0).Type), 1001);
  EXPECT_FALSE(tutorial.Value.Steps->at(0).MoneyReward.has_value());
}

TEST(ProgressionRecordsTest, RewardsDecodeWithTheirDescriptionArguments) {
  // Data is a map from text to text, so even the place arrives as the string "3" and needs
  // converting before it is used as a number.
  auto reward = Deserialize<Models::UserRewardDataModel>(
      R"({"Id":"e0000000-0000-4000-8000-0000000000a1","Type":512,"Gold":10,"PlayerRarity":4,)"
      R"("Created":"2026-02-28T10:00:00Z","Data":{"place":"3","league":"North"},"User":null})");
  ASSERT_TRUE(reward.Ok()) << reward.Error;
  EXPECT_EQ(reward.Value.Type, BrelloqDraskel::Data::Enums::RewardTypeEnum::LeagueBattlePlace);
  EXPECT_EQ(reward.Value.Data.at("league"), "North");
  EXPECT_FALSE(reward.Value.CityTokens.has_value());
  ExpectStableRoundTrip(reward.Value);

  // The target is the largest signed 32-bit value, which must decode without an error. State is
  // missing and has no value.
  auto achievement = Deserialize<BrelloqDraskel::Data::ResultModels::AchievementResultModel>(
      R"({"CurrentValue":3,"TargetValue":2147483647,"Type":1,"Reward":{"Type":1,"Id":2,"Money":5,"Gold":1}})");
  ASSERT_TRUE(achievement.Ok()) << achievement.Error;
  EXPECT_FALSE(achievement.Value.State.has_value());
  ASSERT_TRUE(achievement.Value.Reward);

  // Works on a copy, so the achievement's own reward is not changed by the addition.
  BrelloqDraskel::Data::InfoModels::RewardInfoModel sum = *achievement.Value.Reward;
  sum.LeagueCurrency = 4;
  // Money becomes 5 + 10 = 15 and Gold 1 + 20 = 21, but LeagueCurrency stays at the 4 set above.
  // Code that needs a total of league currency must add it itself.
  sum.Add(BrelloqDraskel::Data::InfoModels::RewardInfoModel{{}, 0, 10, 20, 30});
  EXPECT_EQ(sum.Money, 15);
  EXPECT_EQ(sum.Gold, 21);
  EXPECT_EQ(sum.LeagueCurrency, 4) << "the league currency is not added";
}

TEST(ProgressionRecordsTest, ShopAndCinemaRecordsDecode) {
  auto vip = Deserialize<Dtos::VipLevelDto>(R"({"Level":3,"RewardBonus":15,"MediaBonus":null})");
  ASSERT_TRUE(vip.Ok()) << vip.Error;
  EXPECT_EQ(vip.Value.RewardBonus, 15);
  EXPECT_FALSE(vip.Value.MediaBonus.has_value());

  auto cinema = Deserialize<Dtos::CinemaUserInfoDto>(
      R"({"Items":[{"Type":4,"Limit":3},{"Type":2,"Limit":5,"UsedLimit":1,"Amount":10}],"EndTime":"2026-03-02T00:00:00Z"})");
  ASSERT_TRUE(cinema.Ok()) << cinema.Error;
  EXPECT_EQ(cinema.Value.Items->at(0).Type, Dtos::CinemaItemType::BluePack);
  // A missing UsedLimit has no value, which a reader can tell apart from a limit of which 0 has
  // been used.
  EXPECT_FALSE(cinema.Value.Items->at(0).UsedLimit.has_value());

  Dtos::CinemaVideoWatchedRequest request;
  request.Type = Dtos::CinemaItemType::Gold;
  request.IsRealAds = true;
  // Compares the complete text, so the key order is fixed and a new field would fail here. AdId
  // was not set, and its key is written anyway.
  EXPECT_EQ(Serialize(request), R"({"Type":2,"IsRealAds":true,"AdId":""})");

  auto reward = Deserialize<Dtos::CinemaRewardDto>(R"({"Pack":null,"Currency":{"Gold":5},"Energy":null})");
  ASSERT_TRUE(reward.Ok()) << reward.Error;
  // A null part of the reward becomes a null pointer, so each part needs a check before it is
  // used.
  EXPECT_FALSE(reward.Value.Pack);
  EXPECT_EQ(reward.Value.Currency->Gold, 5);

  BrelloqDraskel::Data::QueryModels::TakeCampaignRewardQueryModel take{
      3, BrelloqDraskel::Data::Enums::CampaignRewardType::Gold};
  // Gold is 1 in this enum but 2 in CinemaItemType above, so the number of one must not be sent
  // for the other.
  EXPECT_EQ(Serialize(take), R"({"Step":3,"RewardType":1})");
}

}  // namespace

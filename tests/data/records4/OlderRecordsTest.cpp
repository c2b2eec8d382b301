/*
 * Covers the older layer's data and info records: the drawing of random events, computed reward
 * ids, unusual JSON keys, cost accessors and a write-and-read pass over a list of types. The
 * random event model keeps a count per kind and a total in Length; a draw picks a kind that is
 * left, lowers its count and brings the total up to date. Large totals draw from the process-wide
 * random source, so the test that needs it seeds the source first and resets it at the end. The
 * remaining tests use only local records.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <typeinfo>

#include "data/json/Json.h"
#include "data/records/older/ChatRecords.h"
#include "data/records/older/EquipmentRecords.h"
#include "data/records/older/OlderQueryModels.h"
#include "data/records/older/OlderResultModels.h"
#include "data/records/older/PackCardRecords.h"
#include "data/records/older/RandomEventsUsersInfoModel.h"
#include "data/records/older/RewardEntryRecords.h"
#include "data/records/older/ShopContractInfoModel.h"
#include "data/records/older/TaskRecords.h"
#include "data/records/older/TourneyRecords.h"
#include "data/records/older/UnexchangedRecords.h"
#include "data/records/older/UserRecords.h"
#include "data/records/older/UserRewardInfoModel.h"
#include "data/records/older/WSDataModel.h"
#include "engine/util/Random.h"
#include "tests/data/records4/OlderRecordsReadBack.h"

namespace {

using BrelloqDraskel::Data::InfoModels::RandomEventsUsersInfoModel;

// The first three counts stand in the order of the kinds they belong to: strong is 0, offside is 1
// and forwarding is 2.
struct Counts {
  std::int32_t strong, offside, forwarding, length;
};

// One draw: the counts before it, the kind it must return and the counts after it. The kind has no
// value when nothing is left to draw.
struct DrawCase {
  Counts before;
  std::optional<std::int32_t> kind;
  Counts after;
};

// OffsideUsed gets a value that no draw and no recalculation should touch, so the tests can check
// that it is still 3.
RandomEventsUsersInfoModel Make(Counts c) {
  RandomEventsUsersInfoModel model;
  model.StrongReception = c.strong;
  model.Offside = c.offside;
  model.Forwarding = c.forwarding;
  model.Length = c.length;
  model.OffsideUsed = 3;
  return model;
}

TEST(RandomEventsTest, SmallLengthTakesTheFirstAvailableKind) {
  // With a small Length the first kind with a count above zero is taken, without chance. After a
  // draw Length becomes the sum of the remaining counts and is not just lowered by one: {0, 0, 2,
  // 0} ends with Length 1, and {5, 0, 0, 3} ends with 4. If all counts are zero nothing changes,
  // so a Length of 7 stays 7.
  const DrawCase cases[] = {
      {{0, 2, 0, 2}, 1, {0, 1, 0, 1}},
      {{0, 1, 0, 1}, 1, {0, 0, 0, 0}},
      {{0, 0, 0, 0}, std::nullopt, {0, 0, 0, 0}},
      {{0, 0, 0, 7}, std::nullopt, {0, 0, 0, 7}},
      {{1, 1, 1, 3}, 0, {0, 1, 1, 2}},
      {{0, 0, 2, 0}, 2, {0, 0, 1, 1}},
      {{5, 0, 0, 3}, 0, {4, 0, 0, 4}},
  };
  for (const auto& c : cases) {
    RandomEventsUsersInfoModel model = Make(c.before);
    EXPECT_EQ(model.GetNewRandomEvent(), c.kind)
        << c.before.strong << c.before.offside << c.before.forwarding;
    EXPECT_EQ(model.StrongReception, c.after.strong);
    EXPECT_EQ(model.Offside, c.after.offside);
    EXPECT_EQ(model.Forwarding, c.after.forwarding);
    EXPECT_EQ(model.Length, c.after.length);
    EXPECT_EQ(model.OffsideUsed, 3);
  }
}

TEST(RandomEventsTest, LargeLengthDrawsOnlyAvailableKindsUntilAllAreUsed) {
  engine::Random::Seed(42);
  // Only kind 0 has a count, so each draw must return 0 whatever the random source gives. Four
  // draws from 5 leave 1.
  RandomEventsUsersInfoModel single = Make({5, 0, 0, 5});
  for (int call = 0; call < 4; ++call) EXPECT_EQ(single.GetNewRandomEvent(), 0);
  EXPECT_EQ(single.Length, 1);

  RandomEventsUsersInfoModel mixed = Make({3, 0, 4, 7});
  // The loop below runs until a draw returns no value, which happens after 3 + 4 = 7 draws. The
  // order depends on the seed, so only the totals per kind are compared; kind 1 starts at zero and
  // must never appear.
  std::array<int, 3> drawn{};
  while (const auto kind = mixed.GetNewRandomEvent()) drawn[static_cast<std::size_t>(*kind)] += 1;
  EXPECT_EQ(drawn, (std::array<int, 3>{3, 0, 4}));
  EXPECT_EQ(mixed.Length, 0);
  // The random source is shared by the whole process, so the seeded one is dropped to keep it out
  // of later tests.
  engine::Random::SetSource(nullptr);
}

TEST(RandomEventsTest, RecalcAvailableRestoresTheTotalOnly) {
  RandomEventsUsersInfoModel model = Make({2, 3, 4, 0});
  // Length starts at 0 although the counts are not zero; the sum 2 + 3 + 4 restores it to 9.
  model.RecalcAvailable();
  EXPECT_EQ(model.Length, 9);
  EXPECT_EQ(model.OffsideUsed, 3);
}

TEST(OlderRecordsTest, RewardIdsOfLevelEntries) {
  using BrelloqDraskel::Data::Enums::EquipmentTypeEnum;
  using BrelloqDraskel::Data::InfoModels::EquipmentUpgradeInfoModel;
  struct Case {
    std::int16_t kind;
    std::uint8_t level;
    std::int32_t rewardId;
  };
  // The id is the kind, taken as an unsigned byte, times 10000 plus the level. Kind 4 at level 7
  // gives 40007, kind 0 at level 3 gives 3, and kind -1 wraps to 255 and gives 2550001.
  for (const Case& c : {Case{4, 7, 40007}, Case{0, 3, 3}, Case{-1, 1, 2550001}}) {
    EquipmentUpgradeInfoModel entry;
    entry.EquipmentId = static_cast<EquipmentTypeEnum>(c.kind);
    entry.Level = c.level;
    EXPECT_EQ(entry.RewardId(), c.rewardId) << c.kind;
  }
  EquipmentUpgradeInfoModel skates;
  skates.EquipmentId = static_cast<EquipmentTypeEnum>(4);
  skates.Level = 7;
  BrelloqDraskel::Data::InfoModels::UserLevelInfoModel level;
  level.Level = 12;
  // A user level has no kind, so its reward id is the level itself.
  EXPECT_EQ(level.RewardId(), 12);
  const std::string text = data::json::Serialize(skates);
  EXPECT_NE(text.find(R"("RewardId":40007)"), std::string::npos) << text;
  // RewardId is written but not taken over when reading. The 5 in this text is ignored and the id
  // is computed again as 1 * 10000 + 2.
  auto back =
      data::json::Deserialize<EquipmentUpgradeInfoModel>(R"({"Level":2,"EquipmentId":1,"RewardId":5})");
  ASSERT_TRUE(back.Ok()) << back.Error;
  EXPECT_EQ(back.Value.RewardId(), 10002);
}

TEST(OlderRecordsTest, OddWireKeysAndConstructions) {
  BrelloqDraskel::Data::DataModels::CurrencyOperationHistoryDataModel history;
  // Searching backwards from position 0 can match only at the start, so this checks that the text
  // begins with the lower-case key id.
  EXPECT_EQ(data::json::Serialize(history).rfind(R"({"id":)", 0), 0U);

  auto item = data::json::Deserialize<BrelloqDraskel::Data::InfoModels::EquipmentItemViewStateInfoModel>(
      R"({"Op":"x","EquipmentViewStateInfo":{"MaxLevel":4,"EquipmentItems":[{"JsonItems":"[]"}]}})");
  ASSERT_TRUE(item.Ok()) << item.Error;
  EXPECT_EQ(item.Value.Op, "x");
  ASSERT_TRUE(item.Value.EquipmentViewStateInfo);
  ASSERT_TRUE(item.Value.EquipmentViewStateInfo->EquipmentItems);
  // JsonItems is a string that happens to hold JSON. It is kept as text and not parsed into a
  // list.
  EXPECT_EQ(item.Value.EquipmentViewStateInfo->EquipmentItems->at(0).JsonItems, "[]");

  auto castling = data::json::Deserialize<Network::Data::ResultModels::CastlingResultModel>(
      R"({"newTeamPlayerId":4,"oldTeamPlayerId":9})");
  ASSERT_TRUE(castling.Ok()) << castling.Error;
  EXPECT_EQ(castling.Value.newTeamPlayerId, 4);
  EXPECT_EQ(castling.Value.oldTeamPlayerId, 9);

  auto settings = data::json::Deserialize<JQW::Application::Managers::DTOs::Tournaments::TournamentSettings>(
      R"({"EnergyCost":2,"Grid":[[{"FirstPlayer":1,"SecondPlayer":2}],[]]})");
  ASSERT_TRUE(settings.Ok()) << settings.Error;
  ASSERT_TRUE(settings.Value.Grid);
  // The empty second row must survive, because dropping it would shift the index of any row after
  // it.
  ASSERT_EQ(settings.Value.Grid->size(), 2U);
  EXPECT_EQ(settings.Value.Grid->at(0).at(0).SecondPlayer, 2);

  const BrelloqDraskel::Data::ResultModels::BattleResultModel battle;
  EXPECT_TRUE(battle.FirstPlayer && battle.SecondPlayer);
  // The two sides must be separate objects, or filling in one player would also change the other.
  EXPECT_NE(battle.FirstPlayer, battle.SecondPlayer);

  EXPECT_EQ(BrelloqDraskel::Data::DataModels::WSDataModel("wss://hub").EndPoint, "wss://hub");
  EXPECT_TRUE(BrelloqDraskel::Data::DataModels::WSDataModel().EndPoint.empty());
}

TEST(OlderRecordsTest, CostInterfaceMembersTravelUnderTheirNames) {
  auto contract = data::json::Deserialize<BrelloqDraskel::Data::InfoModels::ShopContractInfoModel>(
      R"({"Money":100,"Gold":5,"Fans":7})");
  ASSERT_TRUE(contract.Ok()) << contract.Error;
  // Reading through the interface shows that its accessors return the decoded values and not a
  // second set of fields.
  const BrelloqDraskel::Data::Interfaces::ICostModel& cost = contract.Value;
  EXPECT_EQ(cost.Money(), 100);
  EXPECT_EQ(cost.Gold(), 5);
  EXPECT_EQ(cost.Fans(), 7);
  contract.Value.Gold(6);
  // Comparing the whole text pins the key order as well, and shows that the record writes these
  // three keys and nothing else.
  EXPECT_EQ(data::json::Serialize(contract.Value), R"({"Money":100,"Gold":6,"Fans":7})");
}

// Every data and info model of the older layer reads back what it writes (the
// query and result models: OlderQueryAndResultRecordsTest.cpp).
TEST(OlderRecordsTest, EveryDataAndInfoRecordReadsBackItsConstruction) {
  namespace DM = BrelloqDraskel::Data::DataModels;
  namespace IM = BrelloqDraskel::Data::InfoModels;
  // DailyTaskInfoModel exists in both namespaces as two separate types, so both are listed. A type
  // missing from this list is not checked by this test.
  older_records_test::ExpectEachReadsBackItsConstruction<
      DM::AchievementDataModel, IM::ActivityInfoModel, IM::ActivityRewardInfoModel, DM::AnalyticsDataModel,
      IM::CharacterRareCardEffectInfoModel, DM::ChatBlacklistDataModel, DM::ChatUserDataModel,
      DM::CurrencyOperationHistoryDataModel, DM::DailyTaskInfoModel, IM::DailyTaskInfoModel,
      DM::DailyTaskReward, DM::EquipmentDataModel, IM::EquipmentInfoModel,
      IM::EquipmentItemViewStateInfoModel, IM::EquipmentUpgradeInfoModel, IM::EquipmentViewStateInfoModel,
      IM::PackCardInfoModel, IM::PackCardLuckyInfoModel, DM::PlayerDailyTaskDataModel,
      IM::PlayerPopularityInfo, DM::PrivateMessageDataModel, DM::QuestUserDataModel,
      IM::RandomEventsUsersInfoModel, DM::RegularTournamentCupIdDataModel, DM::RegularTournamentDataModel,
      IM::ShopContractInfoModel, DM::StatisticDataModel, DM::TeamRatingDataModel,
      DM::TeamRatingDetailsDataModel, DM::TourneyPlayerDataModel, DM::UserAchievementDataModel,
      DM::UserEquipmentDataModel, IM::UserLevelInfoModel, DM::UserOffersDataModel, IM::UserRewardInfoModel,
      IM::VoteForPlayerInfo, DM::WSDataModel>();
}

}  // namespace

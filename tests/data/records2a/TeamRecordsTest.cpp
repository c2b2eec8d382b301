/*
 * Checks team records in both directions: replies are read and probed field by field, while
 * request bodies are written and compared as exact text. Some records also answer through getters
 * or an interface, and the tests pin down how those answers follow from the fields and where they
 * appear in the written JSON. Comparing whole strings makes key order, defaults and nulls part of
 * the contract, so reordering the fields of a request breaks a test here.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/json/Json.h"
#include "data/records/team/CaptainRequests.h"
#include "data/records/team/ConsumableRequests.h"
#include "data/records/team/FreePackDataModel.h"
#include "data/records/team/ReplacementRecords.h"
#include "data/records/team/SoloTokensInfo.h"
#include "data/records/team/TourDto.h"
#include "data/records/team/UserTeamPlayerDataModel.h"

namespace {

using data::json::Deserialize;
using data::json::Populate;
using data::json::Serialize;
namespace Enums = BrelloqDraskel::Data::Enums;
namespace DataModels = BrelloqDraskel::Data::DataModels;
namespace Dtos = Network::Data::ResultModels::Dtos;
namespace Query = Network::Data::QueryModels;
using JQW::Domain::Models::Enums::Role;
using JQW::Domain::Models::Enums::Skills;

// The tests splice this text into the JSON they send and into the JSON they expect back. It must
// stay in the lower-case, dashed form that the writer produces.
constexpr const char* kCardId = "0b6f1c2e-8d1a-4c3b-9e2f-1a2b3c4d5e6f";

TEST(TeamRecordsTest, OlderPlayerRecordReadsCardsEffectsAndStatCounters) {
  // RentId is 9000000000, above the 4294967295 that 32 bits can hold, so it needs a 64-bit field.
  // The effect also carries a nested Card whose id "x" is no GUID, and the parse has to succeed in
  // spite of it.
  const std::string json =
      std::string(R"({"Id":7,"Type":16,"RentId":9000000000,"Slot":null,"InEchelon":true,)") +
      R"("Rank":3,"FaceModel":{"Oval":2,"Hair":-1,"PlayerTeamId":7},)" + R"("Cards":[{"Id":")" + kCardId +
      R"(","CardInfoId":12,"Rarity":4,"SlotId":1,"TeamPlayerId":7,)" + R"("Effects":[{"Id":")" + kCardId +
      R"(","EffectType":13,"Value":5,"Card":{"Id":"x"}}]}],)" +
      R"("Talents":[{"Type":11,"Value":3,"TeamPlayerId":7}],)" +
      R"("FaceOffCount":4,"PuckControlCount":12,"CatcherCount":-2})";
  auto result = Deserialize<DataModels::UserTeamPlayerDataModel>(json);
  ASSERT_TRUE(result.Ok()) << result.Error;
  const auto& player = result.Value;
  EXPECT_EQ(player.Id, 7);
  EXPECT_EQ(player.RentId, 9000000000LL);
  EXPECT_FALSE(player.Slot.has_value());
  EXPECT_EQ(player.Rank, Enums::RankTypeEnum{3});
  EXPECT_EQ(player.FaceModel.Oval, Enums::PlayerFaceTypeEnum::Arab);
  EXPECT_EQ(player.FaceModel.Hair, -1);
  ASSERT_EQ(player.Cards.size(), 1u);
  EXPECT_EQ(player.Cards[0].Rarity, Enums::TypePlayerCardEnum::Epic);
  ASSERT_EQ(player.Cards[0].Effects.size(), 1u);
  EXPECT_EQ(player.Cards[0].Effects[0].EffectType, Enums::EffectTypeEnum::PuckControl);
  // Card and effect were both sent with kCardId, so equal ids show that both levels read the same
  // text alike.
  EXPECT_EQ(player.Cards[0].Effects[0].Id, player.Cards[0].Id);
  ASSERT_EQ(player.Talents.size(), 1u);
  EXPECT_EQ(player.Talents[0].Type, Enums::TypeSkillEnum{11});

  // Reads the counters through the interface, where they are methods, to check that they answer
  // from the values just parsed. SpeedCount has no key in the reply and must give 0.
  const BrelloqDraskel::Data::Interfaces::IStats& stats = player;
  EXPECT_EQ(stats.FaceOffCount(), 4);
  EXPECT_EQ(stats.PuckControlCount(), 12);
  EXPECT_EQ(stats.CatcherCount(), -2);
  EXPECT_EQ(stats.SpeedCount(), 0);

  const std::string written = Serialize(player);
  EXPECT_NE(written.find(R"("FaceOffCount":4)"), std::string::npos) << written;
  EXPECT_NE(written.find(R"("PuckControlCount":12)"), std::string::npos) << written;
  // The quotes and the colon belong to the search: without them the keys Cards and CardInfoId
  // would match too. The effect's nested Card must not be written back.
  EXPECT_EQ(written.find("\"Card\":"), std::string::npos) << written;
  auto again = Deserialize<DataModels::UserTeamPlayerDataModel>(written);
  ASSERT_TRUE(again.Ok()) << again.Error;
  EXPECT_EQ(Serialize(again.Value), written);
}

TEST(TeamRecordsTest, RequestBodiesWriteEveryKeyInDeclarationOrder) {
  // One flag is set and eleven stay at their defaults, yet all twelve keys must be written.
  Query::SellManyConsumablesRequest sell;
  sell.CardsGreen = true;
  EXPECT_EQ(
      Serialize(sell),
      R"({"ContractsBlue":false,"ContractsYellow":false,"ContractsGreen":false,"ContractsViolet":false,)"
      R"("CardsBlue":false,"CardsYellow":false,"CardsGreen":true,"CardsViolet":false,)"
      R"("EquipmentsBlue":false,"EquipmentsYellow":false,"EquipmentsGreen":false,"EquipmentsViolet":false})");

  const auto id = *engine::Guid::TryParse(kCardId);
  Query::SellSingleConsumableRequest single;
  single.ItemId = id;
  // Type was not set, so this fixes its default at 0; the next step shows that Card is written as
  // 3.
  EXPECT_EQ(Serialize(single), std::string(R"({"ItemId":")") + kCardId + R"(","Type":0})");
  single.Type = Query::ConsumableType::Card;
  EXPECT_EQ(Serialize(single), std::string(R"({"ItemId":")") + kCardId + R"(","Type":3})");

  Query::UpgradeConsumableRequest upgrade{id, {id}, 5};
  EXPECT_EQ(Serialize(upgrade), std::string(R"({"ItemId":")") + kCardId + R"(","UseItemIds":[")" + kCardId +
                                    R"("],"TargetLevel":5})");

  // The seven leading numbers go to the keys in the order they are written, from Oval 1 to Color
  // 3. They all look alike to the compiler, so this text is what catches a mix-up. An absent role
  // is written as null, not left out.
  EXPECT_EQ(Serialize(Query::NewCaptainFaceRequest(1, 2, -1, -1, 4, 5, 3, id, std::nullopt)),
            std::string(R"({"Oval":1,"Lips":2,"Hair":-1,"Beard":-1,"Eyes":4,"Nose":5,"Color":3,"CapId":")") +
                kCardId + R"(","Role":null})");
  EXPECT_EQ(
      Serialize(Query::DistributeCaptainPointsRequest(id, 3, 1, 2, 0, 4)),
      std::string(R"({"CapId":")") + kCardId + R"(","Available":3,"Five1":1,"Five2":2,"Five3":0,"Five4":4})");

  JQW::Application::Managers::DTOs::ReplacementPlayerQueryModel swap;
  swap.NewPlayerId = id;
  // OldPlayerId was never set and still appears, as null.
  EXPECT_EQ(Serialize(swap), std::string(R"({"NewPlayerId":")") + kCardId + R"(","OldPlayerId":null})");
}

TEST(TeamRecordsTest, RepliesLeaveAbsentPartsEmpty) {
  auto replacement = Deserialize<DataModels::ReplacementResultModel>(std::string(R"({"NewPlayer":{"Id":")") +
                                                                     kCardId + R"("}})");
  ASSERT_TRUE(replacement.Ok()) << replacement.Error;
  ASSERT_TRUE(replacement.Value.NewPlayer);
  EXPECT_EQ(replacement.Value.NewPlayer->Id, *engine::Guid::TryParse(kCardId));
  // OldPlayer has no key in the reply and must stay empty, while NewPlayer is built from an object
  // that holds nothing but an id.
  EXPECT_FALSE(replacement.Value.OldPlayer);

  auto tokens =
      Deserialize<Dtos::SoloTokensInfo>(R"({"CurrentSingleModeTokens":2,"SingleModeNextTokenTime":null})");
  ASSERT_TRUE(tokens.Ok()) << tokens.Error;
  EXPECT_EQ(tokens.Value.CurrentSingleModeTokens, 2);
  // This count is missing from the reply and the next token time is null; both read as empty.
  EXPECT_FALSE(tokens.Value.CurrentSingleModeTokensPayed);
  EXPECT_FALSE(tokens.Value.SingleModeNextTokenTime);

  auto pack = Deserialize<DataModels::FreePackDataModel>(
      R"({"AvailableTimer":"2026-12-30T10:00:00Z","IsAvailable":true,"AvailableVideoShow":5})");
  ASSERT_TRUE(pack.Ok()) << pack.Error;
  EXPECT_TRUE(pack.Value.IsAvailable);
  // The reply sends 5, but the getter must still answer 0. The written text agrees: the key comes
  // last, with 0.
  EXPECT_EQ(pack.Value.AvailableVideoShow(), 0);
  EXPECT_NE(Serialize(pack.Value).find(R"("AvailableVideoShow":0})"), std::string::npos);
}

TEST(TeamRecordsTest, TourAlbumReadsPeopleAndAnswersTheCardView) {
  const char* json =
      R"({"StaticId":3,"State":1,"TourNumber":2,"Name":"T","ExpiryTime":null,)"
      R"("President":{"StaticId":10,"Collected":true,"MediaPower":4.5,"EnergyRecoveryBonus":null},)"
      R"("Trainer":{"StaticId":11,"Bonuses":[{"z":8,"x":2}]},)"
      R"("Team":[{"StaticId":1,"Nickname":"A","Skills":[{"a":8,"b":1},{"a":1048584,"b":7,"c":9}]},)"
      R"({"StaticId":2,"Skills":[{"b":3}]},{"StaticId":4,"Skills":[{"a":8,"b":1}]}],)"
      R"("BestInConf":[],"Mvp":{"StaticId":5,"Skills":[{"a":1048576}]}})";
  auto result = Deserialize<Dtos::TourDto>(json);
  ASSERT_TRUE(result.Ok()) << result.Error;
  const auto& tour = result.Value;
  // The wire value 1 is State2, so the number in the enumerator's name runs one ahead of the value
  // sent.
  EXPECT_EQ(tour.State, Dtos::TourState::State2);
  ASSERT_TRUE(tour.President);
  EXPECT_TRUE(tour.President->Collected);
  EXPECT_TRUE(tour.President->IsStuff());
  // The reply holds no rating for the president, and the card view answers -1 in that case.
  EXPECT_EQ(tour.President->Rating(), -1);
  ASSERT_TRUE(tour.Trainer);
  ASSERT_EQ(tour.Trainer->Bonuses.size(), 1u);
  EXPECT_FALSE(tour.ChallengeWinner);
  ASSERT_EQ(tour.Team.size(), 3u);
  EXPECT_FALSE(tour.Team[0].IsStuff());
  // The physical-form skill counts by its Points, not its TotalPoints.
  EXPECT_EQ(tour.Team[0].MediaPower(), 7);
  // This skill has no "a" key and still counts, giving 3. The next player's only skill has "a":8
  // and "b":1 and adds nothing. That also explains the 7 above, which would be 8 if the first
  // skill of that player counted.
  EXPECT_EQ(tour.Team[1].MediaPower(), 3);
  EXPECT_EQ(tour.Team[2].MediaPower(), 0);
  ASSERT_TRUE(tour.Mvp);
  EXPECT_EQ(tour.Mvp->MediaPower(), 0);

  // The card-view answers are written after the fields.
  EXPECT_NE(Serialize(tour.Team[0]).find(R"("IsStuff":false,"MediaPower":7.0})"), std::string::npos);
  // Club is missing from the reply and is written as an empty string, not as null. The whole
  // number -1 keeps its decimal point.
  EXPECT_NE(Serialize(*tour.President).find(R"("Club":"","Rating":-1.0,"IsStuff":true})"), std::string::npos);
}

}  // namespace

/*
 * Reads tournament participants, area events and score steps of the older record layer from JSON
 * and checks nested objects, optional parts and list order. The participant is also written out,
 * to pin the exact key spellings and the way absent parts are written, and then read again to
 * compare the two texts. Each test builds its own records and shares only the constant participant
 * text.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/json/Json.h"
#include "data/records/older/TournamentPlayerDataModel.h"
#include "data/records/older/VisualAreaInfoModel.h"

namespace {

using BrelloqDraskel::Data::DataModels::TournamentPlayerDataModel;
using BrelloqDraskel::Data::Enums::VisualTypeEnum;
using BrelloqDraskel::Data::InfoModels::VisualAreaInfoModel;
using BrelloqDraskel::Data::InfoModels::VisualGoalsInfoModel;

// The spellings IsAttaker and Deffence are the keys on the wire, and correcting them in the record
// would break decoding and the text checks below. CurrentViewResult deliberately carries fewer
// keys than the participant around it.
constexpr const char* kParticipant = R"({
  "PlayerId":"0b7a3a4e-1c1f-4a57-9a53-2d9ad1a9e001",
  "BattleInfo":{"Id":"0b7a3a4e-1c1f-4a57-9a53-2d9ad1a9e002","IsAttaker":true,"TeamName":"Wolves",
                "LogoColor":0.25,"Goals":3,"Deffence":12.5,"EmployeePhysical":4},
  "TotalGoals":7,"PassedGoals":2,"Wins":2,"Points":6,"Number":3,
  "Opponents":["0b7a3a4e-1c1f-4a57-9a53-2d9ad1a9e003","0b7a3a4e-1c1f-4a57-9a53-2d9ad1a9e004"],
  "Name":"Wolves","LogoSaturation":0.5,
  "CurrentViewResult":{"Wins":1,"Points":3}})";

TEST(BattleRecordsTest, ParticipantReadsNestedSideAndWritesTheWireSpellings) {
  auto result = data::json::Deserialize<TournamentPlayerDataModel>(kParticipant);
  ASSERT_TRUE(result.Ok()) << result.Error;
  const TournamentPlayerDataModel& p = result.Value;
  ASSERT_TRUE(p.PlayerId.has_value());
  ASSERT_TRUE(p.BattleInfo);
  EXPECT_TRUE(p.BattleInfo->IsAttaker);
  EXPECT_DOUBLE_EQ(p.BattleInfo->Deffence, 12.5);
  EXPECT_EQ(p.BattleInfo->Goals, 3);
  ASSERT_TRUE(p.Opponents);
  EXPECT_EQ(p.Opponents->size(), 2U);
  ASSERT_TRUE(p.CurrentViewResult);
  EXPECT_EQ(p.CurrentViewResult->Points, 3);
  // The participant has TotalGoals 7 but its nested result has no such key. The nested field must
  // stay 0 and not pick up the outer value.
  EXPECT_EQ(p.CurrentViewResult->TotalGoals, 0);

  const std::string text = data::json::Serialize(p);
  EXPECT_NE(text.find(R"("IsAttaker":true)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("Deffence":12.5)"), std::string::npos) << text;
  // WinsBullites is not in the input, yet it is written with its default. Fields at zero are not
  // dropped from the output.
  EXPECT_NE(text.find(R"("WinsBullites":0)"), std::string::npos) << text;
  auto again = data::json::Deserialize<TournamentPlayerDataModel>(text);
  ASSERT_TRUE(again.Ok()) << again.Error;
  EXPECT_EQ(data::json::Serialize(again.Value), text);
}

TEST(BattleRecordsTest, ParticipantWithoutOptionalPartsKeepsThemAbsent) {
  auto result = data::json::Deserialize<TournamentPlayerDataModel>(R"({"Name":"Bots","Points":1})");
  ASSERT_TRUE(result.Ok()) << result.Error;
  EXPECT_FALSE(result.Value.PlayerId.has_value());
  EXPECT_FALSE(result.Value.CurrentViewResult);
  EXPECT_FALSE(result.Value.BattleInfo);
  // Absent parts are written as explicit nulls and their keys are not left out, so a reader of
  // this text finds the key in either case.
  const std::string text = data::json::Serialize(result.Value);
  EXPECT_NE(text.find(R"("PlayerId":null)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("CurrentViewResult":null)"), std::string::npos) << text;
}

TEST(BattleRecordsTest, AreaEventAndScoreStepsKeepTheirOrder) {
  auto area = data::json::Deserialize<VisualAreaInfoModel>(
      R"({"Type":5,"Number":17,"Time":1700000100,"IndexThrow":2,
          "PlayersOp":[{"Number":17,"Type":5,"AreaInfo":{"Type":2,"X":0.3,"Y":0.6}},{"Number":9,"Type":6}]})");
  ASSERT_TRUE(area.Ok()) << area.Error;
  EXPECT_EQ(area.Value.Type, VisualTypeEnum::PlayerThrow);
  // A missing TypeEvent stays without a value. Falling back to an enum value would look like a
  // real event.
  EXPECT_FALSE(area.Value.TypeEvent.has_value());
  EXPECT_EQ(area.Value.IndexThrow, 2);
  ASSERT_TRUE(area.Value.PlayersOp);
  ASSERT_EQ(area.Value.PlayersOp->size(), 2U);
  // AreaInfo is tested before it is dereferenced, because an entry may lack it, as the second one
  // does.
  ASSERT_TRUE((*area.Value.PlayersOp)[0].AreaInfo);
  // The nested Type compares with a plain number, while the event's own Type above compares with
  // an enumerator.
  EXPECT_EQ((*area.Value.PlayersOp)[0].AreaInfo->Type, 2);
  EXPECT_FALSE((*area.Value.PlayersOp)[1].AreaInfo);

  // The show times fall from 300 to 200, so a reader that sorted the steps by time would fail
  // here.
  auto goals = data::json::Deserialize<std::vector<VisualGoalsInfoModel>>(
      R"([{"Attacker":1,"Attacked":0,"ShowTime":300},{"Attacker":1,"Attacked":1,"ShowTime":200}])");
  ASSERT_TRUE(goals.Ok()) << goals.Error;
  ASSERT_EQ(goals.Value.size(), 2U);
  EXPECT_EQ(goals.Value[0].ShowTime, 300);
  EXPECT_EQ(goals.Value[1].Attacked, 1);
}

}  // namespace

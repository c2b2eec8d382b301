/*
 * Decodes chat histories, a captains row and a blacklist row from literal JSON and checks the
 * fields, with attention to null, empty and left-out values. The histories case then serializes
 * the decoded value, reads that text back, and finally populates the same object a second time.
 * The blacklist row is also built straight from a team model, so both ways of filling it are
 * covered. The tests share no state with each other.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/json/Json.h"
#include "data/models/TeamInfoModel.h"
#include "data/records/social/AllHistories.h"
#include "data/records/social/BlackListUserDataModel.h"
#include "data/records/social/CaptainsLookUpDto.h"

namespace {

using data::json::Deserialize;
using data::json::Populate;
using data::json::Serialize;
using Network::Data::DataModels::AllHistories;

// Party is an empty array and CapParty is null, so the test can tell an empty list from an absent
// one. The first message id is 2^53 + 1, which a double cannot hold: a number read by way of
// double would come out as 9007199254740992.
constexpr const char* kHistories = R"({
  "PrivateRooms": [{"Id": 17, "IsRead": false,
                    "Messages": [{"Id": 9007199254740993, "FromId": "ab000000-0000-4000-8000-000000000001",
                                  "FromTeamName": "A", "Message": "hi", "Time": "2026-03-01T12:00:00Z"}],
                    "Companion": {"Id": "ab000000-0000-4000-8000-000000000001", "Name": "A"}}],
  "Main": [{"Id": 1, "FromId": null, "ChatName": "main", "FromTeamName": "B", "Message": "m",
            "Time": "2026-03-01T12:01:00Z"}],
  "League": [{"Id": 2, "Message": "l", "Time": "2026-03-01T12:02:00Z",
              "LeagueId": "ab000000-0000-4000-8000-0000000000aa"}],
  "Party": [],
  "CapParty": null
})";

TEST(SocialRecordsTest, HistoriesDecodeAndSurviveARoundTrip) {
  auto histories = Deserialize<AllHistories>(kHistories);
  ASSERT_TRUE(histories.Ok()) << histories.Error;
  const auto& room = histories.Value.PrivateRooms->at(0);
  EXPECT_EQ(room.Id, 17);
  EXPECT_EQ(room.Messages->at(0).Id, 9007199254740993LL) << "message ids are 64-bit";
  ASSERT_TRUE(room.Companion);
  EXPECT_FALSE(histories.Value.Main->at(0).FromId.has_value());
  EXPECT_TRUE(histories.Value.League->at(0).LeagueId.has_value());
  EXPECT_TRUE(histories.Value.Party->empty());
  EXPECT_FALSE(histories.Value.CapParty);

  const std::string text = Serialize(histories.Value);
  auto again = Deserialize<AllHistories>(text);
  ASSERT_TRUE(again.Ok()) << again.Error;
  // Both texts come from Serialize, so the key order and spacing of kHistories play no part in the
  // comparison.
  EXPECT_EQ(Serialize(again.Value), text);

  // A second handle on the same list, taken before Populate. It shows that Populate appends to the
  // existing list instead of replacing it: one decoded message plus one populated message gives 2.
  auto held = histories.Value.Main;
  ASSERT_EQ(Populate(R"({"Main":[{"Id":3,"Message":"n","Time":"2026-03-01T12:03:00Z"}]})", histories.Value),
            "");
  EXPECT_EQ(histories.Value.Main, held);
  EXPECT_EQ(held->size(), 2u);
}

TEST(SocialRecordsTest, LeaderboardAndBlacklistRowsDecode) {
  auto captain = Deserialize<Network::Data::ResultModels::Dtos::CaptainsLookUpDto>(
      R"({"FaceOval":1,"FaceColor":7,"UserId":"ab000000-0000-4000-8000-000000000002","Name":"C","Role":32,)"
      R"("Rarity":8,"FootballPower":null,"CaptainLevel":12})");
  ASSERT_TRUE(captain.Ok()) << captain.Error;
  EXPECT_EQ(captain.Value.FaceColor, 7);
  EXPECT_FALSE(captain.Value.FootballPower.has_value());
  EXPECT_EQ(captain.Value.CaptainLevel, 12);

  auto blocked = Deserialize<BrelloqDraskel::Data::DataModels::BlackListUserDataModel>(
      R"({"Id":"ab000000-0000-4000-8000-000000000003","Name":"D","CommonName":"d","LogoId":4,"LogoColor":0.5})");
  ASSERT_TRUE(blocked.Ok()) << blocked.Error;
  EXPECT_FLOAT_EQ(blocked.Value.LogoColor, 0.5f);
  // The row has no LogoSaturation key, so the field keeps its zero.
  EXPECT_FLOAT_EQ(blocked.Value.LogoSaturation, 0.0f);

  Tamvire::Game::Models::TeamInfoModel team(engine::Guid::Parse("ab000000-0000-4000-8000-000000000004"));
  team.Name("Eagles");
  team.UserName("eagles@example.org");
  team.Logo(6);
  team.LogoColor(0.3f);
  team.LogoSaturation(0.7f);
  const BrelloqDraskel::Data::DataModels::BlackListUserDataModel fromTeam(team);
  EXPECT_EQ(fromTeam.Id, team.UserId());
  EXPECT_EQ(fromTeam.Name, "Eagles");
  // The common name is taken from the team's Name and not from its UserName, which is set to a
  // different text above.
  EXPECT_EQ(fromTeam.CommonName, "Eagles");
  EXPECT_EQ(fromTeam.LogoId, 6);
  EXPECT_FLOAT_EQ(fromTeam.LogoColor, 0.3f);
  EXPECT_FLOAT_EQ(fromTeam.LogoSaturation, 0.7f);
}

}  // namespace

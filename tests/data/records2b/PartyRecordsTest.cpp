/*
 * Covers party, captain party and captain cup records: how they decode, what a new one contains,
 * and the small calculations they carry. The larger literals are decoded, checked, and in two
 * tests encoded twice to show that the text is stable. Lists are held through shared pointers, so
 * several tests compare pointers to show who shares a list after Populate, Parse or a copy. The
 * cup tests then apply a decoded battle to copied participants, test a room's level range and
 * build a participant from a hub event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/json/Json.h"
#include "data/records/party/CaptainPartyCupWeekDto.h"
#include "data/records/party/CaptainPartyDto.h"
#include "data/records/party/PartyDto.h"
#include "data/records/party/PartyWeekDto.h"

namespace {

using data::json::Deserialize;
using data::json::Populate;
using data::json::Serialize;
namespace Party = Network::Data::DataModels::Party;

// The second member has a null UserId and leaves out several fields, and Invites is empty rather
// than null, so each kind of gap can be checked.
constexpr const char* kParty = R"({
  "Id": "9a1f0000-0000-4000-8000-000000000001", "Points": 120, "Name": "Wolves", "WeekMode": 1,
  "EndAt": "2026-03-08T00:00:00Z", "MetaBoostChance": 5, "MissionId": null,
  "Members": [{"IsLeader": true, "UserId": "9a1f0000-0000-4000-8000-0000000000aa", "TeamName": "A", "LogoId": 4,
               "LogoColor": 0.25, "BoostUnlocked": true, "TaskId": 7, "Goals": 3},
              {"IsLeader": false, "UserId": null, "TeamName": "B"}],
  "Invites": [],
  "AllMissions": [{"Id": 2, "DurationMinutes": 90, "AvailableTasks": [{"Id": 7, "Goals": 5}]}]
})";

TEST(PartyRecordsTest, PartyDecodesAndSurvivesARoundTrip) {
  auto party = Deserialize<Party::PartyDto>(kParty);
  ASSERT_TRUE(party.Ok()) << party.Error;
  EXPECT_EQ(party.Value.WeekMode, Party::PartyWeekModes::RushLike);
  ASSERT_EQ(party.Value.Members->size(), 2u);
  // One field is null in the data and the other is missing, and both read as having no value.
  EXPECT_FALSE(party.Value.Members->at(1).UserId.has_value());
  EXPECT_FALSE(party.Value.Members->at(1).BoostUnlocked.has_value());
  ASSERT_TRUE(party.Value.Invites);
  EXPECT_TRUE(party.Value.Invites->empty());
  EXPECT_EQ(party.Value.AllMissions->at(0).AvailableTasks->at(0).Goals, 5);

  const std::string text = Serialize(party.Value);
  // The mode goes out as its number, and a mission id without a value is written as null instead
  // of being left out.
  EXPECT_NE(text.find(R"("WeekMode":1)"), std::string::npos);
  EXPECT_NE(text.find(R"("MissionId":null)"), std::string::npos);
  auto again = Deserialize<Party::PartyDto>(text);
  ASSERT_TRUE(again.Ok()) << again.Error;
  EXPECT_EQ(Serialize(again.Value), text);
}

TEST(PartyRecordsTest, NoPartyRecordReadsWithANullName) {
  auto party = Deserialize<Party::PartyDto>(
      R"({"Id":"00000000-0000-0000-0000-000000000000","Name":null,"Members":null,)"
      R"("Invites":[{"Id":"9a1f0000-0000-4000-8000-0000000000f1","PartyName":"Wolves","UserLogoId":2}]})");
  ASSERT_TRUE(party.Ok()) << party.Error;
  // Name is a plain string and cannot be absent, so a null in the data must read as empty text and
  // must not fail the decode.
  EXPECT_TRUE(party.Value.Name.empty());
  EXPECT_FALSE(party.Value.Members);
  EXPECT_EQ(party.Value.Invites->at(0).PartyName, "Wolves");
}

TEST(PartyRecordsTest, ConstructionLeavesEveryListNull) {
  // Code that receives a new party has to check a list before using it, as none is created up
  // front.
  Party::PartyDto party;
  EXPECT_FALSE(party.Members);
  EXPECT_FALSE(party.Invites);
  EXPECT_FALSE(party.AllMissions);
  Party::CaptainPartyDto captains;
  EXPECT_FALSE(captains.Members);
  EXPECT_FALSE(captains.PrimaryRole);
}

TEST(PartyRecordsTest, PopulateAppendsToAHeldList) {
  auto week =
      Deserialize<Party::PartyWeekDto>(R"({"Leaderboard":[{"Id":"9a1f0000-0000-4000-8000-000000000001",)"
                                       R"("Points":10,"Name":"A"}],"RewardLevels":[10,20]})");
  ASSERT_TRUE(week.Ok()) << week.Error;
  // A second owner of the same list, used to see whether Populate replaces the list or adds to it.
  auto held = week.Value.Leaderboard;
  // The list had one entry and gets one more, so populating twice from the same reply would double
  // its entries. RewardLevels is not in this text and keeps its old contents.
  ASSERT_EQ(Populate(R"({"Leaderboard":[{"Points":4,"Name":"B"}]})", week.Value), "");
  EXPECT_EQ(week.Value.Leaderboard, held) << "the list is filled in place";
  ASSERT_EQ(held->size(), 2u);
  EXPECT_EQ(held->at(1).Name, "B");
  EXPECT_EQ(*week.Value.RewardLevels, (std::vector<int>{10, 20}));
}

// A captain model is attached even when the level is empty, so an unknown level can be tested
// apart from a missing model.
Party::CaptainPartyMemberDto Member(std::optional<int> level, std::optional<double> power) {
  Party::CaptainPartyMemberDto member;
  member.FootballPower = power;
  member.CaptainModel = std::make_shared<Party::CaptainPartyPlayerDto>();
  member.CaptainModel->CaptainLevel = level;
  return member;
}

// The two lists run in parallel and must have equal length, since the loop takes its count from
// levels and uses it to index powers.
struct LevelCase {
  std::vector<std::optional<int>> levels;
  std::vector<std::optional<double>> powers;
  int averageLevel;
  int sumPower;
};

TEST(PartyRecordsTest, CalcPowerAndLevelsRoundsHalvesToEven) {
  // The average of 10 and 11 is 10.5 and goes to 10, while 11 and 12 give 11.5 and go to 12.
  // Powers are added first and rounded once: 100.5 + 201 = 301.5 gives 302, whereas rounding each
  // member first would give 301. An empty level counts as 0, so (0 + 12) / 2 = 6, and an empty
  // power adds nothing.
  const LevelCase cases[] = {
      {{10, 11, 12}, {1.0, 2.0, 3.0}, 11, 6},
      {{10, 11}, {100.5, 200.0}, 10, 300},
      {{11, 12}, {100.5, 201.0}, 12, 302},
      {{std::nullopt, 12}, {std::nullopt, 50.0}, 6, 50},
  };
  for (const auto& c : cases) {
    Party::CaptainPartyDto party;
    // Members starts out null and must be created before anything is pushed.
    party.Members = std::make_shared<std::vector<Party::CaptainPartyMemberDto>>();
    for (std::size_t i = 0; i < c.levels.size(); ++i)
      party.Members->push_back(Member(c.levels[i], c.powers[i]));
    party.CalcPowerAndLevels();
    EXPECT_EQ(party.AverageLevel, c.averageLevel);
    EXPECT_EQ(party.SumPower, c.sumPower);
  }
  Party::CaptainPartyDto empty;
  // Both totals start at 5 to prove that the call overwrites them. With a null member list there
  // is nothing to divide by, and the result must be 0.
  empty.AverageLevel = 5;
  empty.SumPower = 5;
  empty.CalcPowerAndLevels();
  EXPECT_EQ(empty.AverageLevel, 0);
  EXPECT_EQ(empty.SumPower, 0);
  // A member without a captain record counts as level 0.
  empty.Members = std::make_shared<std::vector<Party::CaptainPartyMemberDto>>(2);
  // Only the second of the two members is filled in. The first still counts in the division, so (0
  // + 4) / 2 = 2 and not 4.
  empty.Members->at(1) = Member(4, 1.0);
  empty.CalcPowerAndLevels();
  EXPECT_EQ(empty.AverageLevel, 2);
  EXPECT_EQ(empty.SumPower, 1);
}

constexpr const char* kCaptainParty = R"({
  "Id": "9a1f0000-0000-4000-8000-000000000002", "Name": "Caps", "WeekMode": 11, "RegularState": 2,
  "EndAt": "2019-01-01T00:00:00Z", "NewRoleOfDayAt": "2026-03-02T00:00:00Z",
  "PrimaryRole": {"Role": 32, "Currency": 512}, "SecondaryRole": null,
  "Members": [{"IsLeader": true, "TeamName": "A", "FootballPower": 1500.5, "LogoId": 2,
               "Results": [{"BotId": 0, "Goals": 3, "GoalsPassed": 1, "IsBullites": false}],
               "CaptainModel": {"StaticId": 12, "State": 2, "CaptainLevel": 7, "Id": "9a1f0000-0000-4000-8000-0000000000c1",
                                "Rarity": 4, "Role": 32, "PartySlot": 0, "Face": 123456}}],
  "AllMissions": [{"Id": 1, "PowerOfBots": [100, 200, 300], "RewardFactorPerGoal": 1.5}]
})";

TEST(PartyRecordsTest, CaptainPartyDecodesAndSurvivesARoundTrip) {
  auto party = Deserialize<Party::CaptainPartyDto>(kCaptainParty);
  ASSERT_TRUE(party.Ok()) << party.Error;
  // Numbers map to enumerators here: WeekMode 11 is CapRegularka, RegularState 2 is Registration
  // and Currency 512 is PartyMaterial.
  EXPECT_EQ(party.Value.WeekMode, Party::PartyWeekModes::CapRegularka);
  EXPECT_EQ(party.Value.RegularState, Network::Data::ResultModels::Dtos::RegularCupState::Registration);
  ASSERT_TRUE(party.Value.PrimaryRole);
  EXPECT_EQ(party.Value.PrimaryRole->Currency, Party::CurrencyType::PartyMaterial);
  EXPECT_FALSE(party.Value.SecondaryRole);
  const auto& captain = *party.Value.Members->at(0).CaptainModel;
  EXPECT_EQ(captain.PartySlot, 0);
  EXPECT_EQ(captain.Face, 123456);
  EXPECT_EQ(*party.Value.AllMissions->at(0).PowerOfBots, (std::vector<int>{100, 200, 300}));

  const std::string text = Serialize(party.Value);
  auto again = Deserialize<Party::CaptainPartyDto>(text);
  ASSERT_TRUE(again.Ok()) << again.Error;
  EXPECT_EQ(Serialize(again.Value), text);
}

// IsPrev is true here so that the Parse test can tell whether it is copied. The upper level bound
// and several counters, Wins among them, are left out on purpose of the tests below.
constexpr const char* kCupWeek = R"({
  "Id": "9a1f0000-0000-4000-8000-0000000000e1", "NextStepAt": "2026-03-02T18:00:00Z", "State": 3, "CurrentDay": 2,
  "Cups": [{"Day": 2, "RoomNumber": 1, "AvgCapLevelMin": 5,
            "Participants": [{"PartyId": "9a1f0000-0000-4000-8000-000000000002", "PartyName": "Caps",
                              "MemberUsers": [{"UserId": "9a1f0000-0000-4000-8000-0000000000aa", "FootballPower": 10.5}],
                              "IsBot": false, "Points": 0, "Number": 1}],
            "ResultsBattles": {"1": [{"GoalsPlayer1": 1, "GoalsPlayer2": 0, "NumberPlayer1": 1, "NumberPlayer2": 2}]}}],
  "IsPrev": true
})";

TEST(PartyRecordsTest, CupWeekParseSharesCupsAndKeepsIsPrev) {
  auto week = Deserialize<Party::CaptainPartyCupWeekDto>(kCupWeek);
  ASSERT_TRUE(week.Ok()) << week.Error;
  const auto& cup = week.Value.Cups->at(0);
  EXPECT_FALSE(cup.AvgCapLevelMax.has_value());
  EXPECT_EQ(cup.ResultsBattles.at(1).at(0).NumberPlayer2, 2);
  EXPECT_DOUBLE_EQ(cup.Participants->at(0).MemberUsers->at(0).FootballPower, 10.5);

  Party::CaptainPartyCupWeekDto held;
  held.Parse(week.Value);
  // The received week says true but the held one keeps its own false, so whoever holds a week must
  // set this flag separately from Parse.
  EXPECT_FALSE(held.IsPrev);
  // The pointers are equal, so the cups are shared and not duplicated.
  EXPECT_EQ(held.Cups, week.Value.Cups);
  EXPECT_EQ(held.State, Network::Data::ResultModels::Dtos::RegularCupState::CupsRunning);
}

TEST(PartyRecordsTest, ParticipantCopiesShareMembersAndTakeResults) {
  auto week = Deserialize<Party::CaptainPartyCupWeekDto>(kCupWeek).Value;
  // A reference into the list owned by week, so week has to outlive it.
  const auto& received = week.Cups->at(0).Participants->at(0);
  Party::CaptainPartyCupParticipant copy(received);
  // A copied participant points at the same member list, but its counters are its own.
  EXPECT_EQ(copy.MemberUsers, received.MemberUsers);

  Party::CaptainPartyCupParticipant other = copy;
  // The battle ended 1:0 without bullites, so the first side gains 3 points on top of its 0. The
  // received row stays at 0, because only the copies are passed in.
  week.Cups->at(0).ResultsBattles.at(1).at(0).ApplyResult(copy, other);
  EXPECT_EQ(copy.Points, 3);
  EXPECT_EQ(received.Points, 0) << "the received record is not changed";
  EXPECT_FALSE(copy.Wins.has_value()) << "an absent counter stays absent";

  Party::CaptainPartyCupParticipant::MemberForEvent event;
  event.UserId = engine::Guid::Parse("9a1f0000-0000-4000-8000-0000000000ab");
  event.FootballPower = 77.0;
  event.PartyName = "X";
  // A member can be built straight from a hub event, taking over its user id and power.
  Party::CaptainPartyCupParticipant::Member member(event);
  EXPECT_EQ(member.UserId, event.UserId);
  EXPECT_DOUBLE_EQ(member.FootballPower, 77.0);
}

TEST(PartyRecordsTest, CaptainCupRoomLevelRange) {
  struct Case {
    std::optional<int> min;
    std::optional<int> max;
    int level;
    bool holds;
  };
  const Case cases[] = {
      {std::nullopt, 30, 10, false},          // no lower bound holds no level
      {std::nullopt, std::nullopt, 0, false},
      {10, std::nullopt, 9, false},
      {10, std::nullopt, 10, true},           // no upper bound: every level from min
      {10, std::nullopt, 1000, true},
      {10, 20, 20, true},                     // both bounds inclusive
      {10, 20, 21, false},
      {10, 20, 15, true},
  };
  for (const Case& c : cases) {
    Party::CaptainPartyCupDto cup;
    cup.AvgCapLevelMin = c.min;
    cup.AvgCapLevelMax = c.max;
    // An absent bound is printed as -1 in the failure message, as there is no number to show.
    EXPECT_EQ(cup.HoldsLevel(c.level), c.holds)
        << "min " << c.min.value_or(-1) << " max " << c.max.value_or(-1) << " level " << c.level;
  }
}

TEST(PartyRecordsTest, CaptainCupParticipantFromAHubPayload) {
  Party::CaptainPartyCupParticipant::MemberForEvent event;
  event.UserId = engine::Guid::Parse("9a1f0000-0000-4000-8000-0000000000ac");
  event.PartyId = engine::Guid::Parse("9a1f0000-0000-4000-8000-0000000000ad");
  event.FootballPower = 812.5;
  event.PartyName = "Late Owls";
  event.RoomN = 4;
  // Turns one hub event into a participant row that has the event's user as its only member.
  const auto participant = Party::CaptainPartyCupParticipant::FromEvent(event);
  EXPECT_EQ(participant.PartyId, event.PartyId);
  EXPECT_EQ(participant.PartyName, "Late Owls");
  EXPECT_EQ(participant.RoomN, 4);
  EXPECT_EQ(participant.IsBot, false);
  // The counters must be 0 and not merely absent, because ApplyResult skips absent counters and
  // the new row would never collect points.
  for (const auto& counter : {participant.TotalGoals, participant.PassedGoals, participant.Wins,
                              participant.WinsBullites, participant.Lost, participant.LostBullites,
                              participant.Points}) {
    EXPECT_EQ(counter, 0);
  }
  // Unlike the counters, Number is left without a value rather than set to 0.
  EXPECT_FALSE(participant.Number.has_value());
  ASSERT_TRUE(participant.MemberUsers);
  ASSERT_EQ(participant.MemberUsers->size(), 1u);
  EXPECT_EQ(participant.MemberUsers->at(0).UserId, event.UserId);
  EXPECT_DOUBLE_EQ(participant.MemberUsers->at(0).FootballPower, 812.5);
}

}  // namespace

/*
 * Checks how a tournament cup is decoded from JSON, written back and partly filled, and how its
 * battle entries decide whether a user takes part. Results, period ends and battle timelines are
 * maps keyed by a step index counted from zero, so the current step is found under Steps - 1. The
 * ownership checks come in two forms: one is given a user id, the other relies on the process-wide
 * signed-in user. For that reason the fixture signs a user in before each test and clears the id
 * afterwards.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/records/competitions/Tournament.h"
#include "data/json/Json.h"
#include "data/models/SignedInUser.h"

namespace {

using data::json::Deserialize;
using data::json::Populate;
using data::json::Serialize;
using JQW::Application::Managers::DTOs::Tournaments::BattleResult;
using JQW::Application::Managers::DTOs::Tournaments::BattlesInfo;
using JQW::Application::Managers::DTOs::Tournaments::Tournament;
using State = BrelloqDraskel::Data::Enums::TournamentStateEnum;
using Tamvire::Game::Models::SignedInUser;

// kMe is the user the fixture signs in and kOther is the opponent. Both also appear as literal
// text in kCup, so a change here must be repeated there.
const engine::Guid kMe = engine::Guid::Parse("0b7e1c52-8a7d-4e55-9d39-4f0b2bb0b001");
const engine::Guid kOther = engine::Guid::Parse("0b7e1c52-8a7d-4e55-9d39-4f0b2bb0b002");

// Two steps played; the current step is the second, keyed "1".
constexpr const char* kCup = R"({
  "Id": "0b7e1c52-8a7d-4e55-9d39-4f0b2bb0a001", "RoomNumber": null,
  "StartPreparing": "2026-03-01T10:00:00Z",
  "Participants": [
    {"UserId": "0b7e1c52-8a7d-4e55-9d39-4f0b2bb0b002", "TeamName": "lead", "Points": 6,
     "CurrentViewResult": {"Points": 3}},
    {"UserId": "0b7e1c52-8a7d-4e55-9d39-4f0b2bb0b001", "TeamName": "me", "Points": 2, "IsReady": true}],
  "Hidden": true, "State": 1, "StartTime": 1772359200, "TotalSteps": 3, "Steps": 2,
  "EndStepTime": 1772359800,
  "ResultsBattles": {
    "0": [{"GoalsPlayer1": 1, "GoalsPlayer2": 2, "NumberPlayer1": "0b7e1c52-8a7d-4e55-9d39-4f0b2bb0b001",
           "NumberPlayer2": "0b7e1c52-8a7d-4e55-9d39-4f0b2bb0b002", "IsBullites": true}],
    "1": [{"GoalsPlayer1": 0, "GoalsPlayer2": 0}]},
  "FullResultsBattles": {
    "EndPeriods": {"1": [1772359260, 1772359320, 1772359380]},
    "OtherInfo": {"BattlesInfo": {"1": [
      {"VisualGoals": [{"Attacker": 1, "Attacked": 0, "ShowTime": 1772359250}],
       "Player1": "0b7e1c52-8a7d-4e55-9d39-4f0b2bb0b002", "Player2": "0b7e1c52-8a7d-4e55-9d39-4f0b2bb0b001"}]}},
    "VisualAreaGoals": {"1": [{"Type": 0, "Time": 1772359250}]}},
  "Tactic": "t1"
})";

// The signed-in id is static and outlives a test. Clearing it in TearDown keeps one test's user
// from deciding the result of IsMe() in a later one.
class TournamentRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override { SignedInUser::Id(kMe); }
  void TearDown() override { SignedInUser::Id(engine::Guid{}); }
};

TEST_F(TournamentRecordsTest, CupDecodesByStepIndexAndSurvivesARoundTrip) {
  auto cup = Deserialize<Tournament>(kCup);
  ASSERT_TRUE(cup.Ok()) << cup.Error;
  const Tournament& t = cup.Value;
  EXPECT_EQ(t.Id, engine::Guid::Parse("0b7e1c52-8a7d-4e55-9d39-4f0b2bb0a001"));
  EXPECT_FALSE(t.RoomNumber.has_value());
  EXPECT_EQ(t.State, State::InProgress);
  ASSERT_EQ(t.Participants->size(), 2u);
  EXPECT_EQ(t.Participants->at(0).TeamName, "lead");
  EXPECT_EQ(t.Participants->at(0).CurrentViewResult->Points, 3);
  EXPECT_TRUE(t.Participants->at(1).IsReady);

  // The current step's entries sit under Steps - 1.
  const int step = t.Steps - 1;
  ASSERT_EQ(t.ResultsBattles.count(step), 1u);
  // The entry for step 0 names kMe as NumberPlayer1 and kOther as NumberPlayer2.
  EXPECT_TRUE(t.ResultsBattles.at(0).front().IsOur(kMe));
  EXPECT_TRUE(t.ResultsBattles.at(0).front().IsBullites);
  // The size is asserted first because index 2 below needs three entries.
  ASSERT_EQ(t.FullResultsBattles->EndPeriods.at(step).size(), 3u);
  EXPECT_EQ(t.FullResultsBattles->EndPeriods.at(step)[2], 1772359380);
  const BattlesInfo& own = t.FullResultsBattles->OtherInfo->BattlesInfo.at(step).front();
  // Here kMe is Player2, so the battle is the user's own while the user is not its first player.
  // This tells the two questions apart.
  EXPECT_TRUE(own.IsMe());
  EXPECT_FALSE(own.IsMePlayer1());
  EXPECT_EQ(own.VisualGoals->at(0)->Attacker, 1);
  EXPECT_EQ(t.FullResultsBattles->VisualAreaGoals.at(step).front()->Time, 1772359250);

  // The round trip alone would also pass if writer and reader agreed on some other format. These
  // fragments therefore pin the wire form: step keys as quoted numbers, the state as a plain
  // number and no spaces after the colons.
  const std::string text = Serialize(t);
  for (const char* key : {R"("ResultsBattles":{"0":)", R"("EndPeriods":{"1":)", R"("BattlesInfo":{"1":)",
                          R"("State":1)", R"("IsBullites":true)"}) {
    EXPECT_NE(text.find(key), std::string::npos) << key;
  }
  auto again = Deserialize<Tournament>(text);
  ASSERT_TRUE(again.Ok()) << again.Error;
  EXPECT_EQ(Serialize(again.Value), text);
}

TEST_F(TournamentRecordsTest, KeysTheReplyLeavesOutKeepTheConstruction) {
  Tournament fresh;
  // The id is remembered before Populate, since each construction makes a new one and there is no
  // fixed value to compare with.
  const engine::Guid constructed = fresh.Id;
  EXPECT_NE(constructed, engine::Guid{});
  EXPECT_NE(Tournament{}.Id, constructed) << "every cup gets its own identity";
  ASSERT_EQ(Populate(R"({"Steps": 1, "State": 0})", fresh), "");
  EXPECT_EQ(fresh.Id, constructed);
  // The reply names only Steps and State, so the lists and nested objects checked here come from
  // construction. Callers can reach through FullResultsBattles to OtherInfo even after such a
  // short reply.
  ASSERT_TRUE(fresh.Participants);
  EXPECT_TRUE(fresh.Participants->empty());
  ASSERT_TRUE(fresh.PlayersIds);
  ASSERT_TRUE(fresh.FullResultsBattles);
  ASSERT_TRUE(fresh.FullResultsBattles->OtherInfo);
  EXPECT_TRUE(fresh.FullResultsBattles->OtherInfo->BattlesInfo.empty());

  fresh.Finish();
  EXPECT_EQ(fresh.State, State::Finished);
}

TEST_F(TournamentRecordsTest, AbsentTeamIdsNeverMatchAUser) {
  struct Case {
    std::optional<engine::Guid> first;
    std::optional<engine::Guid> second;
    bool isOurMe;
    bool isMePlayer1;
  };
  // Each row gives the first player, the second player, whether kMe takes part, and whether kMe is
  // the first player. With kMe second, for example, the row expects true and then false.
  const Case cases[] = {
      {std::nullopt, std::nullopt, false, false},
      {kMe, std::nullopt, true, true},
      {std::nullopt, kMe, true, false},
      {kOther, kOther, false, false},
  };
  for (const Case& c : cases) {
    // The same pair goes into both record types, so IsOur(kMe) and the argument-free IsMe() must
    // agree in each row.
    BattleResult pairing;
    pairing.NumberPlayer1 = c.first;
    pairing.NumberPlayer2 = c.second;
    EXPECT_EQ(pairing.IsOur(kMe), c.isOurMe);
    BattlesInfo timeline;
    timeline.Player1 = c.first;
    timeline.Player2 = c.second;
    EXPECT_EQ(timeline.IsMe(), c.isOurMe);
    EXPECT_EQ(timeline.IsMePlayer1(), c.isMePlayer1);
  }
  // Before sign-in the user id is the empty id; an absent player must not
  // read as that empty id.
  SignedInUser::Id(engine::Guid{});
  // An optional without a value is unequal to every Guid. Replacing the absent id by a default
  // Guid before comparing would make both checks true.
  EXPECT_FALSE(BattleResult{}.IsOur(engine::Guid{}));
  EXPECT_FALSE(BattlesInfo{}.IsMe());
}

}  // namespace

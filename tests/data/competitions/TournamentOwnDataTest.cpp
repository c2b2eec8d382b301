/*
 * Checks how the signed-in user's own participant, pairing, timeline and place are picked out of a
 * tournament record. The lookups take only the tournament, and the user comes from the shared
 * SignedInUser id, so the fixture sets that id before each test and clears it afterwards. One JSON
 * cup is parsed anew for each case with a different step, and the cases cover a present user, an
 * unknown user and an empty record.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/json/Json.h"
#include "data/models/SignedInUser.h"
#include "data/records/competitions/TournamentOwnData.h"

namespace {

using JQW::Application::Managers::DTOs::Tournaments::Tournament;
using JQW::Application::Managers::DTOs::Tournaments::TournamentOwnData;
using Tamvire::Game::Models::SignedInUser;

const engine::Guid kMe = engine::Guid::Parse("0b7e1c52-8a7d-4e55-9d39-4f0b2bb0b001");
const engine::Guid kStranger = engine::Guid::Parse("0b7e1c52-8a7d-4e55-9d39-4f0b2bb0b009");

// Three clubs, the user second; step "0" pairs the user with the leader
// (score 1:2), step "1" pairs the user second (score 4:0). Only step "0"
// carries a timeline with the user.
constexpr const char* kCup = R"({
  "Participants": [
    {"UserId": "0b7e1c52-8a7d-4e55-9d39-4f0b2bb0b002", "TeamName": "lead"},
    {"UserId": "0b7e1c52-8a7d-4e55-9d39-4f0b2bb0b001", "TeamName": "me"},
    {"TeamName": "no id"}],
  "ResultsBattles": {
    "0": [{"GoalsPlayer1": 7, "GoalsPlayer2": 7},
          {"GoalsPlayer1": 1, "GoalsPlayer2": 2, "NumberPlayer1": "0b7e1c52-8a7d-4e55-9d39-4f0b2bb0b001",
           "NumberPlayer2": "0b7e1c52-8a7d-4e55-9d39-4f0b2bb0b002"}],
    "1": [{"GoalsPlayer1": 4, "GoalsPlayer2": 0, "NumberPlayer1": "0b7e1c52-8a7d-4e55-9d39-4f0b2bb0b003",
           "NumberPlayer2": "0b7e1c52-8a7d-4e55-9d39-4f0b2bb0b001"}]},
  "FullResultsBattles": {"OtherInfo": {"BattlesInfo": {"0": [
    {"Player1": "0b7e1c52-8a7d-4e55-9d39-4f0b2bb0b003"},
    {"Player1": "0b7e1c52-8a7d-4e55-9d39-4f0b2bb0b002", "Player2": "0b7e1c52-8a7d-4e55-9d39-4f0b2bb0b001",
     "IsBullites": true}]}}}
})";

class TournamentOwnDataTest : public ::testing::Test {
 protected:
  void SetUp() override { SignedInUser::Id(kMe); }
  // The id is static state that outlives the test, and a test may have replaced it, so it goes
  // back to the default Guid here.
  void TearDown() override { SignedInUser::Id(engine::Guid{}); }

  static Tournament Cup(int steps) {
    auto cup = data::json::Deserialize<Tournament>(kCup);
    // EXPECT rather than ASSERT, since a fatal gtest assertion needs a function returning void and
    // this one returns the cup.
    EXPECT_TRUE(cup.Ok()) << cup.Error;
    cup.Value.Steps = steps;
    return cup.Value;
  }
};

// The current step's entry sits under Steps - 1: Steps 1 reads key "0".
TEST_F(TournamentOwnDataTest, CurrentStepEntriesAreReadUnderStepsMinusOne) {
  struct Row {
    int steps;
    std::optional<int> ownGoals;     // the own pairing's first goals, none without one
    bool timeline;                   // an own timeline exists
  };
  // Steps 1 reads key "0" and finds both entries; Steps 2 reads key "1", which has a pairing but
  // no timeline. Steps 0 and 3 lead to "-1" and "2", which the cup lacks, and must give null.
  const Row rows[] = {{1, 1, true}, {2, 4, false}, {0, std::nullopt, false}, {3, std::nullopt, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE("Steps " + std::to_string(row.steps));
    const Tournament cup = Cup(row.steps);
    const auto* pairing = TournamentOwnData::OwnPairing(cup);
    ASSERT_EQ(pairing != nullptr, row.ownGoals.has_value());
    if (pairing) {
      // For Steps 1 the value 1 rather than 7 shows that the pairing without player ids was passed
      // over. For Steps 2 the user is the second player, so the 4 belongs to the opponent.
      EXPECT_EQ(pairing->GoalsPlayer1, *row.ownGoals);
    }
    const auto* timeline = TournamentOwnData::OwnTimeline(cup);
    ASSERT_EQ(timeline != nullptr, row.timeline);
    if (timeline) {
      // Only the second timeline entry sets this flag, so it tells the user's entry from the one
      // before it.
      EXPECT_TRUE(timeline->IsBullites);
    }
    // Participant and place do not depend on the step.
    const auto* me = TournamentOwnData::OwnParticipant(cup);
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->TeamName, "me");
    // Places count from 1 in the order of Participants, where the user is the second entry.
    EXPECT_EQ(TournamentOwnData::OwnPlace(cup), 2);
  }
}

TEST_F(TournamentOwnDataTest, ACupWithoutTheUserAnswersNone) {
  // This id occurs in none of the cup's participants, pairings or timelines, while Steps 1 still
  // points at filled entries, so the nulls come from the user alone.
  SignedInUser::Id(kStranger);
  const Tournament cup = Cup(1);
  EXPECT_EQ(TournamentOwnData::OwnParticipant(cup), nullptr);
  EXPECT_EQ(TournamentOwnData::OwnPairing(cup), nullptr);
  EXPECT_EQ(TournamentOwnData::OwnTimeline(cup), nullptr);
  EXPECT_EQ(TournamentOwnData::OwnPlace(cup), std::nullopt);

  // An empty record: no participants, no steps, an empty timeline holder.
  Tournament empty;
  empty.Steps = 1;
  empty.FullResultsBattles->OtherInfo.reset();
  // The known user is signed in again so that the empty record, not an unknown id, accounts for
  // the missing answers.
  SignedInUser::Id(kMe);
  EXPECT_EQ(TournamentOwnData::OwnParticipant(empty), nullptr);
  EXPECT_EQ(TournamentOwnData::OwnPairing(empty), nullptr);
  EXPECT_EQ(TournamentOwnData::OwnTimeline(empty), nullptr);
  EXPECT_EQ(TournamentOwnData::OwnPlace(empty), std::nullopt);
}

}  // namespace

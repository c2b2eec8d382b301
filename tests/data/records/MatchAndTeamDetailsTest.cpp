/*
 * Checks the conversion of the player's own team with its two side effects, the match and visual
 * event records, the cup and league conversions, and the currency update. The team tests replace
 * the global attribution service and tutorial callback with recorders and undo this afterwards.
 * The tutorial check fires only as the test driver steps time, so a test has to step it before it
 * reads the recorded steps. The label tests seed the driver's random source first, because the
 * labels contain a random part.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/records/competitions/LeagueDto.h"
#include "data/json/Json.h"
#include "data/records/CupRecords.h"
#include "data/records/MatchRecords.h"
#include "data/records/TeamDetailsDataModel.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"
#include "engine/platform/AttributionService.h"
#include "engine/platform/PlatformServices.h"

namespace {

using namespace JQW::Application::Managers::DTOs::Battles;
using BrelloqDraskel::Data::DataModels::TeamDetailsDataModel;
using JQW::Application::Managers::DTOs::TeamDto;
using JQW::Application::Managers::DTOs::Tournaments::TournamentParticipant;
using Network::Data::ResultModels::Dtos::TutorialStepType;

// Keeps the levels in call order, so a test sees both how often an event was sent and with which
// value.
struct RecordingAttribution final : engine::IAttributionService {
  std::vector<int> levels;
  void TrackLevel(int level) override { levels.push_back(level); }
};

class TeamDetails : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PlatformServices::Attribution(attribution);
    // The callback is held outside the fixture and captures it by this, so TearDown has to clear
    // it before the fixture is destroyed; a later call would otherwise write into a dead object.
    TeamDetailsDataModel::TutorialProgress([this](TutorialStepType step) { steps.push_back(step); });
  }
  void TearDown() override {
    TeamDetailsDataModel::TutorialProgress(nullptr);
    engine::PlatformServices::Attribution(std::make_shared<engine::LocalAttributionService>());
  }

  engine::TestDriver driver;
  // The fixture keeps its own reference besides the one handed to the platform services, so the
  // recorded levels stay readable from the tests.
  std::shared_ptr<RecordingAttribution> attribution = std::make_shared<RecordingAttribution>();
  std::vector<TutorialStepType> steps;
};

TEST_F(TeamDetails, OwnTeamConversionInItsSteps) {
  TeamDto team;
  // Populate answers with an error text, so an empty string means success. The JSON leaves out the
  // logo values, CommonName and Presidents, whose fallbacks are checked below.
  ASSERT_EQ(
      data::json::Populate(
          R"({"Name":"Wolves","TotalFootballPower":10000.0,"TotalMediaPower":55.5,"AverageCourage":2.5,)"
          R"("Vip":{"CurrentLevel":null},"Statistic":{"q":3},"Players":[{"q":7,"qq":0},{"q":8}],)"
          R"("Trainers":[{"y":4}]})",
          team),
      "");
  TeamDetailsDataModel details(team);
  ASSERT_TRUE(details.Team);
  EXPECT_EQ(details.Team->Name, "Wolves");
  EXPECT_EQ(details.Team->CommonName, "Wolves");
  EXPECT_EQ(details.Team->LogoId, 0);
  EXPECT_EQ(details.Team->LogoColor, 0.0f);
  EXPECT_EQ(details.Team->LogoSaturation, 0.5f);
  EXPECT_EQ(details.Team->TotalMediaPower, 55.5);
  // Vip and Statistic are compared as pointers: the converted team shares these objects with the
  // source, while the player list is built anew for each conversion.
  EXPECT_EQ(details.Vip, team.Vip);
  EXPECT_EQ(details.Statistic, team.Statistic);
  ASSERT_EQ(details.Players->size(), 2u);
  EXPECT_EQ((*details.Players)[0]->StaticId, 7);
  // A packed face of 0 gives hair -1, which stands for no hair.
  EXPECT_EQ((*details.Players)[0]->FaceHair, -1);
  EXPECT_EQ(details.Trainers->size(), 1u);
  ASSERT_TRUE(details.Presidents) << "an absent light list gives an empty list";
  EXPECT_TRUE(details.Presidents->empty());
  EXPECT_FALSE(details.Stat || details.StatsBonus);
  EXPECT_EQ(attribution->levels, (std::vector<int>{0})) << "a level event even without a level";

  // The second conversion starts a tutorial check of its own, which is why two steps are expected
  // further down.
  TeamDetailsDataModel second(team);
  EXPECT_NE(second.Players, details.Players);
  EXPECT_EQ(second.Vip, details.Vip);

  // The tutorial check runs on real time, two seconds later, once per conversion.
  engine::Time::timeScale(0);
  // 80 steps of 0.02 s make 1.6 s, short of the two seconds; the next 30 bring it to 2.2 s. With
  // the time scale at 0, a check that waited on scaled time would never fire.
  driver.Step(80, 0.02);
  EXPECT_TRUE(steps.empty());
  driver.Step(30, 0.02);
  EXPECT_EQ(steps, (std::vector<TutorialStepType>{TutorialStepType::FootballPower,
                                                  TutorialStepType::FootballPower}));
  // The time scale is global and would stay at 0 for the tests that follow.
  engine::Time::timeScale(1);
}

// The power of 10000 in the test above triggers the step and 9999.99 does not, even after 200
// steps, or 4 s. Without a Vip object no level event is sent, whereas a Vip with a null level
// sends 0.
TEST_F(TeamDetails, BelowTheTutorialPowerAndWithoutVip) {
  TeamDto team;
  team.TotalFootballPower = 9999.99;
  team.LogoId = 4;
  team.LogoSaturation = 0.8f;
  TeamDetailsDataModel details(team);
  EXPECT_EQ(details.Team->LogoId, 4);
  EXPECT_EQ(details.Team->LogoSaturation, 0.8f);
  driver.Step(200, 0.02);
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(attribution->levels.empty());
}

TEST(MatchRecord, ConstructionAndTheReaderAppendingPeriodEnds) {
  Match first;
  Match second;
  EXPECT_NE(first.Id, second.Id);
  // A new match already holds three zero ends. The reader appends to this list instead of
  // replacing it, so decoded ends start at index 3.
  EXPECT_EQ(first.EndPeriods, (std::vector<std::int64_t>{0, 0, 0}));
  ASSERT_TRUE(first.Players && first.VisualGoals && first.VisualAreaGoals);

  auto match = data::json::Deserialize<Match>(
      R"({"Id":"6e7f8091-a2b3-4c4d-8e5f-60718293a4b5","State":1,"EndPeriods":[100,160,220],)"
      R"("IsBullites":true,"VisualGoals":[{"Attacker":1,"Attacked":0,"ShowTime":50},)"
      R"({"Attacker":2,"Attacked":1,"ShowTime":230}],"Players":[{"UserId":null,"TeamName":"A"}]})");
  ASSERT_TRUE(match) << match.Error;
  EXPECT_EQ(match.Value.EndPeriods, (std::vector<std::int64_t>{0, 0, 0, 100, 160, 220}));
  EXPECT_EQ(match.Value.State, MatchState::InProgress);
  // Only the last visual goal is marked, and only if its score is not level: here 2:1.
  match.Value.MarkBullitesScore();
  EXPECT_TRUE(match.Value.VisualGoals->back()->IsBullitesScore);
  EXPECT_FALSE(match.Value.VisualGoals->front()->IsBullitesScore);
  EXPECT_EQ(match.Value.VisualGoals->back()->ToString(), "2:1 at 230");

  // The flag from the first call has to be cleared by hand, or the check could not tell whether
  // the second call, now at 2:2, set it.
  match.Value.VisualGoals->back()->IsBullitesScore = false;
  match.Value.VisualGoals->back()->Attacked = 2;
  match.Value.MarkBullitesScore();
  EXPECT_FALSE(match.Value.VisualGoals->back()->IsBullitesScore) << "a level last score is not deciding";

  auto result = data::json::Deserialize<BrelloqDraskel::Data::ResultModels::CompleteMatchResultModel>(
      R"({"IsSecondPlayerWIn":true,"Hidden":true})");
  EXPECT_EQ(result.Value.IsSecondPlayerWIn, true);
}

TEST(MatchRecord, VisualTimeLabelsWithASeededSource) {
  engine::TestDriver driver;
  struct Case {
    std::int64_t time;
    std::vector<std::int64_t> ends;
    std::set<std::string> labels;
  };
  // The label is the minute in progress, counted from 1. At 910 the match is 90 s from its third
  // end, halfway through the last 180 s; 1790 s falls in minute 30 and 1809 s in minute 31, hence
  // two possible labels.
  const std::vector<std::int64_t> ends{60, 120, 1000};
  const Case cases[] = {
      {820, ends, {"01`"}},         // 180 s before the end: minute 1 with a jitter of 0 to +9
      {500, ends, {"01`"}},         // earlier still
      {1000, ends, {"60`"}},        // at the end: 3590 to 3599 seconds
      {910, ends, {"30`", "31`"}},  // half way: 1800 seconds with a jitter of -10 to +9
      // Without a third end, or with one that is not positive, nothing is left: the last minute.
      {910, {60, 120}, {"60`"}},
      {910, {60, 120, 0}, {"60`"}},
  };
  for (const Case& c : cases) {
    std::set<std::string> seen;
    // The sets must match exactly, so enough seeds are tried for both labels of the halfway case
    // to turn up.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      driver.Seed(seed);
      VisualArea event;
      event.Time = c.time;
      event.RegenerateTime(c.ends, 60, 1200);
      seen.insert(event.GeneratedTime());
    }
    EXPECT_EQ(seen, c.labels) << c.time;
  }
  driver.Seed(7);
  VisualArea a;
  a.Time = 910;
  a.RegenerateTime(ends, 60, 1200);
  driver.Seed(7);
  VisualArea b;
  b.Time = 910;
  b.RegenerateTime(ends, 60, 1200);
  EXPECT_EQ(a.GeneratedTime(), b.GeneratedTime()) << "the same seed gives the same label";
  // The label is written after the fields and never read back.
  const std::string written = data::json::Serialize(a);
  // The search text runs up to the closing brace, which proves that the label is the last member
  // written.
  EXPECT_NE(written.find(R"("GeneratedTime":")" + a.GeneratedTime() + R"("})"), std::string::npos) << written;
  EXPECT_EQ(data::json::Deserialize<VisualArea>(written).Value.GeneratedTime(), "");
}

TEST(CupRecords, ConversionsToMatchSidesAndLeagueRows) {
  engine::TestDriver driver;
  TournamentParticipant cup;
  cup.UserId = engine::Guid::NewGuid();
  cup.TeamName = "Bears";
  cup.LogoId = 3;
  cup.LogoColor = 0.2f;
  cup.LogoSaturation = 0.7f;
  cup.TotalGoals = 11;
  cup.FootballPower = 420;
  cup.IsReady = true;
  // An empty list rather than none, so that the pointer comparison below cannot pass by comparing
  // null with null.
  cup.Players = std::make_shared<std::vector<std::shared_ptr<JQW::Application::Managers::DTOs::PlayerDto>>>();
  Participant side(cup);
  EXPECT_EQ(side.UserId, cup.UserId);
  EXPECT_EQ(side.LogoSaturation, 0.7f);
  EXPECT_EQ(side.Goals, 11);
  EXPECT_EQ(side.Players, cup.Players);
  EXPECT_TRUE(side.IsReady);
  // This has to come before the bare participant is converted, because that conversion logs the
  // very warning.
  EXPECT_FALSE(driver.LogContains("without logo values", engine::LogType::Warning));

  TournamentParticipant bare;
  Participant fallback(bare);
  EXPECT_EQ(fallback.LogoId, 0);
  EXPECT_EQ(fallback.LogoColor, 0.0f);
  EXPECT_EQ(fallback.LogoSaturation, 0.5f);
  EXPECT_EQ(fallback.Goals, 0);
  EXPECT_TRUE(driver.LogContains("without logo values", engine::LogType::Warning));

  JQW::Application::Managers::DTOs::Tournaments::CurrentViewResult view;
  EXPECT_EQ(view.Points, 0);
  EXPECT_EQ(
      data::json::Serialize(view),
      R"({"TotalGoals":0,"PassedGoals":0,"Wins":0,"WinsBullites":0,"Lost":0,"LostBullites":0,"Points":0})");

  Network::Data::DataModels::LeagueDto league;
  league.Prefix = "ABC";
  league.Name = "Wolves";
  league.Rating = 77;
  // The plain assignment needs the conversion to stay implicit. The row is a snapshot, so it is
  // assigned again after the league changes.
  LeagueLookUpDto row = league;
  EXPECT_EQ(row.Name, "[ABC] Wolves");
  EXPECT_EQ(row.TotalFootballPower, 77.0);
  league.Prefix.clear();
  league.Rating.reset();
  row = league;
  // The brackets stay even when the prefix is empty.
  EXPECT_EQ(row.Name, "[] Wolves");
  EXPECT_EQ(row.TotalFootballPower, 0.0);

  RegularCupParticipant weekly;
  weekly.RoomN = 2;
  weekly.FootballPower = 1.5;
  RegularCupParticipant copy(weekly);
  // The exact text fixes the key order too, with "j" before "i", and shows which unset members are
  // written as null and which as 0 or an empty string.
  EXPECT_EQ(data::json::Serialize(copy),
            R"({"__":2,"_":null,"a":null,"b":null,"c":null,"d":null,"e":null,"f":null,"g":null,"h":null,)"
            R"("j":1.5,"i":0.0,"k":0.0,"l":0.0,"m":0,"o":"","p":0,"q":0.0,"r":0.0})");
}

TEST(UserRecords, CurrencyUpdateKeepsAbsentBalancesAbsent) {
  auto update = data::json::Deserialize<BrelloqDraskel::Data::InfoModels::UpdateCurrenciesInfoModel>(
      R"({"Gold":5,"Money":100,"LeagueCurrency":-1,"TransactionId":null,"CityFans":3})");
  ASSERT_TRUE(update);
  EXPECT_EQ(update.Value.LeagueCurrency, -1);
  // A key that is missing leaves the balance absent, not 0. The null TransactionId becomes an
  // empty string, while the -1 is kept as it came.
  EXPECT_FALSE(update.Value.CityTokens);
  EXPECT_EQ(update.Value.CityFans, 3);
  EXPECT_EQ(update.Value.TransactionId, "");
}

}  // namespace

/*
 * Checks the account operations of the team controller against a scripted server: the name check,
 * the rename and the logo change. Each operation reports through a callback, which a helper turns
 * into a value the tests can compare. The tests then look at three places that have to agree: the
 * request that was sent, the team data kept by the controller, and the number of change events
 * raised. A refused operation must leave the data and the count alone and still call back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/PlatformServices.h"
#include "engine/platform/fakes/FakeAnalyticsService.h"
#include "team/controllers/TeamController.h"
#include "tests/harness/ShellHarness.h"
#include "tests/team/controllers/TeamControllerTestSupport.h"
#include "toolkit/events/EventsManager.h"

namespace team_test {
namespace {

using peer::ScriptedAnswer;
using Tamvire::Game::Controllers::TeamController;
using State = Network::Data::Enums::UserLeagueState;

class TeamAccountTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(client.StartServer());
    // The sign-in gives the controller its team data, which the tests read and change, so it comes
    // before any operation.
    team.UpdateFromGSResponce(SignIn(320, 48250));
    ZRTools::EventsSystem::EventsManager::Instance().Add<>("Event.OnNameLogoChanged", [this] { ++changes; });
  }
  // The handler added in SetUp captures this, so it must be removed before the fixture is
  // destroyed; the events manager outlives each test.
  void TearDown() override { ZRTools::EventsSystem::EventsManager::Instance().Clear(); }

  // Runs the operation and waits for its callback; none when it never came.
  template <class Op>
  std::optional<bool> Await(Op op) {
    // Stays empty if the callback does not come within the limit. An empty optional equals neither
    // true nor false, so a lost callback fails both kinds of expectation.
    std::optional<bool> answer;
    op([&answer](bool value) { answer = value; });
    client.StepUntil([&answer] { return answer.has_value(); }, 300);
    return answer;
  }
  // The prefix is given without brackets; the controller adds them, so "ICE" turns into "[ICE]
  // Polar Bears" after a rename.
  void League(State state, std::string prefix) {
    auto league = std::make_shared<::UserLeagueDto>();
    league->State = state;
    league->LeaguePrefix = std::move(prefix);
    team.UserLeague(league);
  }

  hockey_test::ShellHarness client{hockey_test::HarnessOptions{}};
  TeamController team;
  int changes = 0;
};

TEST_F(TeamAccountTest, NameCheckAnswersWhetherTheServerTookTheName) {
  EXPECT_EQ(Await([&](auto done) { team.ChekTeamNameAvailable("", done); }), false);
  EXPECT_TRUE(client.Peer().Requests("Account/CheckTeamName").empty()) << "an empty name is never sent";
  EXPECT_EQ(Await([&](auto done) { team.ChekTeamNameAvailable("Ice Wolves", done); }), true);
  EXPECT_EQ(client.Peer().Requests("Account/CheckTeamName").back().body, "\"Ice Wolves\"");
  // Scripts a refusal for a name that was accepted just before, so the answer has to come from the
  // server and not from an earlier result.
  client.Peer().Script("Account/CheckTeamName", {ScriptedAnswer::BadRequest({{"", {"NAME_EXISTS"}}})});
  EXPECT_EQ(Await([&](auto done) { team.ChekTeamNameAvailable("Ice Wolves", done); }), false);
}

TEST_F(TeamAccountTest, RenameKeepsTheLeaguePrefixOnlyInALeague) {
  struct Row {
    State state;
    const char* stored;
  };
  for (const Row& row : {Row{State::Captain, "[ICE] Polar Bears"}, Row{State::Participant, "[ICE] Polar Bears"},
                         Row{State::Available, "Polar Bears"}, Row{State::ExitPenalty, "Polar Bears"}}) {
    SCOPED_TRACE(row.stored);
    League(row.state, "ICE");
    // Reset for each row, so the count of 1 belongs to one rename and not to the sum of the rows.
    changes = 0;
    EXPECT_EQ(Await([&](auto done) { team.ChangeName("Polar Bears", done); }), true);
    EXPECT_EQ(team.TeamData()->TeamInfo().Name(), row.stored);
    EXPECT_EQ(changes, 1);
  }
  // The server gets the bare name in every case; the prefix is added on the client when the name
  // is stored.
  EXPECT_EQ(client.Peer().Requests("Account/ChangeTeamName").back().body, "\"Polar Bears\"");
}

TEST_F(TeamAccountTest, RefusedOrEmptyChangesLeaveTheClubAndStillCallBack) {
  const std::string before = team.TeamData()->TeamInfo().Name();
  EXPECT_EQ(Await([&](auto done) { team.ChangeName("", done); }), false);
  EXPECT_TRUE(client.Peer().Requests("Account/ChangeTeamName").empty());
  // Two kinds of failure are tried: a good reply that says false, and a server error with no body.
  // Both have to reach the callback as false.
  for (const ScriptedAnswer& answer : {ScriptedAnswer::Json(200, "false"), ScriptedAnswer::Json(500, "")}) {
    client.Peer().Script("Account/ChangeTeamName", {answer});
    client.Peer().Script("Account/ChangeLogo", {answer});
    EXPECT_EQ(Await([&](auto done) { team.ChangeName("Polar Bears", done); }), false);
    EXPECT_EQ(Await([&](auto done) { team.ChangeTeamLogo(3, 0.5f, 0.25f, done); }), false);
  }
  EXPECT_EQ(team.TeamData()->TeamInfo().Name(), before);
  EXPECT_EQ(team.TeamData()->TeamInfo().Logo(), 0);
  // Counted over all the refused calls together, so a single wrong event would show.
  EXPECT_EQ(changes, 0);
}

TEST_F(TeamAccountTest, LogoChangeWritesTheLogoAndReportsIt) {
  auto analytics = std::make_shared<engine::FakeAnalyticsService>();
  engine::PlatformServices::Analytics(analytics);
  EXPECT_EQ(Await([&](auto done) { team.ChangeTeamLogo(3, 0.5f, 0.25f, done); }), true);
  // The service is global, so it is put back before the checks; a failing ASSERT below then cannot
  // leave the fake in place for other tests.
  engine::PlatformServices::Reset();
  EXPECT_EQ(client.Peer().Requests("Account/ChangeLogo").back().body,
            R"({"logoId":3,"logoColor":0.5,"logoSaturation":0.25})");
  EXPECT_EQ(team.TeamData()->TeamInfo().Logo(), 3);
  EXPECT_FLOAT_EQ(team.TeamData()->TeamInfo().LogoColor(), 0.5f);
  EXPECT_FLOAT_EQ(team.TeamData()->TeamInfo().LogoSaturation(), 0.25f);
  EXPECT_EQ(changes, 1);
  ASSERT_EQ(analytics->events.size(), 1u);
  EXPECT_EQ(analytics->events[0].first, "LogoChange");
  // Analytics parameters are text, so logo 3 is reported as "3".
  EXPECT_EQ(analytics->events[0].second, (engine::AnalyticsParameters{{"LogoId", "3"}}));
}

}  // namespace
}  // namespace team_test

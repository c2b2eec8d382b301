#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/composition/ClientComposition.h"
#include "data/models/ProcessedPurchaseIds.h"
#include "engine/core/Time.h"
#include "game/team/EPSController.h"
#include "game/team/TeamController.h"
#include "tests/harness/ShellHarness.h"
#include "tests/game/team/TeamControllerTestSupport.h"

namespace team_test {
namespace {

using peer::ScriptedAnswer;
using Tamvire::Game::Controllers::EPSController;
using Tamvire::Game::Controllers::TeamController;
using Strings = std::vector<std::string>;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened yields an empty
// string, not an error.
std::string Fixture(const std::string& path) {
  std::ifstream file(hockey_test::PeerFolder() / "fixtures" / path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

ScriptedAnswer Refused() { return ScriptedAnswer::BadRequest({{"", {"server_busy"}}}); }

// The stand-in server without the shell's scenes: a controller under test
// talks to it directly.
class TeamServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(client.StartServer());
    team.UpdateFromGSResponce(SignIn(320, 48250));
  }
  // Counts the requests to a path since the start or the last ClearRequests.
  std::size_t Sent(const char* path) { return client.Peer().Requests(path).size(); }

  hockey_test::ShellHarness client{hockey_test::HarnessOptions{}};
  TeamController team;
};

TEST_F(TeamServerTest, EnergyIsAskedForOnlyWhenItCanMatter) {
  struct Case {
    int energy;
    int cost;
    bool asks;
  };
  // At 100 nothing is asked, even for cost 0. Below that, 40 against cost 10 is enough, but 40
  // against 40 asks because equality does not suffice, and cost 0 asks as well.
  for (const Case& c : {Case{40, 10, false}, Case{5, 10, true}, Case{100, 10, false}, Case{100, 0, false},
                        Case{40, 0, true}, Case{40, 40, true}}) {
    SCOPED_TRACE("energy " + std::to_string(c.energy) + ", cost " + std::to_string(c.cost));
    client.Peer().ClearRequests();
    // Needed in each case, because an earlier reply may have left the energy at 64.
    team.UpdateEnergyValue(c.energy);
    bool called = false;
    team.UpdateEnergy(c.cost, [&called] { called = true; });
    if (!c.asks) {
      EXPECT_TRUE(called) << "answered at once";
      // A few frames pass so that a request sent late would still be counted.
      client.StepFrames(5);
      EXPECT_EQ(Sent("Energy/UpdateEnergy"), 0u);
      continue;
    }
    // When a request is needed, the callback must wait for the reply.
    EXPECT_FALSE(called);
    ASSERT_TRUE(client.StepUntil([&called] { return called; }));
    EXPECT_EQ(Sent("Energy/UpdateEnergy"), 1u);
    EXPECT_EQ(team.TeamData()->energy(), 64) << "the server's energy";
  }

  // From here the path refuses.
  client.Peer().Route("Energy/UpdateEnergy", Refused());
  team.UpdateEnergyValue(5);
  bool called = false;
  team.UpdateEnergy(10, [&called] { called = true; });
  client.StepUntil([this] { return Sent("Energy/UpdateEnergy") == 1 && client.Answered(); }, 200);
  // Proving that a callback does not come needs extra frames after the answer has arrived.
  client.StepFrames(20);
  EXPECT_FALSE(called) << "a failed refresh changes nothing";
  EXPECT_EQ(team.TeamData()->energy(), 5);
}

TEST_F(TeamServerTest, TeamDetailsComeFromTheCacheUntilTheClubChanges) {
  WalletEvents events;
  std::vector<std::shared_ptr<TeamController::TeamDetailsDataModel>> answers;
  // Repeats the call with identical flags, so a different outcome can come only from the
  // controller's state.
  const auto load = [&] {
    team.LoadTeamInfo([&answers](const auto& details) { answers.push_back(details); }, false, false, false, false,
                      true);
  };
  load();
  ASSERT_TRUE(client.StepUntil([&answers] { return answers.size() == 1; }));
  ASSERT_NE(answers[0], nullptr);
  // The callback receives the cached object itself, so comparing pointers shows where later
  // answers come from.
  EXPECT_EQ(answers[0], team.CurrentTeamInfo());
  EXPECT_EQ(events.Seen(), (Strings{"TeamController.PowersChanged", "Event.OnStatsChanged"}));
  const auto& info = team.TeamData()->TeamInfo();
  EXPECT_EQ(info.Name(), "Ice Wolves");
  EXPECT_EQ(info.Logo(), 7);
  EXPECT_FLOAT_EQ(info.LogoSaturation(), 0.6f);
  EXPECT_EQ(info.ActivePreset(), 1);
  EXPECT_EQ(info.UserInfo()->CurrentSingleModeTokens, 3);
  EXPECT_EQ(info.UserInfo()->MatchesQueueTokens, 5);
  EXPECT_TRUE(info.UserInfo()->SingleModeNextTokenTime.has_value());

  load();
  // No frame is stepped between the call and this check, so the answer must come from within the
  // call.
  EXPECT_EQ(answers.size(), 2u) << "answered from the cache at once";
  EXPECT_EQ(answers[1], answers[0]);
  EXPECT_EQ(Sent("Club/GetTeamDetails"), 1u);

  team.AddCoins(10, 5, true);
  load();
  ASSERT_TRUE(client.StepUntil([&answers] { return answers.size() == 3; }));
  EXPECT_EQ(Sent("Club/GetTeamDetails"), 2u) << "a coin change makes the cache stale";
  // A new object proves that the reply replaced the cached one.
  EXPECT_NE(answers[2], answers[0]);

  // The cache is fresh again after the third answer, so the fourth comes from the server just
  // because the third flag is set.
  team.LoadTeamInfo([&answers](const auto& details) { answers.push_back(details); }, false, false, true, false, true);
  ASSERT_TRUE(client.StepUntil([&answers] { return answers.size() == 4; }));
  EXPECT_EQ(Sent("Club/GetTeamDetails"), 3u) << "an immediate load always asks";

  // A refused load that is not the sign-in's changes nothing and does not call back.
  client.Peer().Route("Club/GetTeamDetails", Refused());
  // Reset drops the cached details; without it the load could be answered without meeting the
  // refusal.
  team.Reset();
  load();
  ASSERT_TRUE(client.StepUntil([this] { return Sent("Club/GetTeamDetails") == 4; }));
  client.StepUntil([this] { return client.Answered(); }, 200);
  // Gives a retry time to appear. The count must stay at 4, unlike in the sign-in load.
  client.StepFrames(20);
  EXPECT_EQ(answers.size(), 4u);
  EXPECT_EQ(Sent("Club/GetTeamDetails"), 4u);
}

TEST_F(TeamServerTest, TheSignInLoadRetriesWithGrowingPauses) {
  // Six refusals: pauses of 1, 2, 4, 8, 10 and 10 seconds, then the club.
  std::vector<ScriptedAnswer> answers(6, Refused());
  answers.push_back(ScriptedAnswer::Json(200, Fixture("Club/GetTeamDetails.json")));
  client.Peer().Script("Club/GetTeamDetails", answers);
  int calls = 0;
  // The flags mark this as the sign-in's load, which keeps trying until the club arrives.
  team.LoadTeamInfo([&calls](const auto&) { ++calls; }, true, true, false, true, false);
  std::vector<float> sentAt;
  for (std::size_t n = 1; n <= 7; ++n) {
    // The step limit is raised to leave room for the 10 second pauses.
    ASSERT_TRUE(client.StepUntil([&] { return Sent("Club/GetTeamDetails") >= n; }, 1000)) << "attempt " << n;
    // Unscaled time is recorded when each request is first seen, so a gap covers the pause plus a
    // little frame and reply time.
    sentAt.push_back(engine::Time::unscaledTime());
  }
  ASSERT_TRUE(client.StepUntil([&calls] { return calls == 1; }));
  // The pause doubles from 1 to 8 and is then held at 10 where doubling would give 16. Seven
  // requests leave six gaps; gap 0 lies between the first and second request.
  const float pauses[] = {1, 2, 4, 8, 10, 10};
  for (std::size_t i = 0; i < 6; ++i) {
    const float gap = sentAt[i + 1] - sentAt[i];
    EXPECT_GE(gap, pauses[i]) << "pause " << i;
    // Half a second of slack covers the stepping and the round trip.
    EXPECT_LT(gap, pauses[i] + 0.5f) << "pause " << i;
  }
  client.StepFrames(30);
  EXPECT_EQ(Sent("Club/GetTeamDetails"), 7u) << "no request after the club arrived";
  EXPECT_EQ(calls, 1);
}

TEST_F(TeamServerTest, TokenRefreshesCopyWhatTheReplyHolds) {
  int calls = 0;
  team.LoadQueueInfo([&calls] { ++calls; });
  // Both requests are under way together, and the shared counter waits for both replies.
  team.GetSingleModeTokens([&calls] { ++calls; });
  ASSERT_TRUE(client.StepUntil([&calls] { return calls == 2; }));
  // The reference is read again after the second pair of replies, so those must be written into
  // this same record.
  const auto& view = *team.TeamData()->TeamInfo().UserInfo();
  EXPECT_EQ(view.MatchesQueueTokens, 6);
  EXPECT_EQ(view.MatchesQueueTokensPassed, 3);
  EXPECT_EQ(view.TournamentsQueueTokens, 5);
  EXPECT_EQ(view.TournamentsQueueTokensPassed, 2);
  EXPECT_EQ(view.CurrentSingleModeTokens, 4);
  EXPECT_EQ(view.CurrentSingleModeTokensPayed, 2);
  ASSERT_TRUE(view.SingleModeNextTokenTime.has_value());

  // Each reply now carries a single count. Missing counts keep their values, but a missing token
  // time is cleared.
  client.Peer().Route("Club/get-actual-queue-details", ScriptedAnswer::Json(200, R"({"mqt":9})"));
  client.Peer().Route("Club/GetSingleTokensInfo", ScriptedAnswer::Json(200, R"({"CurrentSingleModeTokens":1})"));
  team.LoadQueueInfo([&calls] { ++calls; });
  team.GetSingleModeTokens([&calls] { ++calls; });
  ASSERT_TRUE(client.StepUntil([&calls] { return calls == 4; }));
  EXPECT_EQ(view.MatchesQueueTokens, 9);
  EXPECT_EQ(view.MatchesQueueTokensPassed, 3) << "an absent count keeps the old one";
  EXPECT_EQ(view.CurrentSingleModeTokens, 1);
  EXPECT_EQ(view.CurrentSingleModeTokensPayed, 2);
  EXPECT_FALSE(view.SingleModeNextTokenTime.has_value()) << "an absent time clears it";
}

// The client's own start-up against the fixtures: the sign-in fills the
// wallet, and a team-details load reaches the squad controller.
TEST(TeamSignInTest, SignInFillsTheWalletInOrder) {
  hockey_test::HarnessOptions options;
  options.composition = std::make_shared<app::ClientComposition>();
  hockey_test::ShellHarness client(options);
  // The set of applied transactions belongs to the process, so an earlier run could otherwise
  // cause "tx-e2e" to be dropped.
  Tamvire::Game::Models::ProcessedPurchaseIds::ClearForTests();
  // Recording starts before the client does, or the first sign-in events would be missed.
  WalletEvents events;
  ASSERT_TRUE(client.StartSignedIn());
  auto* team = client.Root()->GetController<TeamController>();
  ASSERT_NE(team, nullptr);
  const auto& club = *team->TeamData();
  EXPECT_EQ(club.gold(), 320);
  EXPECT_EQ(club.coins(), 48250);
  EXPECT_EQ(club.material(), 12);
  EXPECT_EQ(club.fans(), 500) << "the fixture's reward fans over its 480 fans";
  EXPECT_EQ(team->MaxFans(), 2000);
  EXPECT_EQ(club.TeamInfo().Name(), "Ice Wolves");
  EXPECT_TRUE(team->EmailModel().Confirmed);
  // The sign-in's own wallet events come first; the data load that follows
  // once the hub has connected may add more.
  const Strings signIn{"TeamController.CurrentActionStateChanged", "TeamController.goldChanged 5",
                       "TeamController.coinsChanged 5", "TeamController.CurrentActionStateChanged",
                       "TeamController.goldChanged 5", "TeamController.coinsChanged 5",
                       "TeamController.fansChanged 5"};
  const Strings seen = events.Seen();
  // Guards the range below, which would run past the end if fewer events had arrived.
  ASSERT_GE(seen.size(), signIn.size());
  EXPECT_EQ(Strings(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(signIn.size())), signIn);

  // The data load, once the hub is up, asks for the club and hands it to the squad controller.
  auto* eps = client.Root()->GetController<EPSController>();
  ASSERT_TRUE(client.StepUntil([eps] { return eps->PlayersList != nullptr; }));
  // The season reply of the same load may already have swapped the 3x3
  // placeholders in the collection, so only the club's own players are counted.
  const auto own = [](const auto& list) {
    return std::count_if(list->begin(), list->end(), [](const auto& model) { return !model->IsPlaceholder(); });
  };
  // The club's players are divided between the two lists, so only their sum is fixed.
  EXPECT_EQ(own(eps->PlayersList) + own(eps->CollectionList), 26);
  ASSERT_NE(team->CurrentTeamInfo(), nullptr);
  EXPECT_FALSE(team->NeedUpdateTeamInfo());
  EXPECT_EQ(club.TeamInfo().UserInfo()->MatchesQueueTokens, 5);
  EXPECT_EQ(client.Peer().Requests("Club/GetTeamDetails").size(), 1u);

  // Pushed balances: a transaction pushed twice applies once; energy follows too.
  auto& hub = client.Peer().Hub();
  const std::string update = R"([{"Gold":777,"Money":5000,"LeagueCurrency":-1,"TransactionId":"tx-e2e"}])";
  ASSERT_TRUE(hub.Push("UpdateCurrencies", update));
  ASSERT_TRUE(client.StepUntil([&club] { return club.gold() == 777; }));
  EXPECT_EQ(club.coins(), 5000);
  // Sets the total to 1 as a marker: applying the repeated update would bring 777 back.
  team->AddGold(1, 0, false);
  ASSERT_TRUE(hub.Push("UpdateCurrencies", update));
  // Pushed after the repeated update, so once energy reads 42 the repeat has had its turn and the
  // gold check means something.
  ASSERT_TRUE(hub.Push("UpdateEnergy", "[42]"));
  ASSERT_TRUE(client.StepUntil([&club] { return club.energy() == 42; }));
  EXPECT_EQ(club.gold(), 1) << "the repeated transaction was dropped";
}

}  // namespace
}  // namespace team_test

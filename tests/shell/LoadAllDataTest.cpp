/*
 * Runs the hand-over of start-up data twice, once with a decoded sign-in result and once with
 * null, and compares the calls written down with an exact ordered list. Both tests go through one
 * helper, which starts the loading, reports the hub as connected, releases the held team
 * information and then steps until the counters call appears. The delay between that release and
 * the counters call stays in the fixture, so a test must run the helper before it checks the
 * delay.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "data/json/Json.h"
#include "engine/core/Time.h"
#include "net/realtime/hub/WSChat.h"
#include "tests/shell/ShellTestSupport.h"
#include "toolkit/timer/GameTimer.h"

namespace shell_test {
namespace {

using Tamvire::Game::GSAuthorizationBehavior;
using ::testing::ElementsAre;
using SignInResultModel = BrelloqDraskel::Data::ResultModels::SignInResultModel;

// Decodes into a mutable model and hands it out as a pointer to const. Nothing is checked here, so
// the calling test asserts the pointer before it reads fields from it.
std::shared_ptr<const SignInResultModel> FixtureResult() {
  auto decoded = data::json::Deserialize<std::shared_ptr<SignInResultModel>>(SignInFixture());
  return decoded.Value;
}

class LoadAllDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its server.
    ASSERT_TRUE(client.harness.StartServer());
    // Must be set before loading starts: the test then chooses the moment the team information
    // arrives and can time what follows it.
    client.composition->handOff.holdTeamInfo = true;
  }

  // The hand-off's calls, and the time the counters step came after the team information.
  std::vector<std::string> RunUntilCounters(const std::shared_ptr<const SignInResultModel>& result) {
    GSAuthorizationBehavior::LoadAllData(result);
    client.harness.Driver().Step(5);
    EXPECT_TRUE(client.composition->record->calls.empty()) << "nothing before the hub connects";
    // Without a sign-in the hub has no token to connect with: the connection reports connected by hand.
    if (auto hub = Network::Hub::WSClient::LastConnection()) hub->Connected.Invoke(*hub);
    EXPECT_TRUE(Network::Hub::WSClient::LastConnection());
    client.harness.Driver().Step(3);
    // Read just before the release, so the measured delay leaves out the steps spent on the hub
    // connection.
    const double loaded = engine::Time::time();
    client.composition->handOff.LoadedTeamInfo();
    // The final call differs by path, and finding it ends the stepping below.
    const std::string last = result ? "SetRewardsCount" : "UpdateTutorialTasks";
    EXPECT_TRUE(
        client.harness.StepUntil([&] { return client.composition->record->Find(last) != nullptr; }, 200));
    countersDelay = client.composition->record->Find(last)->time - loaded;
    return client.composition->record->Names();
  }

  RecordedClient client;
  double countersDelay = 0;
};

TEST_F(LoadAllDataTest, WithAResultHandsItsPartsOverInOrder) {
  const auto result = FixtureResult();
  ASSERT_TRUE(result);
  EXPECT_THAT(RunUntilCounters(result),
              ElementsAre("SetVipLevelsAndInGamePrices", "SetQuestInfo", "SetFreePackInfo", "SetAllHistories",
                          "SetDailyTasksModel", "SetParty", "SetCaptainPartyRewards", "SetCaptainParty",
                          "UpdateEnergyValue " + std::to_string(result->Energy), "LoadTeamInfo",
                          "GetSeasonData", "RefreshTrainings", "SetTutorialCount", "SetRewardsCount"));
  EXPECT_GE(countersDelay, 2.0 - 1e-6);
  // The wait can end only on a frame, so up to two frames beyond the two seconds are accepted; the
  // lower bound allows just rounding error.
  EXPECT_LT(countersDelay, 2.0 + 2 * hockey_test::ShellHarness::kFrame);
  EXPECT_EQ(client.composition->handOff.tutorialCount, result->TutorialCount);
  EXPECT_EQ(client.composition->handOff.rewardsCount, result->RewardsCount);
  for (const auto& request : client.harness.Peer().Requests()) {
    EXPECT_EQ(request.path, "/notifications") << "only the hub's upgrade reaches the server";
  }
}

TEST_F(LoadAllDataTest, WithoutAResultAsksTheServer) {
  EXPECT_THAT(RunUntilCounters(nullptr),
              ElementsAre("GetQuestInfo", "GetFreePackInfo", "UpdateEnergy", "LoadTeamInfo", "GetSeasonData",
                          "RefreshTrainings", "LoadRewards", "GetTasksData", "UpdateTutorialTasks"));
  EXPECT_GE(countersDelay, 2.0 - 1e-6);
  // The server time comes from "Account/current-time" and sets the game timer.
  ASSERT_TRUE(client.harness.StepUntil([] { return GameTimer::TimeStamp() == 1798624800; }, 200));
  EXPECT_EQ(client.harness.Peer().Requests("Account/current-time").size(), 1u);
}

}  // namespace
}  // namespace shell_test

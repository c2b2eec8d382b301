/*
 * Drives the periodic check that reconnects a closed hub, against a hub that connects, fails or
 * drops only when told to. A LoopClient makes the sign-in's own connection first, so StartConnect
 * is already counted once and the watch's first attempt is number two. From there the tests drop
 * or fail the connection, step frames until the next attempt, and read the outcome from the call
 * record, the bus events, the sign-in requests and the root's counters. Fail acts on the callback
 * stored by the latest StartConnect, so an attempt has to be pending before it is called.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "tests/shell/root/LoopClient.h"
#include "toolkit/widgets/ShellFacts.h"

namespace shell_test {
namespace {

using Tamvire::Game::GameRoot;

GameRoot* Root() { return static_cast<GameRoot*>(GameRoot::Instance()); }

// The tag joins the event name after a space, as in "serverRequestSended 7", which lets a test
// count one request's events apart from others.
std::string Sent(int tag) { return "serverRequestSended " + std::to_string(tag); }
std::string Received(int tag) { return "serverResponceRecieved " + std::to_string(tag); }

TEST(GameRootLoopTest, AClosedHubIsReconnectedOnTheSecondCheckThatFindsItClosed) {
  LoopClient loop;
  BusRecord bus;
  ASSERT_TRUE(loop.StartPastLoadingScreen());
  const int tag = Root()->HubReconnectHash();
  // Drawn from the request layer's counter: never the sign-in's 0.
  EXPECT_GT(tag, 0);

  loop.StepSeconds(2);
  EXPECT_EQ(loop.hub->Count("StartConnect"), 1) << "an open hub is left alone";
  loop.hub->Drop();
  const double dropped = engine::Time::timeSinceLevelLoad();
  ASSERT_TRUE(loop.Harness().StepUntil([&] { return loop.hub->Count("StartConnect") == 2; }));
  const double waited = loop.hub->Last("StartConnect")->sceneTime - dropped;
  // The first check to find the hub closed only notes it and the next one reconnects. A drop just
  // before a check therefore waits about one interval, a drop just after one nearly two, and the
  // extra frame covers stepping.
  EXPECT_GE(waited, GameRoot::kHubCheckSeconds);
  EXPECT_LE(waited, 2 * GameRoot::kHubCheckSeconds + hockey_test::ShellHarness::kFrame);
  EXPECT_EQ(bus.Count(Sent(tag)), 1);
  EXPECT_EQ(bus.Count(Received(tag)), 0);

  loop.hub->Connect();
  EXPECT_EQ(bus.Count(Received(tag)), 1);
  EXPECT_EQ(Root()->HubErrors(), 0);
  EXPECT_EQ(Root()->HubReconnectAttemptsFailed(), 0);
}

TEST(GameRootLoopTest, FailedReconnectionsEscalateToReloginsAndTheNetworkErrorAlert) {
  LoopClient loop;
  BusRecord bus;
  ASSERT_TRUE(loop.StartPastLoadingScreen());
  auto* popups = LoopClient::AddPopupsManager();
  const int tag = Root()->HubReconnectHash();
  const std::size_t signIns = loop.SignIns();

  loop.hub->Drop();
  ASSERT_TRUE(loop.Harness().StepUntil([&] { return loop.hub->Count("StartConnect") == 2; }));
  // The first failure is ignored, but its preloader bracket closes.
  loop.hub->Fail();
  EXPECT_EQ(bus.Count(Received(tag)), 1);
  EXPECT_EQ(Root()->HubErrors(), 1);
  ASSERT_TRUE(loop.Harness().StepUntil([&] { return loop.hub->Count("StartConnect") == 3; }));
  EXPECT_EQ(loop.SignIns(), signIns);

  // The second signs in again; the successful answer reconnects on the next
  // frame without the one-check grace.
  loop.hub->Fail();
  EXPECT_EQ(bus.Count(Received(tag)), 2);
  ASSERT_TRUE(loop.Harness().StepUntil([&] { return loop.SignIns() == signIns + 1; }));
  ASSERT_TRUE(loop.Harness().StepUntil([&] { return loop.hub->Count("StartConnect") == 4; }, 300));
  EXPECT_EQ(Root()->HubReconnectAttemptsFailed(), 1);

  // Three more failed reconnections, each followed by a successful re-login:
  // the fourth re-login opens the alert although every re-login succeeded.
  for (int relogin = 2; relogin <= 4; ++relogin) {
    // Four connections have been started before this loop. Round 2 fails the fourth and waits for
    // the fifth, round 3 waits for the sixth, and round 4 expects none, because the alert holds
    // the checks back. Each wait also leaves a connection pending for the next Fail.
    loop.hub->Fail();
    ASSERT_TRUE(loop.Harness().StepUntil([&] { return Root()->HubReconnectAttemptsFailed() == relogin; }));
    if (relogin < 4) {
      ASSERT_TRUE(loop.Harness().StepUntil([&] { return loop.hub->Count("StartConnect") == 3 + relogin; }, 300));
    }
  }
  ASSERT_NE(popups->GetCurrentPopup(), nullptr);
  EXPECT_EQ(popups->GetCurrentPopup()->Type(), Tamvire::Game::PopupType::AlertPopup);
  EXPECT_EQ(loop.SignIns(), signIns + 4);

  // While it shows, no check runs.
  const int connects = loop.hub->Count("StartConnect");
  loop.StepSeconds(10);
  EXPECT_EQ(loop.hub->Count("StartConnect"), connects);
  EXPECT_EQ(loop.SignIns(), signIns + 4);

  // Any close of the alert lets the watch run again.
  popups->RemovePopup(popups->GetCurrentPopup(), true);
  ASSERT_TRUE(loop.Harness().StepUntil([&] { return loop.hub->Count("StartConnect") == connects + 1; }));
  EXPECT_EQ(Root()->HubReconnectAttemptsFailed(), 0);
}

TEST(GameRootLoopTest, AFailedReloginKeepsTheChecksPausedForFourSeconds) {
  LoopClient loop;
  ASSERT_TRUE(loop.StartPastLoadingScreen());
  loop.hub->Drop();
  ASSERT_TRUE(loop.Harness().StepUntil([&] { return loop.hub->Count("StartConnect") == 2; }));
  loop.hub->Fail();
  ASSERT_TRUE(loop.Harness().StepUntil([&] { return loop.hub->Count("StartConnect") == 3; }));
  loop.Harness().Peer().Script("Account/DeviceSignIn", {peer::ScriptedAnswer::Json(500, "{}")});
  const std::size_t signIns = loop.SignIns();
  loop.hub->Fail();
  // Read at the failure, no later than the 500 answer is handled, so the sum checked below is a
  // lower bound on the wait.
  const double failed = engine::Time::timeSinceLevelLoad();
  ASSERT_TRUE(loop.Harness().StepUntil([&] { return loop.hub->Count("StartConnect") == 4; }));
  EXPECT_EQ(loop.SignIns(), signIns + 1);
  // Paused four seconds, then the one-check grace.
  EXPECT_GE(loop.hub->Last("StartConnect")->sceneTime - failed,
            GameRoot::kHubReloginPauseSeconds + GameRoot::kHubCheckSeconds);
}

// Where the watch must not run: a closed hub stays as it is.
TEST(GameRootLoopTest, TheWatchWaitsForTheMainSceneAndTheLoadingScreen) {
  struct Case {
    const char* what;
    bool leaveMain;
    bool loadingScreenShown;
  };
  // Each row breaks one condition alone and builds a fresh client, so neither guard can hide
  // behind the other.
  for (const Case& c : {Case{"outside Main", true, false}, Case{"loading screen shown", false, true}}) {
    SCOPED_TRACE(c.what);
    LoopClient loop;
    ASSERT_TRUE(loop.StartPastLoadingScreen());
    if (c.leaveMain) engine::SceneManager::LoadScene(std::string(GameRoot::StartOnceSceneName));
    if (c.loadingScreenShown) Tamvire::Game::UI::ShellFacts::SetLoadingScreenGone(false);
    loop.hub->Drop();
    loop.StepSeconds(6);
    EXPECT_EQ(loop.hub->Count("StartConnect"), 1);
  }
}

TEST(GameRootLoopTest, AHubThatNeverConnectedIsNotRestartedByTheWatch) {
  LoopClient loop;
  ASSERT_TRUE(loop.StartPastLoadingScreen());
  // Destroy clears the connection state, whereas Drop leaves it Closed. The watch has to leave a
  // hub without a state alone, so the only attempt stays the sign-in's.
  loop.hub->Destroy();
  loop.StepSeconds(6);
  EXPECT_EQ(loop.hub->Count("StartConnect"), 1);
}

}  // namespace
}  // namespace shell_test

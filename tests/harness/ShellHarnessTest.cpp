#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Time.h"
#include "net/rest/facade/KVServerRequests.h"
#include "tests/harness/ShellHarness.h"
#include "tests/peer/PeerServer.h"

namespace hockey_test {
namespace {

using Assets::Scripts::Network::KVServerRequests;

// The client with the stand-in up and its energy answer held until the test
// lets it go, asked once and read by the stand-in.
class HeldReplyTest : public ::testing::Test {
 protected:
  HeldReplyTest() : client(HarnessOptions{}) {}

  void SetUp() override {
    ASSERT_TRUE(client.StartServer());
    peer::ScriptedAnswer held = peer::ScriptedAnswer::Json(200, "7");
    held.hold = "energy";
    client.Peer().Route("Energy/UpdateEnergy", held);
    KVServerRequests::UpdateEnergyList([this](KVServerRequests::Result<int> result) {
      answered = result.IsSuccess() && result.Data == 7;
    });
    ASSERT_TRUE(client.Peer().WaitForRequests(1, std::chrono::seconds(10)));
  }
  void TearDown() override { client.Peer().Release("energy"); }

  ShellHarness client;
  bool answered = false;
};

// The reply comes only after more frames than the budget: they do not count
// while it is on its way.
TEST_F(HeldReplyTest, AFrameBudgetDoesNotRunOutWhileTheReplyIsOnItsWay) {
  const std::int64_t start = engine::Time::frameCount();
  const int budget = 5;
  EXPECT_TRUE(client.StepUntil([&] {
    if (engine::Time::frameCount() - start == 3 * budget) client.Peer().Release("energy");
    return answered;
  }, budget));
  EXPECT_GT(engine::Time::frameCount() - start, budget);
  EXPECT_TRUE(client.RunUntilSettled());
}

// A count of frames let pass on purpose stays that count, reply or none, and
// a budget spent with nothing under way ends the wait.
TEST_F(HeldReplyTest, StepFramesAndAnIdleBudgetRunTheirFrames) {
  std::int64_t start = engine::Time::frameCount();
  client.StepFrames(8);
  EXPECT_EQ(engine::Time::frameCount() - start, 8);
  EXPECT_FALSE(answered);

  client.Peer().Release("energy");
  ASSERT_TRUE(client.RunUntilSettled());
  EXPECT_TRUE(answered);
  start = engine::Time::frameCount();
  EXPECT_FALSE(client.StepUntil([] { return false; }, 8));
  EXPECT_EQ(engine::Time::frameCount() - start, 8);
}

}  // namespace
}  // namespace hockey_test

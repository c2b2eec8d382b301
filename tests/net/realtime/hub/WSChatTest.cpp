/*
 * Checks what WSChat keeps track of around its connections: which callbacks run and when, when
 * messages are registered, when the game is reloaded and what survives Destroy. StartConnect
 * creates a real connection, and the test then raises Connected, Error or Closed on it through the
 * static helpers. The outcome is handled during that call, so assertions can follow directly and
 * the test alone decides the order of events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/social/SendChatMessageRequest.h"
#include "engine/core/MainThreadQueue.h"
#include "net/realtime/hub/WSChat.h"
#include "net/realtime/hub/WSChatMessages.h"
#include "net/rest/facade/KVServerRequests.h"
#include "tests/net/realtime/hub/HubTestSupport.h"

namespace {

using Assets::Scripts::Network::KVServerRequests;
using Network::Hub::HubConnection;
using Network::Hub::HubConnectionState;
using Network::Hub::WSClient;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Connections go to a port of this machine where nothing listens, and the
// main-thread queue is not drained: each connection reports only what a test
// raises on it by hand.
class WSChatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_ = KVServerRequests::Host();
    ASSERT_TRUE(KVServerRequests::ConfigureHost("http://127.0.0.1:9/"));
    WSChat::ResetForTests();
    recording_ = std::make_shared<hub_test::RecordingHost>();
    WSChat::Host(recording_);
    WSChat::Token("sign-in-token");
  }
  // The queue is cleared rather than run, so that reports from the refused connections cannot
  // reach the next test.
  void TearDown() override {
    WSChat::Host(nullptr);
    WSChat::ResetForTests();
    engine::MainThreadQueue::Clear();
    KVServerRequests::ConfigureHost(host_);
  }

  // Dereferences the last connection, which is empty before the first StartConnect, so a test has
  // to connect before calling this.
  static HubConnection& Last() { return *WSClient::LastConnection(); }
  static void Connected(HubConnection& hub) { hub.Connected.Invoke(hub); }
  static void Failed(HubConnection& hub) { hub.Error.Invoke(hub, "lost"); }
  static void Closed(HubConnection& hub) { hub.Closed.Invoke(hub); }

  // Returns a callback that appends its name to ran_, which therefore shows which callbacks ran,
  // how often and in what order.
  std::function<void()> Mark(std::string name) {
    return [this, name] { ran_.push_back(name); };
  }

  std::string host_;
  std::shared_ptr<hub_test::RecordingHost> recording_;
  std::vector<std::string> ran_;
};

TEST_F(WSChatTest, BeforeTheFirstConnectNothingIsOpen) {
  EXPECT_EQ(WSChat::State(), HubConnectionState::Closed);
  hub_test::LogLines log;
  Network::Data::DataModels::SendChatMessageRequest request;
  request.Message = "hi";
  EXPECT_FALSE(WSChat::Send("SendPublicMessage", request));
  EXPECT_FALSE(WSChat::Send("Ping"));
  WSChat::StopConnection();
  // Stopping with nothing open must not create a connection.
  EXPECT_FALSE(WSClient::LastConnection());
  const auto warnings = log.Starting("HUB");
  // One warning for each refused Send; StopConnection adds none.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_THAT(warnings[0], ::testing::HasSubstr("SendPublicMessage"));
  // The warning names the target but must not reveal the text of the message.
  EXPECT_THAT(warnings[0], ::testing::Not(::testing::HasSubstr("hi")));
}

TEST_F(WSChatTest, StoredCallbacksRunOnceAtTheNextOutcomeOfAnyConnection) {
  struct Step {
    const char* action;  // "connect a,b", "connect c,-", "ok", "error"
    std::vector<std::string> ran;
    std::vector<std::string> host;
  };
  // The second connect replaces a with c, but its null leaves b stored. The first "ok" runs c and
  // uses it up, so the second runs nothing. The first "error" runs b; the next finds no callback
  // and still reloads.
  const Step steps[] = {
      {"connect a,b", {}, {}},
      {"connect c,-", {}, {}},
      {"ok", {"c"}, {}},
      {"ok", {}, {}},
      {"error", {"b"}, {"reload"}},
      {"error", {}, {"reload"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.action);
    ran_.clear();
    recording_->calls.clear();
    const std::string action = step.action;
    if (action == "connect a,b") WSChat::StartConnect(Mark("a"), Mark("b"));
    if (action == "connect c,-") WSChat::StartConnect(Mark("c"), nullptr);
    if (action == "ok") Connected(Last());
    // Both outcomes are raised on the newest connection, so b runs there although it was passed
    // with the earlier one.
    if (action == "error") Failed(Last());
    EXPECT_EQ(ran_, step.ran);
    EXPECT_EQ(recording_->calls, step.host);
  }
}

TEST_F(WSChatTest, TwoConnectsInARowCloseTheFirstWhichThenReportsDisconnected) {
  int disconnected = 0;
  WSChat::Instance().OnDisconnected.Add([&] { ++disconnected; });
  WSChat::StartConnect(Mark("ok"), nullptr);
  // Kept so that Closed can still be raised on it after the second connect has taken it off the
  // list.
  const auto first = WSClient::LastConnection();
  WSChat::StartConnect(nullptr, nullptr);
  const auto second = WSClient::LastConnection();
  ASSERT_NE(first, second);
  EXPECT_THAT(WSClient::Connections(), ElementsAre(second));
  EXPECT_EQ(WSChat::Instance().Hub(), second);

  hub_test::LogLines log;
  Closed(*first);
  EXPECT_EQ(disconnected, 1);
  EXPECT_THAT(log.Starting("HUB Closed", engine::LogType::Info), ElementsAre("HUB Closed"));
  Connected(*second);
  Connected(*second);
  // The callback came with the first connect, yet it runs when the second connection succeeds, and
  // the repeated Connected does not run it again.
  EXPECT_THAT(ran_, ElementsAre("ok"));
  EXPECT_TRUE(recording_->calls.empty()) << "a close is not an error";
}

TEST_F(WSChatTest, EachNewConnectionGetsTheMessagesRegisteredWhenItConnects) {
  WSChat::StartConnect(nullptr, nullptr);
  HubConnection& hub = Last();
  // Messages are registered when Connected is raised, not when StartConnect creates the
  // connection, so the table is still empty here.
  EXPECT_EQ(hub.Handlers().TargetCount(), 0u);
  Connected(hub);
  EXPECT_EQ(hub.Handlers().TargetCount(), Network::Hub::WSChatMessages::Count);
  EXPECT_EQ(hub.Options().Token, "sign-in-token");

  int energy = 0;
  WSChat::Instance().OnEnergyUpdatedMessageReceived.Add([&](int value) { energy = value; });
  EXPECT_TRUE(hub.Handlers().Dispatch(hub_test::Invocation("updateenergy", "[55]"))) << "any letter case";
  EXPECT_EQ(energy, 55);
}

TEST_F(WSChatTest, ErrorsLogAndReloadWithOrWithoutACallback) {
  // With no error callback given, the log line and the reload must still happen.
  WSChat::StartConnect(nullptr, nullptr);
  hub_test::LogLines log;
  Failed(Last());
  EXPECT_THAT(log.Starting("HUB ERROR: ", engine::LogType::Error), ElementsAre("HUB ERROR: lost"));
  EXPECT_THAT(recording_->calls, ElementsAre("reload"));
}

TEST_F(WSChatTest, TheSeasonStatusCanBeRaisedWithoutAMessageOrALine) {
  std::vector<bool> seen;
  WSChat::Instance().OnUpdateSeasonStatusReceived.Add([&](bool active) { seen.push_back(active); });
  hub_test::LogLines log;
  // Raises the event directly. The "[EVENT]" line belongs to the handling of a hub message, so
  // none is written.
  WSChat::Instance().CallOnUpdateSeasonStatusReceived(false);
  EXPECT_THAT(seen, ElementsAre(false));
  EXPECT_THAT(log.Starting("[EVENT]"), IsEmpty());
}

TEST_F(WSChatTest, DestroyForgetsTheClientAndItsListenersOnceAndKeepsTheListEntry) {
  int rush = 0;
  WSChat::Instance().RushStarted.Add([&] { ++rush; });
  WSChat::StartConnect(Mark("ok"), nullptr);
  const auto hub = WSClient::LastConnection();
  WSChat::Destroy();
  // A second Destroy has nothing left to forget and must change nothing.
  WSChat::Destroy();
  EXPECT_EQ(WSClient::LastConnection(), hub) << "the shell still reads the closing connection";
  EXPECT_EQ(WSChat::State(), HubConnectionState::Closed);
  // The old connection still carries handlers of the destroyed client. They must neither run the
  // stored callback nor use it up, since it is expected further down.
  Connected(*hub);
  EXPECT_TRUE(ran_.empty()) << "the gone client's handlers are skipped";

  WSChat& fresh = WSChat::Instance();
  // Instance builds a new client after Destroy, with no connection and no listeners, so the
  // earlier RushStarted handler is gone.
  EXPECT_FALSE(fresh.Hub());
  EXPECT_FALSE(fresh.RushStarted.HasListeners());
  WSChat::StartConnect(nullptr, nullptr);
  Connected(Last());
  // This StartConnect passed no callbacks, so the "ok" can only be the one stored before Destroy.
  EXPECT_THAT(ran_, ElementsAre("ok")) << "the stored callback outlives the client";
}

}  // namespace

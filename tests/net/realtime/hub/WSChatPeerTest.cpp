/*
 * Runs WSChat end to end against a hub server inside the test process: connecting, receiving,
 * sending, closing and being refused. The hub works on its own thread and its results reach the
 * test through frames, so each wait goes through Until, which steps the driver. SetUp starts the
 * server, points the shared host setting at it and stores the token the server expects; only then
 * can a test connect.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/records/social/SendChatMessageRequest.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/TestDriver.h"
#include "net/realtime/hub/WSChat.h"
#include "net/rest/facade/KVServerRequests.h"
#include "tests/net/realtime/hub/HubMessageRows.h"
#include "tests/net/realtime/hub/HubTestSupport.h"
#include "tests/peer/PeerServer.h"

namespace {

using Assets::Scripts::Network::KVServerRequests;
using Network::Hub::HubConnectionState;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The hub client against the stand-in's hub over loopback, signed in with the
// token of the sign-in fixture.
class WSChatPeerTest : public ::testing::Test {
 protected:
  // The old host is read before ConfigureHost replaces it, so that TearDown can put it back. The
  // server has to be running before its address is used.
  void SetUp() override {
    peer::PeerOptions options;
    options.fixtureFolder = HOCKEY_PEER_FIXTURES;
    server_ = std::make_unique<peer::PeerServer>(options);
    ASSERT_TRUE(server_->Start());
    host_ = KVServerRequests::Host();
    ASSERT_TRUE(KVServerRequests::ConfigureHost(server_->BaseUrl()));
    WSChat::ResetForTests();
    recording_ = std::make_shared<hub_test::RecordingHost>();
    WSChat::Host(recording_);
    const auto token = server_->Hub().ExpectedToken();
    ASSERT_TRUE(token.has_value());
    WSChat::Token(*token);
  }
  // The frames after the reset let the closing connection finish, and clearing the queue keeps
  // leftover work out of the next test. The server is stopped only after that.
  void TearDown() override {
    WSChat::Host(nullptr);
    WSChat::ResetForTests();
    driver_.Step(2);
    engine::MainThreadQueue::Clear();
    server_->Stop();
    KVServerRequests::ConfigureHost(host_);
  }

  // Runs frames, giving the hub's thread real time, until `done` holds.
  bool Until(const std::function<bool()>& done) {
    // The condition is tested before the sleep, so one that already holds costs no waiting.
    // Without the sleep the frames could run out before the hub's thread has done its work.
    return driver_.StepUntil(
        [&] {
          if (done()) return true;
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          return false;
        },
        2500);
  }

  // No error callback is passed: a failed connect leaves the flag unset, and the result is false
  // once Until gives up.
  bool Connect() {
    bool connected = false;
    WSChat::StartConnect([&] { connected = true; }, nullptr);
    return Until([&] { return connected; });
  }

  engine::TestDriver driver_;
  std::unique_ptr<peer::PeerServer> server_;
  std::string host_;
  std::shared_ptr<hub_test::RecordingHost> recording_;
};

TEST_F(WSChatPeerTest, PushedMessagesArriveInOrderAndABadOneIsSkipped) {
  hub_test::LogLines log;
  ASSERT_TRUE(Connect());
  EXPECT_EQ(WSChat::State(), HubConnectionState::Connected);
  EXPECT_EQ(log.Starting("HUB Connect", engine::LogType::Info),
            (std::vector<std::string>{"HUB Connecting...", "HUB Connected"}));

  std::vector<int> energy;
  std::vector<std::string> chat;
  WSChat::Instance().OnEnergyUpdatedMessageReceived.Add([&](int value) { energy.push_back(value); });
  WSChat::Instance().ChatMessageReceived.Add(
      [&](std::shared_ptr<WSChat::ChatMessageDto> m) { chat.push_back(m ? m->Message : "none"); });
  ASSERT_TRUE(server_->Hub().PushFixture("UpdateEnergy"));
  // One argument too many for an event that takes a single int, so this message must be dropped
  // without holding up the later ones.
  ASSERT_TRUE(server_->Hub().Push("UpdateEnergy", "[1, 2]"));
  ASSERT_TRUE(server_->Hub().PushFixture("MainChat"));
  // Pushed last on purpose: messages are handled in order, so once this value has arrived, the bad
  // message and the chat message have been dealt with too.
  ASSERT_TRUE(server_->Hub().Push("UpdateEnergy", "[38]"));
  ASSERT_TRUE(Until([&] { return energy.size() == 2; }));
  EXPECT_THAT(energy, ElementsAre(37, 38));
  EXPECT_THAT(chat, ElementsAre("Hello main"));
  EXPECT_THAT(log.Starting("[EVENT]"), ElementsAre("[EVENT] UpdateEnergy: 37", "[EVENT] UpdateEnergy: 38"));
  EXPECT_EQ(WSChat::State(), HubConnectionState::Connected) << "a bad message keeps the connection";
}

TEST_F(WSChatPeerTest, EveryFixtureMessageCrossesTheWireToItsEventOnceWithItsLine) {
  ASSERT_TRUE(Connect());
  std::vector<std::shared_ptr<hub_test::Seen>> seen;
  std::vector<std::string> lines;
  for (const hub_test::Row& row : hub_test::kRows) {
    // Rows without an event still add a null entry, which keeps the indexes of seen in step with
    // kRows.
    seen.push_back(row.listen != nullptr ? row.listen(WSChat::Instance()) : nullptr);
    if (!row.line.empty()) lines.emplace_back(row.line);
  }
  hub_test::LogLines log;
  for (const hub_test::Row& row : hub_test::kRows) ASSERT_TRUE(server_->Hub().PushFixture(std::string(row.target)));
  // A line is written before its event is raised, so the number of lines alone does not prove that
  // the last event has run. The last row must have a listener, because its entry is dereferenced.
  ASSERT_TRUE(Until([&] { return log.Starting("[EVENT]").size() == lines.size() && seen.back()->count == 1; }));
  EXPECT_EQ(log.Starting("[EVENT]"), lines) << "one line each, in arrival order";
  for (std::size_t i = 0; i < seen.size(); ++i) {
    if (seen[i]) {
      EXPECT_EQ(seen[i]->count, 1) << hub_test::kRows[i].target;
    }
  }
  EXPECT_EQ(WSChat::State(), HubConnectionState::Connected);
}

TEST_F(WSChatPeerTest, ChatMessagesGoOutWithUnsetIdentifiersAsNull) {
  ASSERT_TRUE(Connect());
  Network::Data::DataModels::SendChatMessageRequest open;
  open.Message = "hello all";
  Network::Data::DataModels::SendChatMessageRequest direct;
  direct.Message = "hello you";
  direct.To = engine::Guid::Parse("1a2b0062-0000-4000-8000-000000000062");
  EXPECT_TRUE(WSChat::Send("SendPublicMessage", open));
  EXPECT_TRUE(WSChat::Send("SendPrivateMessage", direct));
  ASSERT_TRUE(Until([&] { return server_->Hub().Invocations().size() == 2; }));
  const auto sent = server_->Hub().Invocations();
  EXPECT_THAT(sent[0].text, HasSubstr(R"("target":"SendPublicMessage")"));
  // The whole request is one argument, and identifiers left unset are written as null rather than
  // omitted.
  EXPECT_THAT(sent[0].text, HasSubstr(R"("arguments":[{"To":null,"LeagueId":null,"PartyId":null,)"
                                      R"("CapPartyId":null,"Message":"hello all"}])"));
  EXPECT_THAT(sent[1].text, HasSubstr(R"({"To":"1a2b0062-0000-4000-8000-000000000062","LeagueId":null,)"));
  // An invocation without an invocationId asks for no completion, so the client does not wait for
  // a reply.
  EXPECT_THAT(sent[0].text, ::testing::Not(HasSubstr("invocationId")));
}

TEST_F(WSChatPeerTest, ACleanCloseDisconnectsAndAServerErrorReloads) {
  int disconnected = 0;
  WSChat::Instance().OnDisconnected.Add([&] { ++disconnected; });
  ASSERT_TRUE(Connect());
  ASSERT_TRUE(server_->Hub().Close());
  ASSERT_TRUE(Until([&] { return disconnected == 1; }));
  EXPECT_EQ(WSChat::State(), HubConnectionState::Closed);
  EXPECT_TRUE(recording_->calls.empty()) << "a close is not an error";

  ASSERT_TRUE(Connect());
  bool failed = false;
  // Connect stores no error callback, so a second StartConnect supplies one. It stays stored
  // through the successful connect and runs when the server closes with an error.
  WSChat::StartConnect(nullptr, [&] { failed = true; });
  ASSERT_TRUE(Until([&] { return WSChat::State() == HubConnectionState::Connected; }));
  ASSERT_TRUE(server_->Hub().Close(std::string("server going down")));
  ASSERT_TRUE(Until([&] { return failed; }));
  // Exactly one reload in the whole test: the first close, which carried no error, added none.
  EXPECT_THAT(recording_->calls, ElementsAre("reload"));
}

TEST_F(WSChatPeerTest, ARefusedBearerFailsTheConnectAndReloads) {
  // Replaces the token stored by SetUp; it must happen before StartConnect for the server to
  // refuse the connection.
  WSChat::Token("not-the-sign-in-token");
  bool failed = false;
  hub_test::LogLines log;
  WSChat::StartConnect(nullptr, [&] { failed = true; });
  ASSERT_TRUE(Until([&] { return failed; }));
  EXPECT_THAT(recording_->calls, ElementsAre("reload"));
  // A token is a credential, so even a rejected one must not appear in the logged error.
  for (const auto& line : log.Starting("HUB ERROR", engine::LogType::Error)) {
    EXPECT_THAT(line, ::testing::Not(HasSubstr("not-the-sign-in-token")));
  }
}

}  // namespace

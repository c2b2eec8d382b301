/*
 * Drives a real hub connection against an in-process handshake server and socket peer, through
 * connecting, refusals, invocations in both directions, loss and reconnection. A start first asks
 * the HTTP server for path, session and socket address, then opens the socket, announces path and
 * session there, and counts as connected once the peer accepts. State changes and errors land in
 * one log, so most tests compare the exact order of its lines. Answers for a later handshake have
 * to be routed before the event that triggers it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/realtime/sulvane/SulvaneHubConnection.h"
#include "net/realtime/sulvane/SulvaneHubConnectionBuilder.h"
#include "net/realtime/sulvane/SulvaneNetworkClient.h"
#include "net/realtime/sulvane/WSRetryPolicy.h"
#include "tests/net/realtime/socket/SocketTestSupport.h"
#include "tests/peer/PeerServer.h"
#include "tests/peer/SocketPeer.h"

namespace {

using Network::Sulvane::HubConnectionState;
using Network::Sulvane::SulvaneConnectionOptions;
using Network::Sulvane::SulvaneHubConnection;
using Network::Sulvane::SulvaneHubConnectionBuilder;
using Network::Sulvane::WSRetryPolicy;
using peer::ScriptedAnswer;
using peer::SocketBytes;
using peer::SocketInvocation;
using peer::SocketPeer;
using socket_test::Eventually;
using socket_test::EventLog;
using ::testing::ElementsAre;
using ::testing::StartsWith;

// The transport's report of a connection the peer closed.
const auto kLost = StartsWith("error: Cannot receive packet data. Connection lost");

constexpr const char* kHandshakePath = "/hub/negotiate";

// Log text of a state change; expected lines are built with the same function, so both sides
// always use the same wording.
std::string StateLine(HubConnectionState state) { return "state " + std::string(ToString(state)); }

// A handshake server, a socket peer that accepts the session, and a hub
// connection to them whose state changes and errors go to one log.
struct Hub {
  peer::PeerServer http;
  SocketPeer socket;
  SulvaneHubConnectionBuilder builder;
  std::shared_ptr<SulvaneHubConnection> connection;
  // Written by the subscriptions made in Build(). It is declared last and so destroyed first,
  // which is why the destructor stops the connection before any member goes away.
  EventLog log;

  // Both peers must run before the route is set, because SocketUrl() needs the port the socket
  // peer was given. The defaults let a plain start succeed; a test overrides routes, answers or
  // builder options before it calls Build() or starts.
  explicit Hub(const std::string& address = "127.0.0.1") {
    EXPECT_TRUE(http.Start());
    EXPECT_TRUE(socket.Start(address));
    http.Route(kHandshakePath, ScriptedAnswer::Handshake("/game", "s1", SocketUrl()));
    socket.AnswerSession(255);
    // The IPv6 test puts the socket on ::1, which has to be listed to be accepted when the
    // handshake server has another host name.
    builder.WithUrl(http.BaseUrl() + "hub/negotiate",
                    [](SulvaneConnectionOptions& options) { options.AllowedSocketHosts = {"::1"}; });
  }
  // The connection ends before its peers do, so that stopping them is not taken for a lost
  // connection. It is null if Build() was not called.
  ~Hub() {
    if (connection) connection->StopAsync().get();
    socket.Stop();
    http.Stop();
  }

  // An IPv6 address needs brackets in a URL, or its colons could not be told from the one before
  // the port.
  std::string SocketUrl() const {
    const std::string host = socket.Address() == "::1" ? "[::1]" : socket.Address();
    return "tcp://" + host + ":" + std::to_string(socket.Port());
  }

  // Subscribes before the caller can start the connection, so the first state change is logged
  // too. The reference stays good as long as this Hub holds the connection.
  SulvaneHubConnection& Build() {
    connection = builder.Build();
    connection->StateChanged.Subscribe([this](HubConnectionState state) { log.Add(StateLine(state)); });
    connection->OnException.Subscribe([this](const std::exception& ex) { log.Add(std::string("error: ") + ex.what()); });
    return *connection;
  }

  // A failed start does not throw here: it shows in the state and in the log, so the result has to
  // be read from State().
  bool StartConnected() {
    connection->StartAsync().get();
    return connection->State() == HubConnectionState::Connected;
  }

  // Packet ids of one connection in the order the peer recorded them. Connections count from 1, so
  // a reconnected client appears under 2. Id 65535 is left out, which lets tests compare the rest
  // with an exact list.
  std::vector<std::uint16_t> SocketPacketIds(int connectionNumber = 1) const {
    std::vector<std::uint16_t> ids;
    for (const auto& packet : socket.Packets()) {
      if (packet.connection == connectionNumber && packet.id != 65535) ids.push_back(packet.id);
    }
    return ids;
  }
};

// The expected body of the session packet: path first, then session, each written by the peer's
// own string writer.
SocketBytes SessionPayload(const std::string& path, const std::string& session) {
  SocketBytes payload;
  SocketPeer::PutString16(payload, path);
  SocketPeer::PutString16(payload, session);
  return payload;
}

// The first start has no old session, so the query carries the token alone. The log holds a single
// Connected line, which means that passing through Connecting is not reported as a state change.
TEST(SulvaneHubConnection, StartSendsTheHandshakeThenVersionAndSessionAndConnectsOnAccept) {
  Hub hub;
  hub.builder.WithOptions([](SulvaneConnectionOptions& options) {
    options.AccessTokenProvider = Network::Sulvane::ReadyProvider(std::string("tok en"));
  });
  auto& connection = hub.Build();
  EXPECT_EQ(connection.State(), HubConnectionState::Disconnected);
  ASSERT_TRUE(hub.StartConnected());

  EXPECT_EQ(connection.Path(), "/game");
  EXPECT_EQ(connection.Session(), "s1");
  const auto requests = hub.http.Requests(kHandshakePath);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].query, "?access_token=tok%20en");
  EXPECT_THAT(hub.SocketPacketIds(), ElementsAre(65532, 1)) << "no recovery request without a session";
  // Packets(1) selects by packet id, not by connection: the version packet 65532 came first on
  // this connection and is not in the list.
  EXPECT_EQ(hub.socket.Packets(1).at(0).payload, SessionPayload("/game", "s1"));
  EXPECT_THAT(hub.log.Lines(), ElementsAre(StateLine(HubConnectionState::Connected)));
  connection.StartAsync().get();
  EXPECT_EQ(hub.http.Requests(kHandshakePath).size(), 1u) << "a start while connected returns at once";
}

// A refusal makes StartAsync end normally; the reason arrives through OnException, after the state
// change. The text for answer 1 quotes the path and session from the handshake reply.
TEST(SulvaneHubConnection, SessionRefusalsForceStopWithTheirErrorsAndOtherAnswersChangeNothing) {
  struct Case {
    std::uint8_t answer;
    std::string error;
  };
  for (const Case& c : {Case{0, "Current hub path not found"}, Case{1, "Cannot sign by current data {/game, s1}"}}) {
    Hub hub;
    hub.socket.AnswerSession(c.answer);
    auto& connection = hub.Build();
    connection.StartAsync().get();
    ASSERT_TRUE(hub.log.WaitForSize(2));
    EXPECT_THAT(hub.log.Lines(), ElementsAre(StateLine(HubConnectionState::Disconnected), "error: " + c.error));
    EXPECT_EQ(connection.State(), HubConnectionState::Disconnected);
    EXPECT_TRUE(connection.ForceStoppedState());
    EXPECT_TRUE(hub.socket.WaitForClientClose(1));
  }

  Hub hub;
  // One session packet gets two replies, 2 and then 255. The start can reach Connected only if the
  // first reply neither ends the connection nor uses up the wait for an accept.
  hub.socket.Answer(1, [](const peer::SocketPacket&) {
    return std::vector<SocketBytes>{SocketPeer::Frame(1, {2}), SocketPeer::Frame(1, {255})};
  });
  hub.Build();
  ASSERT_TRUE(hub.StartConnected());
  EXPECT_THAT(hub.log.Lines(), ElementsAre(StateLine(HubConnectionState::Connected)))
      << "the answer 2 before the accept changed nothing";
}

// Names are compared without regard to case, both on registration and on arrival, and the number
// of arguments must match as well. Arguments travel as JSON texts, which is why the string x is
// sent with its quotes.
TEST(SulvaneHubConnection, InvocationsReachHandlersByLowerCaseNameAndCount) {
  Hub hub;
  auto& connection = hub.Build();
  EventLog calls;
  connection.On<int>("Notify", [&](int value) { calls.Add("notify " + std::to_string(value)); });
  connection.On<>("Ping", [&] { calls.Add("ping"); });
  connection.On<std::string, int, bool, double>("four", [&](const std::string& a, int b, bool c, double d) {
    calls.Add(a + " " + std::to_string(b) + " " + (c ? "true" : "false") + " " + std::to_string(d));
  });
  // Registering a second handler for the same name and count is refused at once, even if the case
  // differs.
  EXPECT_THROW(connection.On<int>("NOTIFY", [](int) {}), std::invalid_argument);
  ASSERT_TRUE(hub.StartConnected());

  ASSERT_TRUE(hub.socket.Invoke("Notify", {"1"}));
  ASSERT_TRUE(hub.socket.Invoke("NOTIFY", {"2"}));
  ASSERT_TRUE(hub.socket.Invoke("notify", {"3"}));
  ASSERT_TRUE(hub.socket.Invoke("PING", {}));
  ASSERT_TRUE(hub.socket.Invoke("Four", {"\"x\"", "5", "true", "0.5"}));
  ASSERT_TRUE(calls.WaitForSize(5));
  // std::to_string prints a double with six decimals, so 0.5 is logged as 0.500000.
  EXPECT_THAT(calls.Lines(), ElementsAre("notify 1", "notify 2", "notify 3", "ping", "x 5 true 0.500000"));

  // Notify is registered with one argument only. A call with two finds no handler, and that ends
  // the connection instead of being skipped.
  ASSERT_TRUE(hub.socket.Invoke("Notify", {"1", "2"}));
  ASSERT_TRUE(hub.log.WaitFor("error: Received method notify not found with args"));
  EXPECT_EQ(connection.State(), HubConnectionState::Disconnected);
  EXPECT_TRUE(hub.socket.WaitForClientClose(1));
  EXPECT_EQ(calls.Lines().size(), 5u);
}

// Covers a frame that cannot be read, an argument of the wrong type and a handler that throws.
// Each must end the connection, since the exception arises while a packet is being received and no
// caller is there to catch it.
TEST(SulvaneHubConnection, UnreadableInvocationsAndFailingHandlersForceStop) {
  struct Case {
    SocketBytes frame;
    std::string error;
  };
  SocketBytes badName{5, 0, 'a'};
  // The first row asks only for the prefix "error: " and so leaves the wording of that failure
  // open; the other two pin the start of their messages.
  const std::vector<Case> cases = {
      {SocketPeer::Frame(2, badName), "error: "},
      {SocketPeer::InvocationFrame("Notify", {"\"text\""}), "error: Json16 value cannot be read"},
      {SocketPeer::InvocationFrame("Fail", {}), "error: handler failed"},
  };
  for (const auto& c : cases) {
    Hub hub;
    auto& connection = hub.Build();
    connection.On<int>("Notify", [](int) {});
    connection.On<>("Fail", [] { throw std::runtime_error("handler failed"); });
    ASSERT_TRUE(hub.StartConnected());
    ASSERT_TRUE(hub.socket.Write(c.frame));
    ASSERT_TRUE(Eventually([&] { return connection.State() == HubConnectionState::Disconnected; }));
    // The state can be visible before its line and the error are logged, hence a second wait. The
    // three lines are Connected, Disconnected and the error.
    ASSERT_TRUE(hub.log.WaitForSize(3));
    EXPECT_EQ(hub.log.Lines()[1], StateLine(HubConnectionState::Disconnected));
    EXPECT_THAT(hub.log.Lines()[2], ::testing::StartsWith(c.error));
  }
}

TEST(SulvaneHubConnection, SendNeedsConnectedAndWritesTheInvocationPacket) {
  Hub hub;
  ScriptedAnswer held = ScriptedAnswer::Handshake("/game", "s1", hub.SocketUrl());
  // The server keeps its reply back until Release(), so the connection cannot leave Connecting
  // while the checks below run.
  held.hold = "handshake";
  hub.http.Route(kHandshakePath, held);
  auto& connection = hub.Build();
  EXPECT_THROW(connection.SendAsync("Move").get(), std::runtime_error);

  // The second start joins the first instead of opening its own handshake; both futures end once
  // the one attempt is over.
  auto first = connection.StartAsync();
  auto second = connection.StartAsync();
  EXPECT_EQ(connection.State(), HubConnectionState::Connecting);
  try {
    connection.SendAsync("Move", 3, "a").get();
    ADD_FAILURE() << "sending while connecting must fail";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Current state is Connecting, must be Connected for send");
  }
  ASSERT_TRUE(hub.http.WaitForRequests(1, socket_test::kWait));
  hub.http.Release("handshake");
  second.get();
  first.get();
  ASSERT_EQ(connection.State(), HubConnectionState::Connected);
  EXPECT_EQ(hub.http.Requests(kHandshakePath).size(), 1u) << "two overlapping starts make one handshake";

  connection.SendAsync("Move", 3, "a").get();
  connection.SendAsync("Stop").get();
  // A finished send does not mean the peer has read the packet yet. The method name keeps its case
  // on the way out, and arguments arrive as JSON, so "a" keeps its quotes.
  ASSERT_TRUE(Eventually([&] { return hub.socket.Invocations().size() == 2; }));
  EXPECT_THAT(hub.socket.Invocations(),
              ElementsAre(SocketInvocation{1, "Move", {"3", "\"a\""}}, SocketInvocation{1, "Stop", {}}));
}

TEST(SulvaneHubConnection, HandshakeFailuresEndAFirstStartDisconnectedWithAnError) {
  struct Case {
    std::string name;
    ScriptedAnswer answer;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"status", ScriptedAnswer::Json(500, "{}"), "error: cannot connected"},
      {"not json", ScriptedAnswer::Json(200, "<html>"), "error: The hub handshake reply is not a valid JSON record"},
      {"foreign host", ScriptedAnswer::Handshake("/game", "s1", "tcp://192.0.2.1:4625"),
       "error: The hub handshake reply names a socket host that is not allowed"},
      {"no port", ScriptedAnswer::Handshake("/game", "s1", "tcp://127.0.0.1"),
       "error: The hub handshake reply names no socket host and port"},
  };
  for (const auto& c : cases) {
    Hub hub;
    hub.http.Route(kHandshakePath, c.answer);
    auto& connection = hub.Build();
    connection.StartAsync().get();
    EXPECT_EQ(connection.State(), HubConnectionState::Disconnected) << c.name;
    EXPECT_THAT(hub.log.Lines(), ElementsAre(StateLine(HubConnectionState::Disconnected), c.error)) << c.name;
    EXPECT_EQ(hub.socket.Connections(), 0) << c.name;
  }

  // A plain http address is accepted for the loopback server used elsewhere, but not for a named
  // host. The second WithUrl replaces the address set in the Hub constructor.
  Hub hub;
  hub.builder.WithUrl("http://hub.example.org/negotiate");
  auto& connection = hub.Build();
  connection.StartAsync().get();
  EXPECT_THAT(hub.log.Lines(),
              ElementsAre(StateLine(HubConnectionState::Disconnected),
                          "error: The hub handshake address must be https (http only to a loopback host)"));
}

TEST(SulvaneHubConnection, AStaticPolicyReconnectsWithTheOldSession) {
  Hub hub;
  hub.builder.WithAutomaticReconnect(WSRetryPolicy::CreateStaticPolicy(std::chrono::milliseconds(30)));
  auto& connection = hub.Build();
  ASSERT_TRUE(hub.StartConnected());
  // The new answer must be in place before the close, because the client asks again about 30 ms
  // later.
  hub.http.Route(kHandshakePath, ScriptedAnswer::Handshake("/game", "s2", hub.SocketUrl()));
  hub.socket.Close();

  // Waits for the second Connected line; the first one comes from the original start.
  ASSERT_TRUE(hub.log.WaitFor(StateLine(HubConnectionState::Connected), 2));
  EXPECT_THAT(hub.log.Lines(), ElementsAre(StateLine(HubConnectionState::Connected), kLost,
                                           StateLine(HubConnectionState::Reconnecting),
                                           StateLine(HubConnectionState::Connected)));
  // The count may go back to zero a little after Connected is logged, so it is polled.
  EXPECT_TRUE(Eventually([&] { return connection.NetworkClient()->RetryCount() == 0; }));
  const auto requests = hub.http.Requests(kHandshakePath);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].query, "?session=s1");
  // The old session s1 goes only into the handshake query. The socket is then signed with s2, the
  // session the new reply handed out.
  EXPECT_EQ(hub.socket.Packets(1).back().payload, SessionPayload("/game", "s2"));
}

TEST(SulvaneHubConnection, AFailedReconnectionAttemptTriesAgainAfterTheDelay) {
  Hub hub;
  hub.builder.WithAutomaticReconnect(WSRetryPolicy::CreateStaticPolicy(std::chrono::milliseconds(30)));
  auto& connection = hub.Build();
  ASSERT_TRUE(hub.StartConnected());
  // Three attempts in order: an error status, an address on port 1 where a refused connection is
  // expected, and a good reply. With the first start that makes four handshake requests.
  hub.http.Script(kHandshakePath, {ScriptedAnswer::Json(503, "{}"),
                                   ScriptedAnswer::Handshake("/game", "s1", "tcp://127.0.0.1:1"),
                                   ScriptedAnswer::Handshake("/game", "s1", hub.SocketUrl())});
  hub.socket.Close();

  ASSERT_TRUE(hub.log.WaitFor(StateLine(HubConnectionState::Connected), 2));
  EXPECT_EQ(hub.http.Requests(kHandshakePath).size(), 4u);
  EXPECT_THAT(hub.log.Lines(), ElementsAre(StateLine(HubConnectionState::Connected), kLost,
                                           StateLine(HubConnectionState::Reconnecting),
                                           StateLine(HubConnectionState::Connected)))
      << "failed handshakes and a refused socket stay silent inside the cycle";
  EXPECT_EQ(connection.State(), HubConnectionState::Connected);
}

// A lost connection logs its error before Disconnected, the reverse of a forced stop. A requested
// stop logs no error at all and does not enter Reconnecting, even with a policy set.
TEST(SulvaneHubConnection, WithoutAPolicyOrAfterStopALostConnectionEndsDisconnected) {
  {
    Hub hub;
    hub.Build();
    ASSERT_TRUE(hub.StartConnected());
    hub.socket.Close();
    ASSERT_TRUE(hub.log.WaitFor(StateLine(HubConnectionState::Disconnected)));
    EXPECT_THAT(hub.log.Lines(),
                ElementsAre(StateLine(HubConnectionState::Connected), kLost, StateLine(HubConnectionState::Disconnected)));
  }
  Hub hub;
  hub.builder.WithAutomaticReconnect(WSRetryPolicy::CreateStaticPolicy(std::chrono::milliseconds(10)));
  auto& connection = hub.Build();
  ASSERT_TRUE(hub.StartConnected());
  connection.StopAsync().get();
  ASSERT_TRUE(hub.socket.WaitForClientClose(1));
  EXPECT_EQ(connection.State(), HubConnectionState::Disconnected);
  EXPECT_EQ(hub.http.Requests(kHandshakePath).size(), 1u) << "a stop starts no reconnection";
  EXPECT_THAT(hub.log.Lines(),
              ElementsAre(StateLine(HubConnectionState::Connected), StateLine(HubConnectionState::Disconnected)));
}

TEST(SulvaneHubConnection, ConnectsOverIpv6WhenTheSocketHostHasOnlyAnIpv6Address) {
  if (!SocketPeer::Ipv6LoopbackAvailable()) GTEST_SKIP() << "no IPv6 loopback on this machine";
  Hub hub("::1");
  hub.Build();
  ASSERT_TRUE(hub.StartConnected());
  EXPECT_THAT(hub.SocketPacketIds(), ElementsAre(65532, 1));
}

}  // namespace

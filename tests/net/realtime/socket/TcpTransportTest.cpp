#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <vector>

#include "tests/net/realtime/socket/SocketTestSupport.h"

namespace {

using namespace socket_test;
using Network::Socket::IPEndPoint;
using Network::Socket::OutputPacketBuffer;
using peer::SocketBytes;
using peer::SocketPeer;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

SocketBytes Int64Payload(std::int64_t value) {
  SocketBytes payload;
  SocketPeer::PutInt64(payload, value);
  return payload;
}

SocketBytes RecoveryRequest(const std::string& session, const std::vector<std::string>& keys) {
  SocketBytes payload;
  SocketPeer::PutString16(payload, session);
  SocketPeer::PutInt32(payload, static_cast<std::int32_t>(keys.size()));
  for (const auto& key : keys) SocketPeer::PutString16(payload, key);
  return payload;
}

TEST(TcpTransport, ConnectSendsTheVersionAndReportsNoDataWithoutASession) {
  Connection<TestClient> c;
  c.transport->Version(42);
  ASSERT_TRUE(c.transport->Connect(20000));
  ASSERT_TRUE(c.peer.WaitForPackets(1));
  EXPECT_TRUE(c.transport->GetState());
  EXPECT_EQ(c.transport->GetRemotePoint(), (IPEndPoint{"127.0.0.1", c.peer.Port()}));
  EXPECT_EQ(c.options->ClientData()->Version(), 42);
  EXPECT_EQ(c.options->NetworkClient(), c.transport);
  EXPECT_THAT(c.log.Lines(), ElementsAre("recovery 2", "connect"));
  const auto packets = c.peer.Packets();
  ASSERT_EQ(packets.size(), 1u) << "no recovery request without a session";
  EXPECT_EQ(packets[0].id, 65532);
  EXPECT_EQ(packets[0].payload, Int64Payload(42));
}

TEST(TcpTransport, AReconnectionCarriesTheSessionAndPresentsItAfterTheVersion) {
  Connection<TestClient> c;
  ASSERT_TRUE(c.transport->Connect(20000));
  const auto first = c.options->ClientData();
  SocketBytes answer{0};
  SocketPeer::PutString16(answer, "s1");
  SocketPeer::PutInt32(answer, 2);
  SocketPeer::PutString16(answer, "k1");
  SocketPeer::PutString16(answer, "k2");
  ASSERT_TRUE(c.peer.Write(SocketPeer::Frame(65533, answer)));
  ASSERT_TRUE(c.log.WaitFor("recovery 0"));
  EXPECT_EQ(first->Session(), "s1");

  c.transport->Disconnect();
  c.transport->Disconnect();
  EXPECT_FALSE(c.transport->GetState());
  ASSERT_TRUE(c.peer.WaitForClientClose(1));
  c.peer.AnswerRecovery(0, "s2", {"a", "b", "c"});
  ASSERT_TRUE(c.transport->Connect(20000));
  ASSERT_TRUE(c.log.WaitFor("recovery 0", 2));

  const auto second = c.options->ClientData();
  EXPECT_NE(second, first) << "every connection gets new client data";
  EXPECT_EQ(second->Session(), "s2");
  EXPECT_THAT(*second->RecoverySessionKeyArray(), ElementsAre("a", "b", "c"));
  EXPECT_EQ(c.log.Count("disconnect"), 1u) << "a second Disconnect does nothing";
  std::vector<std::pair<std::uint16_t, SocketBytes>> onSecond;
  for (const auto& packet : c.peer.Packets()) {
    if (packet.connection == 2) onSecond.emplace_back(packet.id, packet.payload);
  }
  EXPECT_THAT(onSecond, ElementsAre(std::pair<std::uint16_t, SocketBytes>{65532, Int64Payload(0)},
                                    std::pair<std::uint16_t, SocketBytes>{65533, RecoveryRequest("s1", {"k1", "k2"})}));
}

TEST(TcpTransport, FramesTheStreamWhateverTheChunks) {
  Connection<TestClient> c;
  c.Handle(10);
  ASSERT_TRUE(c.transport->Connect(20000));
  c.log.Add("--");
  const SocketBytes twelve = SocketPeer::Frame(10, {1, 2, 3, 4, 5});
  ASSERT_TRUE(c.peer.Write(twelve, 1));
  SocketBytes two = SocketPeer::Frame(10, {6});
  const SocketBytes next = SocketPeer::Frame(10, {7, 8});
  two.insert(two.end(), next.begin(), next.end());
  ASSERT_TRUE(c.peer.Write(two));
  // The empty packet is dispatched with its header alone: nothing follows it.
  ASSERT_TRUE(c.peer.Write(SocketPeer::Frame(10)));
  ASSERT_TRUE(c.log.WaitFor("packet 10 []"));
  EXPECT_THAT(c.log.Lines(), ElementsAre("recovery 2", "connect", "--", "packet 10 [1 2 3 4 5]", "packet 10 [6]",
                                         "packet 10 [7 8]", "packet 10 []"));
}

TEST(TcpTransport, GrowsTheReceiveArrayForALongPacket) {
  Connection<TestClient> c;
  c.Handle(10);
  ASSERT_TRUE(c.transport->Connect(20000));
  EXPECT_EQ(c.transport->ReceiveArrayLength(), 1024u);
  SocketBytes body(2993, 0x5A);
  body.back() = 0x01;
  ASSERT_TRUE(c.peer.Write(SocketPeer::Frame(10, body)));
  ASSERT_TRUE(c.log.WaitForSize(3));
  const std::string line = c.log.Lines().back();
  EXPECT_EQ(line.rfind("packet 10 [90 90", 0), 0u);
  EXPECT_THAT(line, ::testing::EndsWith(" 90 1]"));
  EXPECT_EQ(c.transport->ReceiveArrayLength(), 4096u);
}

// Reads more than its packet holds.
class GreedyPacket : public Network::Socket::IClientPacket<TestClient> {
 public:
  using IClientPacket::IClientPacket;
  using IClientPacket::Receive;
  void Receive(Network::Socket::InputPacketBuffer& data) override { (void)data.ReadInt64(); }
};

TEST(TcpTransport, HandlerErrorsAreReportedAndTheConnectionGoesOn) {
  Connection<TestClient> c;
  c.Handle(10);
  c.options->AddPacket(11, std::make_shared<GreedyPacket>(*c.options));
  ASSERT_TRUE(c.transport->Connect(20000));
  c.Handle(12);
  // A longer packet first, so stale bytes sit behind the short one in the array.
  ASSERT_TRUE(c.peer.Write(SocketPeer::Frame(10, SocketBytes(20, 9))));
  ASSERT_TRUE(c.peer.Write(SocketPeer::Frame(77, {1})));
  ASSERT_TRUE(c.peer.Write(SocketPeer::Frame(11, {1, 2})));
  ASSERT_TRUE(c.peer.Write(SocketPeer::Frame(12)));
  ASSERT_TRUE(c.peer.Write(SocketPeer::Frame(10, {3})));
  ASSERT_TRUE(c.log.WaitFor("packet 10 [3]"));
  const auto lines = c.log.Lines();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[3], "error: no handler is registered for packet 77");
  EXPECT_THAT(lines[4], HasSubstr("runs past the end of the packet (9 bytes)"));
  EXPECT_EQ(lines[5], "error: no handler is registered for packet 12") << "handlers added later wait for the next connection";
  EXPECT_TRUE(c.transport->GetState());

  c.transport->Disconnect();
  ASSERT_TRUE(c.transport->Connect(20000));
  ASSERT_TRUE(c.peer.WaitForConnections(2));
  ASSERT_TRUE(c.peer.Write(SocketPeer::Frame(12)));
  ASSERT_TRUE(c.log.WaitFor("packet 12 []"));
}

TEST(TcpTransport, HeadersOutsideTheAllowedLengthsCloseTheConnection) {
  for (const std::int32_t total : {6, 0, -5, 4097}) {
    SCOPED_TRACE(total);
    Connection<TestClient> c;
    c.options->MaxPacketLength(4096);
    ASSERT_TRUE(c.transport->Connect(20000));
    SocketBytes header;
    SocketPeer::PutInt32(header, total);
    header.insert(header.end(), {10, 0, 0});
    ASSERT_TRUE(c.peer.Write(header));
    ASSERT_TRUE(c.log.WaitFor("disconnect"));
    const auto lines = c.log.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_THAT(lines[2], HasSubstr("declares " + std::to_string(total) + " bytes; a packet holds 7 to 4096"));
    EXPECT_TRUE(c.peer.WaitForClientClose(1));
  }
}

TEST(TcpTransport, APeerThatGoesAwayEndsTheConnectionOnce) {
  {
    Connection<TestClient> c;
    ASSERT_TRUE(c.transport->Connect(20000));
    c.peer.Close();
    ASSERT_TRUE(c.log.WaitFor("disconnect"));
    EXPECT_THAT(c.log.Lines(),
                ElementsAre("recovery 2", "connect",
                            "error: Cannot receive packet data. Connection lost (127.0.0.1:" +
                                std::to_string(c.peer.Port()) + ")",
                            "disconnect"));
    EXPECT_FALSE(c.transport->GetState());
    c.transport->Send(OutputPacketBuffer(32));
  }
  {
    Connection<TestClient> c;
    ASSERT_TRUE(c.transport->Connect(20000));
    c.peer.Drop();
    ASSERT_TRUE(c.log.WaitFor("disconnect"));
    EXPECT_EQ(c.log.Lines().size(), 4u);
  }
}

TEST(TcpTransport, ConnectFailuresAnswerFalseAndRaiseTheDisconnectEvent) {
  Connection<TestClient> c;
  c.options->IpAddress("300.1.2.3");
  EXPECT_FALSE(c.transport->Connect(20000));
  EXPECT_THAT(c.log.Lines(), ElementsAre("error: invalid connection ip 300.1.2.3", "disconnect"));

  // Nothing listens on the port of a stopped peer: the refusal comes back at
  // once, long before the wait would end.
  SocketPeer gone;
  ASSERT_TRUE(gone.Start());
  const auto port = gone.Port();
  gone.Stop();
  c.options->IpAddress("127.0.0.1");
  c.options->Port(port);
  EXPECT_FALSE(c.transport->Connect(600000));
  EXPECT_THAT(c.log.Lines(), ElementsAre("error: invalid connection ip 300.1.2.3", "disconnect", "disconnect"));
  EXPECT_FALSE(c.transport->GetState());
}

TEST(TcpTransport, ConnectingWhileConnectedFailsAndKeepsTheConnection) {
  Connection<TestClient> c;
  ASSERT_TRUE(c.transport->ConnectAsync("127.0.0.1", c.peer.Port(), 20000).get());
  auto again = c.transport->ConnectAsync(20000);
  try {
    again.get();
    FAIL() << "a second connect must fail";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Client must be disconnected before reconnecting");
  }
  EXPECT_FALSE(c.transport->Connect(20000));
  EXPECT_TRUE(c.transport->GetState());
  EXPECT_EQ(c.log.Count("connect"), 1u);
  ASSERT_TRUE(c.peer.WaitForPackets(1));
  EXPECT_EQ(c.peer.Connections(), 1);
}

TEST(TcpTransport, SendsExactlyThePacketBytesFromEverySender) {
  Connection<TestClient> c;
  ASSERT_TRUE(c.transport->Connect(20000));
  constexpr int kSenders = 4;
  constexpr int kEach = 25;
  std::vector<std::thread> senders;
  for (int s = 0; s < kSenders; ++s) {
    senders.emplace_back([&, s] {
      for (int i = 0; i < kEach; ++i) {
        OutputPacketBuffer packet(32);
        packet.PacketId(static_cast<std::uint16_t>(100 + s));
        if (i % 2 == 1) {
          packet.WriteInt32(i);
          packet.WriteString16(std::string(static_cast<std::size_t>(i * 7), 'x'));
        }
        c.options->ClientData()->Send(std::move(packet));
      }
    });
  }
  for (auto& sender : senders) sender.join();
  ASSERT_TRUE(c.peer.WaitForPackets(1 + kSenders * kEach));
  for (int s = 0; s < kSenders; ++s) {
    const auto packets = c.peer.Packets(static_cast<std::uint16_t>(100 + s));
    ASSERT_EQ(packets.size(), static_cast<std::size_t>(kEach));
    for (int i = 0; i < kEach; ++i) {
      SocketBytes expected;
      if (i % 2 == 1) {
        SocketPeer::PutInt32(expected, i);
        SocketPeer::PutString16(expected, std::string(static_cast<std::size_t>(i * 7), 'x'));
      }
      EXPECT_EQ(packets[static_cast<std::size_t>(i)].payload, expected) << "sender " << s << " packet " << i;
    }
  }
}

TEST(TcpTransport, DiagnosticEventsSeeEveryHeaderAndEverySend) {
  Connection<TestClient> c;
  c.Handle(10);
  c.transport->OnReceivePacket.Subscribe([&](auto& transport, std::uint16_t pid, std::int32_t len) {
    c.log.Add("received " + std::to_string(pid) + " " + std::to_string(len) +
              (&transport == c.transport.get() ? "" : " from another transport"));
  });
  c.transport->OnSendPacket.Subscribe([&](auto&, std::uint16_t pid, std::int32_t len, const std::string& stack) {
    c.log.Add("sent " + std::to_string(pid) + " " + std::to_string(len) + (stack.empty() ? " without a stack" : ""));
  });
  ASSERT_TRUE(c.transport->Connect(20000));
  EXPECT_FALSE(c.options->ClientData()->LastReceiveMessage().has_value());
  ASSERT_TRUE(c.peer.Write(SocketPeer::Frame(10, {1, 2})));
  ASSERT_TRUE(c.log.WaitFor("packet 10 [1 2]"));
  EXPECT_THAT(c.log.Lines(), ElementsAre("sent 65532 15", "recovery 2", "connect", "received 10 9", "packet 10 [1 2]"));
  EXPECT_TRUE(c.options->ClientData()->LastReceiveMessage().has_value());
}

TEST(TcpTransport, ConnectsOverIpv6Loopback) {
  if (!SocketPeer::Ipv6LoopbackAvailable()) GTEST_SKIP() << "no IPv6 loopback on this machine";
  Connection<TestClient> c("::1");
  ASSERT_TRUE(c.transport->Connect(20000));
  ASSERT_TRUE(c.peer.WaitForPackets(1));
  EXPECT_EQ(c.options->AddressFamily(), Network::Socket::SocketAddressFamily::InterNetworkV6);
  EXPECT_EQ(c.transport->GetRemotePoint()->ToString(), "[::1]:" + std::to_string(c.peer.Port()));
}

// The ping's round trip must fit in the alive timeout. ThreadSanitizer slows
// every thread several times over, so that build waits ten times as long.
constexpr std::int32_t AliveTimeoutForThisBuild() {
#if defined(__SANITIZE_THREAD__)
  return 400;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
  return 400;
#else
  return 40;
#endif
#else
  return 40;
#endif
}

TEST(AliveCheckOverSocket, PingsWhenQuietAndPingsAgainAfterALostAnswer) {
  Connection<QuickClient> c;
  c.peer.EchoPings();
  ASSERT_TRUE(c.transport->Connect(20000));
  const auto client = c.options->ClientData();
  client->AliveCheckTimeOut(AliveTimeoutForThisBuild());
  client->PingPongEnabled(true);
  ASSERT_TRUE(c.peer.WaitForPackets(1 + 2));
  EXPECT_TRUE(client->AliveState());

  c.peer.Answer(65535, [](const peer::SocketPacket&) { return std::vector<SocketBytes>{}; });
  ASSERT_TRUE(Eventually([&] { return !client->AliveState(); }));
  const auto pingsWhenLost = c.peer.Packets(65535).size();
  ASSERT_TRUE(c.peer.WaitForPackets(1 + pingsWhenLost + 1)) << "a lost answer does not stop the pings";

  c.peer.EchoPings();
  ASSERT_TRUE(Eventually([&] { return client->AliveState(); }));
  client->PingPongEnabled(false);
  for (const auto& packet : c.peer.Packets()) {
    if (packet.id != 65532) {
      EXPECT_EQ(packet.id, 65535);
    }
  }
}

}  // namespace

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/realtime/socket/ClientOptions.h"
#include "net/realtime/socket/PacketProtocolException.h"
#include "net/realtime/socket/VersionPacket.h"
#include "tests/net/realtime/socket/RecordingNetwork.h"

namespace {

using namespace Network::Socket;
using socket_test::RecordingNetwork;
using Bytes = std::vector<std::uint8_t>;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class TestClient : public BaseSocketNetworkClient {};

class QuickClient : public BaseSocketNetworkClient {
 public:
  QuickClient() { AliveCheckTimeOut(30); }
};

// Client data wired to a recording transport, with the options' handlers.
template <class Client>
struct Rig {
  std::shared_ptr<ClientOptions<Client>> options = std::make_shared<ClientOptions<Client>>();
  std::shared_ptr<RecordingNetwork> network = std::make_shared<RecordingNetwork>();
  std::shared_ptr<Client> client = std::make_shared<Client>();
  std::vector<RecoverySessionResultEnum> results;

  Rig() {
    client->Network(network);
    options->InitializeClient(client);
    options->OnRecoverySessionEvent([this](RecoverySessionResultEnum r) { results.push_back(r); });
  }

  // Hands a packet to the registered handler, as the transport does.
  void Deliver(std::uint16_t id, const std::function<void(OutputPacketBuffer&)>& write) {
    OutputPacketBuffer out(32);
    out.PacketId(id);
    write(out);
    const auto bytes = out.CompilePacket();
    InputPacketBuffer reader(bytes, false);
    options->GetHandleMap().at(id)(client, reader);
  }
};

Bytes Frame(std::uint16_t id, const Bytes& payload) {
  Bytes bytes(payload.size() + 7, 0);
  bytes[0] = static_cast<std::uint8_t>(bytes.size());
  bytes[4] = static_cast<std::uint8_t>(id);
  bytes[5] = static_cast<std::uint8_t>(id >> 8);
  std::copy(payload.begin(), payload.end(), bytes.begin() + 7);
  return bytes;
}

TEST(SystemPackets, RequestsGoOutByteExactly) {
  Rig<TestClient> rig;
  VersionPacket::Send(*rig.client, 0x0102030405060708LL);
  RecoverySessionPacket<TestClient>::Send(*rig.client, *rig.options);
  EXPECT_THAT(rig.results, ElementsAre(RecoverySessionResultEnum::NoData)) << "no session: reported, not sent";

  rig.client->SetRecoveryData("s1", std::vector<std::string>{"ab", "c"});
  RecoverySessionPacket<TestClient>::Send(*rig.client, *rig.options);
  rig.client->SetRecoveryData("s1", std::nullopt);
  RecoverySessionPacket<TestClient>::Send(*rig.client, *rig.options);

  EXPECT_THAT(rig.network->Sent(),
              ElementsAre(Frame(65532, {8, 7, 6, 5, 4, 3, 2, 1}),
                          Frame(65533, {2, 0, 's', '1', 2, 0, 0, 0, 2, 0, 'a', 'b', 1, 0, 'c'})));
  EXPECT_THAT(rig.results, ElementsAre(RecoverySessionResultEnum::NoData, RecoverySessionResultEnum::NoData));
}

TEST(SystemPackets, RecoveryAnswersReplaceTheSessionOnlyWhenOk) {
  Rig<TestClient> rig;
  rig.client->SetRecoveryData("old", std::vector<std::string>{"1", "2", "3", "4", "5"});
  const auto answer = [](std::uint8_t result, std::vector<std::string> keys) {
    return [=](OutputPacketBuffer& out) {
      out.WriteByte(result);
      out.WriteString16("new");
      out.WriteCollection(keys, [](OutputPacketBuffer& o, const std::string& k) { o.WriteString16(k); });
    };
  };

  rig.Deliver(65533, answer(1, {"x"}));
  EXPECT_EQ(rig.client->Session(), "old") << "NotFound keeps the session";
  rig.Deliver(65533, answer(7, {"x"}));
  EXPECT_EQ(rig.client->RecoverySessionKeyArray()->size(), 5u);
  rig.Deliver(65533, answer(0, {"k1", "k2", "k3"}));
  EXPECT_EQ(rig.client->Session(), "new");
  EXPECT_THAT(*rig.client->RecoverySessionKeyArray(), ElementsAre("k1", "k2", "k3"));
  rig.Deliver(65533, answer(0, {}));
  EXPECT_TRUE(rig.client->RecoverySessionKeyArray()->empty());
  EXPECT_THAT(rig.results, ElementsAre(RecoverySessionResultEnum::NotFound, static_cast<RecoverySessionResultEnum>(7),
                                       RecoverySessionResultEnum::Ok, RecoverySessionResultEnum::Ok));

  // A count the packet cannot hold, and a negative one: read errors go back to the transport.
  EXPECT_THROW(rig.Deliver(65533, [](auto& out) { out.WriteByte(0); out.WriteString16("s"); out.WriteInt32(1000000); }),
               PacketProtocolException);
  EXPECT_THROW(rig.Deliver(65533, [](auto& out) { out.WriteByte(0); out.WriteString16("s"); out.WriteInt32(-1); }),
               PacketProtocolException);
  EXPECT_EQ(rig.client->Session(), "new");
  EXPECT_EQ(rig.results.size(), 4u);
}

TEST(SystemPackets, TimePacketSetsTheOffsetAndReportsBrokenPayloads) {
  Rig<TestClient> rig;
  const engine::DateTime now(2024, 5, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc);
  engine::DateTime::SetClock([&] { return now.Ticks(); });
  std::vector<std::string> errors;
  rig.options->OnExceptionEvent.Subscribe([&](const std::exception& ex, const auto&) { errors.push_back(ex.what()); });

  const auto server = now.AddSeconds(-90);
  rig.Deliver(65534, [&](auto& out) { out.WriteInt64((server - engine::DateTime::UnixEpoch()).Ticks()); });
  EXPECT_EQ(rig.client->ServerDateTimeOffset(), engine::TimeSpan(0, 1, 30));
  rig.Deliver(65534, [](auto& out) { out.WriteInt32(1); });
  rig.Deliver(65534, [](auto& out) { out.WriteInt64(INT64_MAX); });
  engine::DateTime::SetClock({});
  EXPECT_EQ(rig.client->ServerDateTimeOffset(), engine::TimeSpan(0, 1, 30)) << "a broken packet keeps the offset";
  EXPECT_EQ(errors.size(), 2u);
}

TEST(AliveCheck, NoPingWhileTrafficFlows) {
  Rig<TestClient> rig;
  rig.client->AliveState(false);
  rig.client->LastReceiveMessage(engine::DateTime::UtcNow());
  rig.client->RequestPing();
  EXPECT_TRUE(rig.client->AliveState());
  EXPECT_TRUE(rig.network->Sent().empty());
}

TEST(AliveCheck, OnePingOutstandingAtMostUntilItsAnswer) {
  Rig<TestClient> rig;
  std::thread pass([&] { rig.client->RequestPing(); });
  ASSERT_TRUE(rig.network->WaitForSent(1));
  EXPECT_TRUE(rig.client->PingOutstanding());
  rig.client->RequestPing();
  EXPECT_EQ(rig.network->Sent().size(), 1u) << "a second pass sends nothing while a ping is outstanding";

  rig.Deliver(65535, [](auto&) {});
  pass.join();
  EXPECT_TRUE(rig.client->AliveState());
  EXPECT_FALSE(rig.client->PingOutstanding());
  EXPECT_THAT(rig.network->Sent(), ElementsAre(Frame(65535, {})));
}

TEST(AliveCheck, AnUnansweredPingIsGivenUpAndTheNextQuietPassSendsAnother) {
  Rig<QuickClient> rig;
  rig.client->RequestPing();
  EXPECT_FALSE(rig.client->AliveState());
  EXPECT_FALSE(rig.client->PingOutstanding());
  rig.client->RequestPing();
  EXPECT_EQ(rig.network->Sent().size(), 2u);

  rig.client->LastReceiveMessage(engine::DateTime::UtcNow().AddSeconds(60));
  rig.client->RequestPing();
  EXPECT_TRUE(rig.client->AliveState()) << "a packet received later makes the connection alive again";
}

TEST(AliveCheck, TheCheckerPingsAQuietConnectionUntilDisabled) {
  Rig<QuickClient> rig;
  // The peer answers every ping at once.
  rig.network->OnSend([client = std::weak_ptr<QuickClient>(rig.client)](const Bytes&) {
    if (auto c = client.lock()) c->PongProcess();
  });
  rig.client->AliveState(false);
  rig.client->PingPongEnabled(true);
  rig.client->PingPongEnabled(true);
  ASSERT_TRUE(rig.network->WaitForSent(3));
  EXPECT_TRUE(rig.client->AliveState());
  rig.client->PingPongEnabled(false);
  EXPECT_FALSE(rig.client->PingPongEnabled());
  for (const auto& packet : rig.network->Sent()) EXPECT_THAT(packet, ElementsAreArray(Frame(65535, {})));
}

}  // namespace

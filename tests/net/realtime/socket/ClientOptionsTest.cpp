/*
 * Checks the client options as a registry of packet handlers, a source of connection events and a
 * receiver of recovery results, then the pass-through cipher and the queue of waiting packets.
 * Small packet types write to a log owned by the test, so the order of its entries shows which
 * handler or subscriber ran and when. A packet is built from the options and then added to them
 * under an id.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/realtime/socket/ClientOptions.h"
#include "net/realtime/socket/PacketNoneCipher.h"

namespace {

using namespace Network::Socket;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

class TestClient : public BaseSocketNetworkClient {};

// Calling ProvideWaitPacketBuffer() is what gives a client its queue; TestClient leaves it out to
// show the other case.
class QueueClient : public BaseSocketNetworkClient {
 public:
  QueueClient() { ProvideWaitPacketBuffer(); }
};

class NamedPacket : public IClientPacket<TestClient> {
 public:
  NamedPacket(ClientOptions<TestClient>& options, std::string name, std::vector<std::string>& log)
      : IClientPacket(options), name_(std::move(name)), log_(log) {}
  using IClientPacket::Receive;
  // This override alone would hide further Receive overloads of the base, hence the
  // using-declaration before it.
  void Receive(InputPacketBuffer&) override { log_.push_back(name_); }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

// Has nothing to receive; it is registered so that a disconnect finds an ILockedPacket to unlock.
class LockedPacket : public IClientPacket<TestClient>, public ILockedPacket {
 public:
  LockedPacket(ClientOptions<TestClient>& options, std::vector<std::string>& log) : IClientPacket(options), log_(log) {}
  void UnlockPacket() override { log_.push_back("unlock"); }

 private:
  std::vector<std::string>& log_;
};

// A packet of header alone: its declared length is 7, though the array also holds the 32
// preallocated bytes.
std::vector<std::uint8_t> EmptyPacket(std::uint16_t id) {
  OutputPacketBuffer out(32);
  out.PacketId(id);
  return out.CompilePacket();
}

TEST(ClientOptions, RegistryKeepsTheFirstHandlerAndHandsOutCopies) {
  auto options = std::make_shared<ClientOptions<TestClient>>();
  std::vector<std::string> log;
  std::vector<std::uint16_t> ids;
  for (const auto& [id, packet] : options->Packets()) ids.push_back(id);
  EXPECT_THAT(ids, UnorderedElementsAre(65534, 65535, 65533)) << "the system packets are registered";
  EXPECT_EQ(options->Packets().at(65533), options->RecoveryPacket());

  EXPECT_TRUE(options->AddPacket(2, std::make_shared<NamedPacket>(*options, "a", log)));
  // A taken id is refused and its first handler stays, which also protects the ids of the system
  // packets.
  EXPECT_FALSE(options->AddPacket(2, std::make_shared<NamedPacket>(*options, "b", log)));
  EXPECT_FALSE(options->AddPacket(65535, std::make_shared<NamedPacket>(*options, "ping", log)));
  const auto copy = options->GetHandleMap();
  EXPECT_TRUE(options->AddPacket(3, std::make_shared<NamedPacket>(*options, "later", log)));
  EXPECT_EQ(copy.count(3), 0u) << "a copy taken earlier does not see later handlers";
  EXPECT_EQ(options->GetHandleMap().count(3), 1u);

  const auto bytes = EmptyPacket(2);
  InputPacketBuffer reader(bytes, false);
  // Map entries are callables over a client and a reader. Null will do here because NamedPacket
  // uses no client, and the logged "a" proves that the refused "b" did not replace it.
  copy.at(2)(nullptr, reader);
  EXPECT_THAT(log, ElementsAre("a"));
}

TEST(ClientOptions, EventsRunTheirSubscribersAndPassErrorsOn) {
  auto options = std::make_shared<ClientOptions<TestClient>>();
  std::vector<std::string> log;
  // With neither a client nor subscribers, both runs must pass quietly.
  options->RunClientConnect();
  options->RunException(std::runtime_error("nobody listens"));

  auto client = std::make_shared<TestClient>();
  options->InitializeClient(client);
  options->OnClientConnectEvent.Subscribe([&](const std::shared_ptr<TestClient>& c) {
    log.push_back(c == client ? "connect with the current client" : "connect with another client");
  });
  // Logs before it throws, so the log shows that it ran while the caller sees its logic_error. The
  // returned token is what Unsubscribe() takes, and it works once.
  const auto failing = options->OnExceptionEvent.Subscribe([&](const std::exception& ex, const auto&) {
    log.push_back(ex.what());
    throw std::logic_error("subscriber failed");
  });
  options->AddPacket(9, std::make_shared<LockedPacket>(*options, log));
  options->OnClientDisconnectEvent.Subscribe([&](const auto&) { log.push_back("disconnect"); });
  bool taskDone = false;
  // A single assignable slot, unlike the events with Subscribe(). The plain bool may be read
  // afterwards because the run waits for the returned future.
  options->OnClientConnectAsyncEvent = [&](const auto&) {
    return std::async(std::launch::async, [&] { taskDone = true; });
  };

  options->RunClientConnect();
  EXPECT_TRUE(taskDone) << "the connect run waits for the asynchronous handler's task";
  EXPECT_THROW(options->RunException(std::runtime_error("boom")), std::logic_error);
  EXPECT_TRUE(options->OnExceptionEvent.Unsubscribe(failing));
  EXPECT_FALSE(options->OnExceptionEvent.Unsubscribe(failing));
  options->RunException(std::runtime_error("after unsubscribe"));
  // Locked packets are released before the disconnect subscribers run, so "unlock" precedes
  // "disconnect" in the log.
  options->RunClientDisconnect();
  EXPECT_THAT(log, ElementsAre("connect with the current client", "boom", "unlock", "disconnect"));
}

TEST(ClientOptions, RecoveryResultsReachTheOptionsThatAsked) {
  auto first = std::make_shared<ClientOptions<TestClient>>();
  // Created later and also listening, so a result sent to the newest options would show up as
  // "second".
  auto second = std::make_shared<ClientOptions<TestClient>>();
  std::vector<std::string> log;
  first->OnRecoverySessionEvent([&](RecoverySessionResultEnum r) { log.push_back("first " + std::to_string(int(r))); });
  second->OnRecoverySessionEvent([&](RecoverySessionResultEnum r) { log.push_back("second " + std::to_string(int(r))); });

  TestClient noSession;
  // The client has no session to recover, so the result, 2, arrives within this call and the log
  // can be checked at once.
  RecoverySessionPacket<TestClient>::Send(noSession, *first);
  EXPECT_THAT(log, ElementsAre("first 2")) << "NoData goes to the options whose client asked, not the newest";
}

TEST(PacketNoneCipher, PassesTheGivenBytesThrough) {
  std::vector<std::uint8_t> b(16, 1);
  PacketNoneCipher cipher;
  // Equal data pointers prove that the result is a view of the caller's bytes and no copy, so it
  // is valid as long as `b` is.
  EXPECT_EQ(cipher.Encode(b, 0, 12).data(), b.data());
  EXPECT_EQ(cipher.Encode(b, 0, 12).size(), 12u);
  EXPECT_EQ(cipher.Decode(b, 0, 16).data(), b.data());
  EXPECT_EQ(cipher.Peek(b).data(), b.data());
  EXPECT_EQ(cipher.Encode(b, 4, 2).data(), b.data() + 4);
  // Offset 10 plus 7 bytes would end at 17, past the 16 given.
  EXPECT_THROW(cipher.Encode(b, 10, 7), std::out_of_range);
  EXPECT_NE(dynamic_cast<PacketNoneCipher*>(cipher.Clone().get()), nullptr);
}

TEST(INetworkClient, WaitingPacketsNeedAQueue) {
  const std::vector<std::uint8_t> packet = {1, 2, 3, 4, 5};
  TestClient without;
  // Without a queue the packet is dropped silently, not reported as an error.
  without.AddWaitPacket(packet, 0, 5);
  EXPECT_TRUE(without.GetWaitPackets().empty());

  QueueClient with;
  with.AddWaitPacket(packet, 0, 5);
  // Offset 1 and length 2 select {2, 3}. The next call would need six bytes of five, so it throws
  // and leaves the queue as it was.
  with.AddWaitPacket(packet, 1, 2);
  EXPECT_THROW(with.AddWaitPacket(packet, 4, 2), std::out_of_range);
  EXPECT_THAT(with.GetWaitPackets(), ElementsAre(packet, std::vector<std::uint8_t>{2, 3}));
  EXPECT_TRUE(with.GetWaitPackets().empty()) << "taking the packets empties the queue";
}

}  // namespace

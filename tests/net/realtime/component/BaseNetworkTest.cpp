/*
 * Runs components built on SingletonBaseNetwork against a local SocketPeer and follows events from
 * the socket threads until they show on the main thread. Create fills in the settings while the
 * object is inactive, so that waking the component finds them complete. Socket events are posted
 * and surface only while TestDriver steps frames, which is why StepUntil polls for a condition
 * where a fixed number of frames would depend on timing. A connected client is disconnected before
 * its peer is stopped, by hand or in the destructor of Connected.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "net/realtime/component/MainThreadPacketMessage.h"
#include "net/realtime/component/SingletonBaseNetwork.h"
#include "tests/peer/SocketPeer.h"

namespace {

using Network::Socket::BaseSocketNetworkClient;
using Network::Socket::SingletonBaseNetwork;
using ::testing::ElementsAre;

class TestClient : public BaseSocketNetworkClient {};

// The second template argument names the type that Instance returns and that a waking component is
// checked against, so a class normally passes itself.
class TestNetwork : public SingletonBaseNetwork<TestClient, TestNetwork> {
 public:
  // This text opens the log lines the tests search for, such as "Test server connected".
  std::string ClientType() const override { return "Test"; }
};

// Packet 10 carries a signed 32-bit value; packet 11 nothing.
class ValuePacket : public Network::Socket::MainThread::IPacketMessage<TestClient, std::int32_t> {
 public:
  using IPacketMessage::IPacketMessage;
  using IClientPacket::Receive;
  // The number is read from the buffer right here, and only the decoded value goes on to the
  // listeners, which run on the main thread.
  void Receive(Network::Socket::InputPacketBuffer& data) override { InvokeEvent(data.ReadInt32()); }
};
class SignalPacket : public Network::Socket::MainThread::IPacketMessage<TestClient> {
 public:
  using IPacketMessage::IPacketMessage;
  using IClientPacket::Receive;
  void Receive(Network::Socket::InputPacketBuffer&) override { InvokeEvent(); }
};

class PacketNetwork : public SingletonBaseNetwork<TestClient, PacketNetwork> {
 public:
  std::vector<std::string> heard;
  std::thread::id listenerThread;

 protected:
  // The ids must match the frames the peer writes. Each listener is set before its packet is
  // added, so a registered packet never lacks one. The two packets use different ways to listen,
  // SubscribeReceive and the event field, so both are covered.
  void LoadPackets() override {
    auto value = std::make_shared<ValuePacket>(*SocketOptions);
    value->SubscribeReceive([this](const std::int32_t& v) { 
      listenerThread = std::this_thread::get_id();
      heard.push_back("value " + std::to_string(v));
    });
    SocketOptions->AddPacket(10, value);
    auto signal = std::make_shared<SignalPacket>(*SocketOptions);
    signal->OnReceiveEvent = [this] { heard.push_back("signal"); };
    SocketOptions->AddPacket(11, signal);
  }
};

// Claims to be a TestNetwork without being one.
class WrongNetwork : public SingletonBaseNetwork<TestClient, TestNetwork> {};

constexpr double kFrame = 0.03;

// Steps frames (with a short real pause, as the socket threads need time)
// until the condition holds.
bool StepUntil(engine::TestDriver& driver, const std::function<bool()>& done) {
  // The limit counts real time, not the 0.03 s frames, because the socket threads run by the real
  // clock. The condition is checked before the first step, so one that already holds steps no
  // frame.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    driver.Step(1, kFrame);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Adds the component to an inactive object, lets the caller set it up, then
// activates the object, which creates (wakes) the component.
template <class T = TestNetwork, class F>
T* Create(F&& setUp, const std::string& name = "network") {
  auto* object = engine::GameObject::Create(name);
  // On an active object AddComponent would wake the component at once, before setUp had given it a
  // port and flags.
  object->SetActive(false);
  auto* network = object->AddComponent<T>();
  setUp(*network);
  object->SetActive(true);
  return network;
}

// Constructing this only starts the connection; a test still has to wait for it. The driver is
// declared first so that it exists before the component is created and is destroyed last, after
// the peer.
struct Connected {
  engine::TestDriver driver;
  peer::SocketPeer peer;
  TestNetwork* network = nullptr;

  explicit Connected(bool logEnabled = false) {
    EXPECT_TRUE(peer.Start());
    network = Create([&](TestNetwork& n) {
      n.LocalServer = true;
      n.Port = peer.Port();
      n.ConnectOnAwake = true;
      n.LogEnabled = logEnabled;
      n.Version = 7;
    });
  }
  // NetworkClient is null if the component never started, hence the check.
  ~Connected() {
    if (network->NetworkClient) network->NetworkClient->Disconnect();
    peer.Stop();
  }
  // Waits for the log line and not for the connection state, which changes earlier, before the
  // notification has run in a step.
  bool WaitConnected() {
    return StepUntil(driver, [&] { return driver.LogContains("Test server connected"); });
  }
};

TEST(BaseNetwork, ChoosesTheServerAddressAndConfiguresTheOptions) {
  struct Case {
    bool local, dev;
    std::string address;
  };
  for (const Case& c : {Case{true, true, "127.0.0.1"}, Case{true, false, "127.0.0.1"}, Case{false, true, "10.0.0.2"},
                        Case{false, false, "10.0.0.1"}}) {
    engine::TestDriver driver;
    auto* network = Create([&](TestNetwork& n) {
      n.LocalServer = c.local;
      n.DevServer = c.dev;
      n.IpAddress = "10.0.0.1";
      n.DevIpAddress = "10.0.0.2";
    });
    EXPECT_EQ(network->SocketOptions->IpAddress(), c.address);
    // The set-up above leaves the port and the buffer size alone, so these are the component's
    // defaults.
    EXPECT_EQ(network->SocketOptions->Port(), 4625);
    EXPECT_EQ(network->SocketOptions->ReceiveBufferSize(), 81960);
    EXPECT_EQ(network->SocketOptions->AddressFamily(), Network::Socket::SocketAddressFamily::InterNetwork);
    EXPECT_TRUE(network->SocketOptions->inputCipher() && network->SocketOptions->outputCipher());
    // Waking creates the client, but without ConnectOnAwake it does not connect.
    ASSERT_TRUE(network->NetworkClient);
    EXPECT_FALSE(network->GetConnectionState());
  }
}

TEST(BaseNetwork, NotificationsOfTheSocketThreadsRunAtTheNextFixedStep) {
  for (const bool logEnabled : {false, true}) {
    Connected c(logEnabled);
    ASSERT_TRUE(StepUntil(c.driver, [&] { return c.network->GetConnectionState(); }));
    // The test has sent nothing itself, so this packet is one the client sends on its own after
    // connecting.
    ASSERT_TRUE(c.peer.WaitForPackets(1));
    EXPECT_EQ(c.network->SocketOptions->ClientData()->Version(), 7);
    // The connect happened on a socket thread; its notifications wait for a step.
    // The state flips on the socket thread before its post reaches the queue,
    // so wait for the post rather than for exactly one step.
    EXPECT_TRUE(StepUntil(c.driver, [&] { return c.driver.LogContains("Test server connected", engine::LogType::Info); }));
    // The send's line is posted from the socket thread too: wait for it when logging is on.
    if (logEnabled) {
      EXPECT_TRUE(StepUntil(c.driver, [&] { return c.driver.LogContains("Test packet send pid:65532 len:15"); }));
    } else {
      EXPECT_FALSE(c.driver.LogContains("Test packet send pid:65532 len:15"));
    }

    // A frame without a payload is 7 bytes long, which is the len expected in the log line below.
    ASSERT_TRUE(c.peer.Write(peer::SocketPeer::Frame(65535)));
    ASSERT_TRUE(StepUntil(c.driver, [&] { return c.network->SocketOptions->ClientData()->LastReceiveMessage().has_value(); }));
    // The receive time is set on the socket thread before the notification
    // is posted: with logging on, wait for its line; with logging off, no
    // line may come however long the post takes.
    c.driver.Step(1, kFrame);
    if (logEnabled) {
      EXPECT_TRUE(StepUntil(c.driver, [&] { return c.driver.LogContains("Test packet receive pid:65535 len:7"); }));
    }
    EXPECT_EQ(c.driver.LogContains("Test packet receive pid:65535 len:7"), logEnabled);

    c.peer.Close();
    ASSERT_TRUE(StepUntil(c.driver, [&] { return c.driver.LogContains("Test server connection lost"); }));
    std::vector<std::string> lines;
    for (const auto& message : c.driver.Logs()) {
      // Searching backwards from position 0 can match only at the start of the text, so packet
      // lines are left out. What remains must be one connect followed by one loss.
      if (message.text.rfind("Test server", 0) == 0) lines.push_back(message.text);
    }
    EXPECT_THAT(lines, ElementsAre("Test server connected", "Test server connection lost"));
  }
}

TEST(BaseNetwork, DecodedMessagesReachTheirListenersOnTheMainThreadInOrder) {
  engine::TestDriver driver;
  peer::SocketPeer peer;
  ASSERT_TRUE(peer.Start());
  auto* network = Create<PacketNetwork>([&](PacketNetwork& n) {
    n.LocalServer = true;
    n.Port = peer.Port();
    n.ConnectOnAwake = true;
  });
  ASSERT_TRUE(StepUntil(driver, [&] { return network->GetConnectionState(); }));
  // A negative value shows that the sign survives the trip through the buffer.
  peer::SocketBytes payload;
  peer::SocketPeer::PutInt32(payload, -5);
  // The ids alternate, so a queue kept per packet type would deliver the wrong order and show up
  // in the list below.
  ASSERT_TRUE(peer.Write(peer::SocketPeer::Frame(10, payload)));
  ASSERT_TRUE(peer.Write(peer::SocketPeer::Frame(11)));
  ASSERT_TRUE(peer.Write(peer::SocketPeer::Frame(10, payload)));
  EXPECT_TRUE(StepUntil(driver, [&] { return network->heard.size() == 3; }));
  EXPECT_THAT(network->heard, ElementsAre("value -5", "signal", "value -5"));
  // The test thread steps the driver, so it is the main thread that the listener must have run on.
  EXPECT_EQ(network->listenerThread, std::this_thread::get_id());
  network->NetworkClient->Disconnect();
  peer.Stop();
}

TEST(BaseNetwork, DisconnectCallsTheOwnListenersOnlyWhenAsked) {
  for (const bool eventCall : {false, true}) {
    Connected c;
    ASSERT_TRUE(c.WaitConnected());
    std::vector<std::string> heard;
  std::thread::id listenerThread;
    // The two listeners sit at different levels. The one on the options hears the disconnect in
    // both passes, the one on the component only when eventCall is true.
    c.network->SocketOptions->OnClientDisconnectEvent.Subscribe([&](const auto&) { heard.push_back("options"); });
    // The text depends on the pointer, so the expected "own" also proves that a client was handed
    // over.
    c.network->AddOnClientDisconnectEvent([&](const std::shared_ptr<TestClient>& client) {
      heard.push_back(client ? "own" : "own without client");
    });
    c.network->Disconnect(eventCall);
    EXPECT_TRUE(heard.empty()) << "listeners run on the main thread";
    c.driver.Step(1, kFrame);
    const std::vector<std::string> expected =
        eventCall ? std::vector<std::string>{"options", "own"} : std::vector<std::string>{"options"};
    EXPECT_EQ(heard, expected);
    EXPECT_TRUE(c.driver.LogContains("Test server connection lost", engine::LogType::Error));

    heard.clear();
    c.driver.ClearLog();
    // The connection is already gone, so even with events asked for there must be no call and no
    // log line. Two steps give a late post the chance to show.
    c.network->Disconnect(true);
    c.driver.Step(2, kFrame);
    EXPECT_TRUE(heard.empty()) << "a disconnect while not connected does nothing";
    EXPECT_FALSE(c.driver.LogContains("connection lost"));
  }
}

TEST(SingletonBaseNetwork, RegistersTheFirstAndFindsAnotherAfterADestroy) {
  engine::TestDriver driver;
  // With no component in the scene, the static calls answer null or false and can still be called.
  EXPECT_EQ(TestNetwork::Instance(), nullptr);
  EXPECT_TRUE(driver.LogContains("instance has been not found."));
  EXPECT_FALSE(TestNetwork::GetConnectionState());
  EXPECT_FALSE(TestNetwork::Connect());
  EXPECT_FALSE(TestNetwork::ConnectAsync().Get());

  // With InitializeOnAwake off no client is created on waking, which leaves only the registration
  // to be tested.
  auto* first = Create([](TestNetwork& n) { n.InitializeOnAwake = false; }, "first");
  // The second component is reported as an error but stays in the scene, so Instance can find it
  // once the first is gone.
  auto* second = Create([](TestNetwork& n) { n.InitializeOnAwake = false; }, "second");
  EXPECT_TRUE(driver.LogContains("Scene contains two instances of (", engine::LogType::Error));
  EXPECT_EQ(TestNetwork::Instance(), first);
  EXPECT_FALSE(first->GetConnectionState()) << "no client before the start";
  EXPECT_FALSE(first->NetworkClient);

  engine::Destroy(&first->gameObject());
  // The step lets the destroy take effect before Instance is asked again.
  driver.Step(1, kFrame);
  EXPECT_EQ(TestNetwork::Instance(), second);
}

TEST(SingletonBaseNetwork, AComponentOfTheWrongTypeIsDestroyedWithoutRegisteringOrStarting) {
  engine::TestDriver driver;
  auto* wrong = Create<WrongNetwork>([](WrongNetwork&) {});
  EXPECT_TRUE(driver.LogContains("Object destroy by uncompared types", engine::LogType::Error));
  // Read before the next step, since the destroyed component may be gone after it.
  EXPECT_FALSE(wrong->NetworkClient) << "its creation stopped after the destroy";
  auto* right = Create([](TestNetwork& n) { n.InitializeOnAwake = false; });
  // No complaint about two instances means that the wrong component never took the registration.
  EXPECT_FALSE(driver.LogContains("Scene contains two instances"));
  // Completes the pending destroy, after which the right component must still be the registered
  // one.
  driver.Step(1, kFrame);
  EXPECT_EQ(TestNetwork::Instance(), right) << "destroying the wrong type left the registration alone";
}

}  // namespace

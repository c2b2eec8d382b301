/*
 * Runs HubConnection against a TLS hub server started inside the test process and checks the bytes
 * sent, the events raised and the states passed through. The connection's events and "Note"
 * messages become strings in events_, and they arrive only while the test drains the main-thread
 * queue, which PumpUntil does. What the server saw is read from Hub(): its upgrades, sessions and
 * records. A test sets up the server's behaviour and the options first, then opens the connection,
 * pumps until enough events have come and compares the whole account. Reconnections raise no
 * event, so they are counted by the server's handshakes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "net/realtime/hubclient/HubConnection.h"
#include "tests/peer/PeerServer.h"
#include "tests/peer/TestCertificates.h"

namespace {

using namespace std::chrono_literals;
using Network::Hub::HubConnection;
using Network::Hub::HubConnectionOptions;
using Network::Hub::HubConnectionState;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Ends each JSON record of the hub protocol; a WebSocket message may hold several records or only
// a part of one.
constexpr char RS = '\x1e';
// Upper bounds of the waits for what the transport's thread and the stand-in
// server do; generous, since a loaded machine may run either one late.
constexpr auto kWait = 30s;

struct ChatLine {
  std::string Message;
  std::optional<int> LeagueId;
  // The names given here become the JSON keys, in this order: {"hello", 7} is written as
  // {"Message":"hello","LeagueId":7}.
  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&ChatLine::Message>("Message"), Field<&ChatLine::LeagueId>("LeagueId"));
  }
};

// Drains the main-thread queue until the condition holds; false when it never does.
bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds wait = kWait) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    // Draining comes before the check, so a condition sees the events already posted, and even a
    // wait of zero drains once. A condition that is never true turns the call into a pause of
    // fixed length during which events are still delivered; several tests use it so and ignore the
    // result.
    engine::MainThreadQueue::Drain();
    if (condition()) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
}

class HubConnectionTest : public ::testing::Test {
 public:
  // Runs once for the whole suite, so all tests share one set of certificates. The process id in
  // the folder's name keeps test processes that run at the same time out of each other's files.
  static void SetUpTestSuite() {
    folder_ = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                        ("hub-connection-test-" + std::to_string(::getpid())));
    certificates_ = new std::optional<peer::TestCertificates>(peer::TestCertificates::Create(*folder_ / "tls"));
  }
  static void TearDownTestSuite() {
    // With an error code the removal cannot throw on a file system error, so a folder that cannot
    // be removed does not fail the suite.
    std::error_code ignored;
    std::filesystem::remove_all(*folder_, ignored);
    delete certificates_;
    delete folder_;
  }

  void SetUp() override {
    // Everything after this reads the certificates through the optional, so an empty one has to
    // stop the test here.
    ASSERT_TRUE(*certificates_) << "openssl could not make the test certificates";
    engine::MainThreadQueue::Clear();
    StartServer({});
  }

  void TearDown() override {
    // The connection goes before the server, so that stopping the server is not taken for a loss
    // that needs a reconnection. The queue is cleared last, when neither side is left to post to
    // it. The server is null if SetUp stopped at the certificates.
    connection_.reset();
    if (server_) server_->Stop();
    engine::MainThreadQueue::Clear();
  }

  void StartServer(const std::filesystem::path& overlay) {
    // Tests with a table of cases call this again for each case, so the previous connection is
    // destroyed before the server it talks to. The new server starts with no recorded upgrades,
    // sessions or records, but events_ is left alone and the caller has to clear it.
    connection_.reset();
    server_.reset();
    peer::PeerOptions options;
    options.certificateFile = (*certificates_)->certificateFile;
    options.keyFile = (*certificates_)->keyFile;
    options.fixtureFolder = HOCKEY_PEER_FIXTURES;
    options.overlayFolder = overlay;
    server_ = std::make_unique<peer::PeerServer>(options);
    ASSERT_TRUE(server_->Start());
  }

  peer::HubPeer& Hub() { return server_->Hub(); }

  HubConnectionOptions Options() {
    HubConnectionOptions options;
    // The address and the token belong to the server running now, so options made before a
    // StartServer call do not fit the server after it.
    options.Url = server_->BaseUrl() + "notifications";
    options.Token = Hub().ExpectedToken().value_or("");
    options.CertificateAuthorityFile = (*certificates_)->authorityFile.string();
    // Far beyond what a connect or a close takes: only the cases that set
    // their own short time-outs may see one run out.
    options.ConnectTimeout = kWait;
    options.PingInterval = 10s;
    options.ServerTimeout = kWait;
    options.CloseTimeout = kWait;
    return options;
  }

  // A connection whose events and "Note" messages go to events_.
  HubConnection& Open(HubConnectionOptions options) {
    // Replacing the pointer destroys an earlier connection, and any reference returned for it
    // dangles.
    connection_ = std::make_unique<HubConnection>(std::move(options));
    connection_->Connected += [this](HubConnection&) { events_.push_back("connected"); };
    connection_->Closed += [this](HubConnection&) { events_.push_back("closed"); };
    connection_->Error += [this](HubConnection&, const std::string& error) { events_.push_back("error: " + error); };
    // The handlers are all in place before StartConnect, so no event can come too early to be
    // written down. This one takes exactly one string; an invocation of "Note" with other
    // arguments leaves no entry.
    connection_->On<std::string>("Note", [this](const std::string& text) { events_.push_back("note " + text); });
    connection_->StartConnect();
    return *connection_;
  }

  HubConnection& OpenConnected(HubConnectionOptions options) {
    HubConnection& hub = Open(std::move(options));
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed connect is
    // recorded here and the test goes on.
    EXPECT_TRUE(PumpUntil([&] { return hub.State() == HubConnectionState::Connected; }));
    return hub;
  }

  bool PumpUntilEvents(std::size_t count) {
    // Returns as soon as the count is reached and does not notice extra events, which is why
    // callers go on to compare the size or the whole list.
    return PumpUntil([&] { return events_.size() >= count; });
  }

  std::size_t Handshakes() const {
    std::size_t count = 0;
    // Sessions whose handshake was never completed are left out, so the result is one for the
    // first connect plus one for each successful reconnection.
    for (const auto& session : server_->Hub().Sessions()) count += session.handshakeDone ? 1 : 0;
    return count;
  }

  static std::filesystem::path* folder_;
  static std::optional<peer::TestCertificates>* certificates_;
  std::unique_ptr<peer::PeerServer> server_;
  std::unique_ptr<HubConnection> connection_;
  std::vector<std::string> events_;
};

// Plain pointers, as the objects are made in SetUpTestSuite and deleted in TearDownTestSuite, not
// during the start and end of the program.
std::filesystem::path* HubConnectionTest::folder_ = nullptr;
std::optional<peer::TestCertificates>* HubConnectionTest::certificates_ = nullptr;

TEST_F(HubConnectionTest, NeverStartedConnectionIsClosedAndSendsNothing) {
  HubConnection hub(Options());
  EXPECT_EQ(hub.State(), HubConnectionState::Closed);
  // Without a connection the message is refused with false; it is not kept for a later connect.
  EXPECT_FALSE(hub.Send("SendPublicMessage", ChatLine{"hi", std::nullopt}));
  hub.StopConnection();
  EXPECT_EQ(hub.State(), HubConnectionState::Closed);
  EXPECT_TRUE(Hub().Upgrades().empty());
}

TEST_F(HubConnectionTest, HandshakeBytesAndTheBearerOnTheUpgradeOnly) {
  HubConnection& hub = Open(Options());
  // StartConnect does not wait for the connect, so the state is still Initial before the first
  // drain.
  EXPECT_EQ(hub.State(), HubConnectionState::Initial);
  ASSERT_TRUE(PumpUntilEvents(1));
  EXPECT_THAT(events_, ElementsAre("connected"));
  EXPECT_EQ(hub.State(), HubConnectionState::Connected);

  const auto upgrades = Hub().Upgrades();
  ASSERT_EQ(upgrades.size(), 1u);
  EXPECT_EQ(upgrades[0].Header("Authorization"), "Bearer " + *Hub().ExpectedToken());
  // The token travels in the header alone: an access token in the query would show up here.
  EXPECT_EQ(upgrades[0].query, "");
  const auto records = Hub().Records();
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records[0].text, R"({"protocol":"json","version":1})");

  EXPECT_TRUE(hub.Send("SendPublicMessage", ChatLine{"hello", 7}));
  // The handshake is record 0 and the invocation record 1. Send returns before the server has read
  // the bytes, hence the wait.
  ASSERT_TRUE(Hub().WaitFor([](const auto& r, const auto&) { return r.size() >= 2; }, kWait));
  EXPECT_EQ(Hub().Records()[1].text, R"({"type":1,"target":"SendPublicMessage","arguments":[{"Message":"hello","LeagueId":7}]})");
}

TEST_F(HubConnectionTest, FailedConnectsRaiseOneErrorAndNoConnectedEvent) {
  struct Case {
    std::string name;
    // Runs after the server has started and before the connection opens, so a case can change
    // either the server's behaviour or the client's options.
    std::function<void(HubConnectionTest&, HubConnectionOptions&)> arrange;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"wrong token", [](auto&, auto& o) { o.Token = "not-the-token"; }, "HTTP 401"},
      {"no token", [](auto&, auto& o) { o.Token.clear(); }, "HTTP 401"},
      {"refused upgrade", [](auto& t, auto&) { t.Hub().RefuseUpgrade(503); }, "HTTP 503"},
      {"handshake error", [](auto& t, auto&) { t.Hub().RefuseHandshake("Protocol 'json' is not supported"); },
       "Protocol 'json' is not supported"},
      {"connection reset before the upgrade answer", [](auto& t, auto&) { t.Hub().RefuseUpgrade(-1); },
       "reset before the upgrade answer"},
      {"untrusted certificate", [](auto&, auto& o) { o.CertificateAuthorityFile.clear(); }, "TLS"},
      {"plain http to another host", [](auto&, auto& o) { o.Url = "http://example.invalid/notifications"; },
       "https"},
      {"no handshake reply", [](auto& t, auto& o) {
         t.Hub().Silence(true);
         o.ConnectTimeout = 300ms;
       }, "not established within 300 ms"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new server for each case, so that a refusal or a silence set by one case does not reach
    // the next.
    StartServer({});
    events_.clear();
    HubConnectionOptions options = Options();
    c.arrange(*this, options);
    HubConnection& hub = Open(options);
    ASSERT_TRUE(PumpUntilEvents(1));
    // The wait would also be satisfied by two events, so the exact size is what shows that the
    // error came once and alone.
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_THAT(events_[0], StartsWith("error: "));
    EXPECT_THAT(events_[0], HasSubstr(c.error));
    // Error texts may end up in a log, so the token must not be part of them.
    EXPECT_THAT(events_[0], ::testing::Not(HasSubstr(*Hub().ExpectedToken())));
    EXPECT_EQ(hub.State(), HubConnectionState::Closed);
  }
}

TEST_F(HubConnectionTest, RecordsSplitAndBatchedReachHandlersInOrderAfterTheConnectedEvent) {
  const std::filesystem::path overlay = *folder_ / "scenario";
  std::filesystem::create_directories(overlay / "hub");
  // The server sends these pushes by itself after the handshake. The plain name "Note" stands for
  // the content of Note.json, and the object carries its own arguments, which gives "note from the
  // fixture" and then "note inline".
  std::ofstream(overlay / "hub" / "pushes.json") << R"(["Note", {"target":"note","arguments":["inline"]}])";
  std::ofstream(overlay / "hub" / "Note.json") << R"(["from the fixture"])";
  StartServer(overlay);

  OpenConnected(Options());
  ASSERT_TRUE(Hub().PushFixture("Note"));
  const std::string note = std::string(R"({"type":1,"target":"Note","arguments":["split"]})") + RS;
  // The 5 cuts the record into messages of 5 bytes, so the client has to join them before it can
  // parse anything.
  ASSERT_TRUE(Hub().SendRaw(note, 5));
  // Of these six records only the last one reaches the handler. The ping, the completion, the
  // unknown type 42, the target without a handler and the "Note" with two arguments are passed
  // over without an error. "NOTE" matches the handler for "Note", as does "note" above, because
  // targets are compared without regard to case.
  const std::string batch = std::string(R"({"type":6})") + RS + R"({"type":3,"invocationId":"1"})" + RS +
                            R"({"type":42})" + RS + R"({"type":1,"target":"Unknown","arguments":[]})" + RS +
                            R"({"type":1,"target":"Note","arguments":[1,2]})" + RS +
                            R"({"type":1,"target":"NOTE","arguments":["batched"]})" + RS;
  ASSERT_TRUE(Hub().SendRaw(batch));
  // One event for the connect, two for the server's own pushes, one for PushFixture, one for the
  // split record and one for the batch.
  ASSERT_TRUE(PumpUntilEvents(6));
  EXPECT_THAT(events_, ElementsAre("connected", "note from the fixture", "note inline", "note from the fixture",
                                   "note split", "note batched"));
  EXPECT_EQ(connection_->State(), HubConnectionState::Connected);
}

TEST_F(HubConnectionTest, ManyRecordsOfOneReadArriveWholeAndInOrderAndARecordCutAcrossReadsIsJoined) {
  std::vector<int> seen;
  HubConnection& hub = OpenConnected(Options());
  // A handler may be added to a connection that is already open; it is in place before the first
  // record for "N" is sent.
  hub.On<int>("N", [&](int n) { seen.push_back(n); });
  // record(7) gives {"type":1,"target":"N","arguments":[7]} and the separator.
  const auto record = [](int n) {
    return std::string(R"({"type":1,"target":"N","arguments":[)") + std::to_string(n) + "]}" + RS;
  };
  // One message of about 130 KB: many records per read, and records cut
  // where one read ends and the next begins.
  std::string burst;
  for (int i = 0; i < 3000; ++i) burst += record(i);
  ASSERT_TRUE(Hub().SendRaw(burst));
  // One record cut across messages of 7 bytes, then a message per record.
  ASSERT_TRUE(Hub().SendRaw(record(3000), 7));
  for (int i = 3001; i < 3200; ++i) ASSERT_TRUE(Hub().SendRaw(record(i)));
  // The record that ends the batch: a broken one, after which nothing is dispatched.
  ASSERT_TRUE(Hub().SendRaw(std::string(R"({"type":1,"target":"N","arguments":[)") + RS + record(3200)));

  // The second event is the error from the broken record. Records are dispatched in order, so once
  // it is there every number before it has been seen, and 3200, which follows the broken record,
  // must be missing.
  ASSERT_TRUE(PumpUntilEvents(2));
  std::vector<int> expected(3200);
  for (int i = 0; i < 3200; ++i) expected[static_cast<std::size_t>(i)] = i;
  EXPECT_EQ(seen, expected);
  ASSERT_EQ(events_.size(), 2u);
  EXPECT_THAT(events_[1], AllOf(StartsWith("error: "), HasSubstr("not JSON")));
  EXPECT_EQ(hub.State(), HubConnectionState::Closed);
}

TEST_F(HubConnectionTest, PingsAfterSilenceAndKeepsAConnectionTheServerPings) {
  HubConnectionOptions options = Options();
  options.PingInterval = 100ms;
  options.ServerTimeout = 800ms;
  Hub().ServerPings(50ms);
  OpenConnected(options);
  // The server pings every 50 ms, twice as often as the client's interval.
  ASSERT_TRUE(PumpUntil([&] { return Hub().Pings() >= 3; }));
  // Longer than the server time-out: the server's pings keep the connection.
  PumpUntil([] { return false; }, 1000ms);
  for (const auto& record : Hub().Records()) {
    if (record.type == 6) {
      EXPECT_EQ(record.text, R"({"type":6})");
    }
  }
  // A reconnection would raise no event, so the list alone cannot show that the first session
  // survived; the single handshake does.
  EXPECT_THAT(events_, ElementsAre("connected"));
  EXPECT_EQ(Handshakes(), 1u);
}

TEST_F(HubConnectionTest, AnUnexpectedLossGetsOneReconnectionWithTheHandlersKept) {
  struct Case {
    std::string name;
    std::function<void(peer::HubPeer&)> lose;
  };
  const std::vector<Case> cases = {
      {"dropped", [](peer::HubPeer& hub) { hub.Drop(); }},
      {"silent", [](peer::HubPeer& hub) { hub.Silence(); }},
      {"closed with a reconnection allowed", [](peer::HubPeer& hub) { hub.Close("restarting", true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartServer({});
    events_.clear();
    HubConnectionOptions options = Options();
    // Far above the server's ping interval, so only the silence case times out.
    options.ServerTimeout = 800ms;
    // Losses further apart than this are each reconnected from.
    options.PingInterval = 150ms;
    Hub().ServerPings(50ms);
    HubConnection& hub = OpenConnected(options);
    // The first reconnection must not use up the right to a second: handshakes go from 1 to 2 and
    // then to 3.
    for (int loss = 1; loss <= 2; ++loss) {
      // The session has received the server's pings, and the last loss is
      // older than the ping interval.
      PumpUntil([] { return false; }, 200ms);
      c.lose(Hub());
      // Both halves are needed. Right after the loss the client may still report Connected for the
      // old session, and the server may count the new handshake before the client has read the
      // answer.
      ASSERT_TRUE(PumpUntil([&] { return Handshakes() == static_cast<std::size_t>(loss + 1) &&
                                         hub.State() == HubConnectionState::Connected; }));
    }
    ASSERT_TRUE(Hub().Push("Note", R"(["after"])"));
    ASSERT_TRUE(PumpUntilEvents(2));
    // "connected" appears once for three sessions, and the handler registered before the first
    // session still serves the third.
    EXPECT_THAT(events_, ElementsAre("connected", "note after"));
    const auto upgrades = Hub().Upgrades();
    ASSERT_EQ(upgrades.size(), 3u);
    EXPECT_EQ(upgrades[2].Header("Authorization"), upgrades[0].Header("Authorization"));
    EXPECT_EQ(upgrades[2].query, upgrades[0].query);
  }
}

TEST_F(HubConnectionTest, AServerThatEndsEverySessionAfterItsHandshakeGetsOneReconnectionThenTheError) {
  struct Case {
    std::string name;
    peer::HubAfterHandshake end;
  };
  const std::vector<Case> cases = {
      {"closed with a reconnection allowed", peer::HubAfterHandshake::CloseAllowingReconnect},
      {"dropped", peer::HubAfterHandshake::Drop},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartServer({});
    events_.clear();
    // Set before Open, so that the first session is ended as well as the one that replaces it.
    Hub().AfterHandshake(c.end);
    HubConnection& hub = Open(Options());
    // The handshake did succeed, so "connected" comes first even though the session ends at once.
    ASSERT_TRUE(PumpUntilEvents(2));
    EXPECT_EQ(events_[0], "connected");
    EXPECT_THAT(events_[1], AllOf(StartsWith("error: "), HasSubstr("lost again")));
    EXPECT_EQ(hub.State(), HubConnectionState::Closed);
    // Nothing keeps trying behind the error.
    PumpUntil([] { return false; }, 300ms);
    // The first connect and one reconnection are the most the server may see.
    EXPECT_LE(Hub().Upgrades().size(), 2u);
    EXPECT_LE(Handshakes(), 2u);
    EXPECT_EQ(events_.size(), 2u);
  }
}

TEST_F(HubConnectionTest, ASecondLossSoonAfterTheFirstIsTheError) {
  HubConnectionOptions options = Options();
  Hub().ServerPings(20ms);
  HubConnection& hub = OpenConnected(options);
  Hub().Drop();
  ASSERT_TRUE(PumpUntil([&] { return Handshakes() == 2 && hub.State() == HubConnectionState::Connected; }));
  // The reconnected session hears from the server, but within the ping interval (10 s) of the first loss.
  ASSERT_TRUE(Hub().Push("Note", R"(["between"])"));
  // The note proves that the replacement session works before it is dropped, so the error below is
  // due to the short time between the losses and not to a failed reconnection.
  ASSERT_TRUE(PumpUntilEvents(2));
  Hub().Drop();
  ASSERT_TRUE(PumpUntilEvents(3));
  EXPECT_THAT(events_[2], AllOf(StartsWith("error: "), HasSubstr("lost again")));
  // The second loss starts no third session.
  EXPECT_EQ(Handshakes(), 2u);
}

TEST_F(HubConnectionTest, AFloodOfRecordsWaitsInTheSocketWhileTheMainThreadIsBusy) {
  HubConnectionOptions options = Options();
  options.ServerTimeout = 2s;
  std::size_t notes = 0;
  HubConnection& hub = OpenConnected(options);
  hub.On<>("N", [&] { ++notes; });
  // Messages of just under 1 MB packed with the smallest records.
  const std::string record = std::string(R"({"type":1,"target":"N","arguments":[]})") + RS;
  // The division rounds down, so the message stays below the bound. A record is 39 bytes here: a
  // bound of 2048 would give 2047 / 39 = 52 records, or 2028 bytes.
  const std::size_t perMessage = (options.MaxMessageBytes - 1) / record.size();
  std::string message;
  for (std::size_t i = 0; i < perMessage; ++i) message += record;
  constexpr int kMessages = 8;
  for (int i = 0; i < kMessages; ++i) ASSERT_TRUE(Hub().SendRaw(message));

  // The main thread does not drain: the transport stops at its bound, and
  // each message's records come as one action, not one per record.
  std::this_thread::sleep_for(1500ms);
  // Eight messages were sent, so a count this low also shows that the rest has not been read into
  // the queue.
  EXPECT_LE(engine::MainThreadQueue::PendingCount(), 4u);

  // Longer than the server time-out: waiting for the main thread is no silence.
  ASSERT_TRUE(PumpUntil([&] { return notes == perMessage * kMessages; }));
  EXPECT_EQ(hub.State(), HubConnectionState::Connected);
  EXPECT_THAT(events_, ElementsAre("connected"));
}

TEST_F(HubConnectionTest, AFailedReconnectionRaisesTheError) {
  HubConnection& hub = OpenConnected(Options());
  // Set after the first session is up, so only the reconnection meets the refusal.
  Hub().RefuseUpgrade(503);
  Hub().Drop();
  ASSERT_TRUE(PumpUntilEvents(2));
  EXPECT_EQ(events_[0], "connected");
  EXPECT_THAT(events_[1], AllOf(StartsWith("error: "), HasSubstr("HTTP 503")));
  EXPECT_EQ(hub.State(), HubConnectionState::Closed);
  // The first connect and the refused one: a reconnection that fails is not tried again.
  EXPECT_EQ(Hub().Upgrades().size(), 2u);
  EXPECT_EQ(Hub().Upgrades()[1].refusedWith, 503);
}

TEST_F(HubConnectionTest, ClosesByEitherSide) {
  struct Case {
    std::string name;
    std::function<void(HubConnectionTest&)> close;
    std::string event;
  };
  const std::vector<Case> cases = {
      {"ours", [](HubConnectionTest& t) { t.connection_->StopConnection(); }, "closed"},
      {"server, clean", [](HubConnectionTest& t) { t.Hub().Close(); }, "closed"},
      {"server, bare WebSocket close", [](HubConnectionTest& t) { t.Hub().CloseWebSocket(); }, "closed"},
      {"server, with an error", [](HubConnectionTest& t) { t.Hub().Close("Server is shutting down"); },
       "error: The hub closed the connection with an error: Server is shutting down"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartServer({});
    events_.clear();
    HubConnection& hub = OpenConnected(Options());
    c.close(*this);
    // Whoever closes, exactly one event follows "connected": "closed" for an orderly end, or the
    // error when the server gives a reason and does not allow a reconnection.
    ASSERT_TRUE(PumpUntilEvents(2));
    EXPECT_THAT(events_, ElementsAre("connected", c.event));
    EXPECT_EQ(hub.State(), HubConnectionState::Closed);
    // None of these ends counts as a loss, so no new session is opened.
    EXPECT_EQ(Handshakes(), 1u);
    EXPECT_FALSE(hub.Send("Note"));
  }
}

TEST_F(HubConnectionTest, OurCloseSendsTheCloseRecordAndAWebSocketClose) {
  HubConnection& hub = OpenConnected(Options());
  hub.StopConnection();
  // StopConnection only begins the close; the "closed" event comes later through the queue.
  EXPECT_EQ(hub.State(), HubConnectionState::CloseInitiated);
  // The server's view has to be waited for separately, as it learns of the close on its own time.
  // Session 0 exists because OpenConnected has completed a handshake.
  ASSERT_TRUE(Hub().WaitFor([](const auto&, const auto& sessions) { return sessions.at(0).ended; }, kWait));
  EXPECT_TRUE(Hub().Sessions()[0].clientClosed);
  // The close record has to be the last thing sent before the WebSocket close, with no ping after
  // it.
  EXPECT_EQ(Hub().Records().back().text, R"({"type":7})");
  ASSERT_TRUE(PumpUntilEvents(2));
  EXPECT_THAT(events_, ElementsAre("connected", "closed"));
}

TEST_F(HubConnectionTest, OurCloseInTheMiddleOfAConnectIsNoError) {
  // A silent server leaves the handshake unanswered, which holds the client in Authenticating long
  // enough to be stopped there.
  Hub().Silence(true);
  HubConnection& hub = Open(Options());
  ASSERT_TRUE(Hub().WaitFor([](const auto& records, const auto&) { return !records.empty(); }, kWait));
  // The server may have the handshake request before the client's state has moved on, so both are
  // waited for.
  ASSERT_TRUE(PumpUntil([&] { return hub.State() == HubConnectionState::Authenticating; }));
  hub.StopConnection();
  EXPECT_EQ(hub.State(), HubConnectionState::CloseInitiated);
  ASSERT_TRUE(PumpUntilEvents(1));
  // No "connected", as the handshake was never answered, and no error, as the end was asked for.
  EXPECT_THAT(events_, ElementsAre("closed"));
  EXPECT_EQ(hub.State(), HubConnectionState::Closed);
}

TEST_F(HubConnectionTest, ProtocolErrorsEndTheConnection) {
  struct Case {
    std::string name;
    std::string bytes;
    // Size of the messages the bytes are cut into; 0 sends them as one message.
    std::size_t chunk;
    std::string error;
  };
  // The record built from this is 3023 bytes long. Cut into messages of 500 bytes, none of them is
  // over the bound of 2048, but the fifth brings the joined record to 2500, so only a check on the
  // record itself can refuse it. Sent whole, the message is already too large.
  const std::string big(3000, 'x');
  const std::vector<Case> cases = {
      {"record over the bound across small messages", R"({"type":1,"target":")" + big + "\"}" + RS, 500,
       "record is larger than 2048 bytes"},
      {"message over the bound", R"({"type":1,"target":")" + big + "\"}" + RS, 0, "message is larger than 2048 bytes"},
      {"no numeric type", std::string(R"({"type":"1"})") + RS, 0, "without a numeric type"},
      {"not JSON", std::string("{\"type\":1") + RS, 0, "not JSON"},
      {"an invocation's opening, then not JSON", std::string(R"({"type":1,"target":"Note","arguments":[)") + RS, 0,
       "not JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartServer({});
    events_.clear();
    HubConnectionOptions options = Options();
    // Must be above the size of the handshake answer and below that of the big record.
    options.MaxMessageBytes = 2048;
    HubConnection& hub = OpenConnected(options);
    ASSERT_TRUE(Hub().SendRaw(c.bytes, c.chunk));
    ASSERT_TRUE(PumpUntilEvents(2)) << ::testing::PrintToString(events_) << " state " << ToString(hub.State());
    EXPECT_EQ(events_[0], "connected");
    EXPECT_THAT(events_[1], AllOf(StartsWith("error: "), HasSubstr(c.error)));
    EXPECT_EQ(hub.State(), HubConnectionState::Closed);
    EXPECT_EQ(Hub().Upgrades().size(), 1u) << "a protocol error is not retried";
  }
}

TEST_F(HubConnectionTest, NothingReachesAConnectionThatIsGone) {
  OpenConnected(Options());
  // Twenty records in one message come as one batch.
  std::string late;
  for (int i = 0; i < 20; ++i) late += std::string(R"({"type":1,"target":"Note","arguments":["late"]})") + RS;
  ASSERT_TRUE(Hub().SendRaw(late));
  // Posted but not drained: the connection goes first.
  const auto deadline = std::chrono::steady_clock::now() + kWait;
  // PumpUntil would drain the queue and deliver the notes, so this loop only watches the count.
  while (engine::MainThreadQueue::PendingCount() < 1 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_GE(engine::MainThreadQueue::PendingCount(), 1u);
  // The queued batch outlives the connection. Draining it afterwards must neither call the
  // handlers nor touch the destroyed object.
  connection_.reset();
  engine::MainThreadQueue::Drain();
  EXPECT_THAT(events_, ElementsAre("connected"));
}

}  // namespace

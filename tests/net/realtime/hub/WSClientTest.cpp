/*
 * Checks which connection WSClient keeps when it connects again, when everything is closed and
 * when a connect fails by itself. Each test compares the static Connections() and LastConnection()
 * with the connection held by client.Hub(), and reads the log lines captured on the way. The list
 * of connections, the main-thread queue and the configured host outlive a single test, so the
 * fixture resets them around each one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/TestDriver.h"
#include "net/realtime/hub/WSClient.h"
#include "net/rest/facade/KVServerRequests.h"
#include "tests/net/realtime/hub/HubTestSupport.h"

namespace {

using Assets::Scripts::Network::KVServerRequests;
using Network::Hub::HubConnectionState;
using Network::Hub::WSClient;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A hub address on this machine where nothing listens: connects fail at once
// and nothing leaves the machine.
class WSClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_ = KVServerRequests::Host();
    // The old host has to be read before this call replaces it, or TearDown would have nothing to
    // restore.
    ASSERT_TRUE(KVServerRequests::ConfigureHost("http://127.0.0.1:9/"));
    WSClient::CloseAll();
  }
  void TearDown() override {
    // Closing comes before the clearing, so that whatever the closing may post to the queue is
    // dropped too.
    WSClient::CloseAll();
    engine::MainThreadQueue::Clear();
    KVServerRequests::ConfigureHost(host_);
  }

  std::string host_;
};

TEST_F(WSClientTest, EachConnectKeepsOnlyTheNewestConnectionAndClosesTheOlderOne) {
  WSClient client;
  EXPECT_EQ(client.GetUrl(), "http://127.0.0.1:9/notifications");
  std::vector<WSClient::Connection> built;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // A new capture for each pass, so the exact matches below see only the lines of this Connect.
    hub_test::LogLines log;
    client.Connect("token-1");
    ASSERT_TRUE(client.Hub());
    EXPECT_THAT(WSClient::Connections(), ElementsAre(client.Hub()));
    EXPECT_EQ(WSClient::LastConnection(), client.Hub());
    EXPECT_EQ(client.Hub()->Options().Url, "http://127.0.0.1:9/notifications");
    EXPECT_EQ(client.Hub()->Options().ConnectTimeout, std::chrono::seconds(900));
    EXPECT_EQ(client.Hub()->Options().PingInterval, std::chrono::seconds(15));
    EXPECT_THAT(log.Starting("HUB", engine::LogType::Info), ElementsAre("HUB Connecting...")) << "no token";
    EXPECT_THAT(log.Starting("StartConnect", engine::LogType::Info), ElementsAre("StartConnect called"));
    const std::string id = std::to_string(client.Hub()->Id());
    // The new connection is added while the older one is still listed: the count is 1 on the first
    // pass and 2 on both later ones. It never reaches 3, as each Connect then closes the older
    // connection.
    EXPECT_THAT(log.Starting("[HUB] Add"), ElementsAre("[HUB] Add new connection. Count: (" +
                                                       std::to_string(i == 0 ? 1 : 2) + "): " + id));
    if (i == 0) {
      EXPECT_THAT(log.Starting("[HUB] Close"), IsEmpty());
    } else {
      EXPECT_THAT(log.Starting("[HUB] Close"),
                  ElementsAre("[HUB] Close DOUBLE (!) connection (1/1): " + std::to_string(built.back()->Id())));
      // Only "not connected" is required here, since a close may still be under way when Connect
      // returns.
      EXPECT_NE(built.back()->State(), HubConnectionState::Connected);
    }
    built.push_back(client.Hub());
  }
}

TEST_F(WSClientTest, CloseAllEmptiesTheListAndLogsEachEntry) {
  hub_test::LogLines log;
  WSClient::CloseAll();
  EXPECT_THAT(log.Starting("[HUB]"), IsEmpty()) << "an empty list logs nothing";
  EXPECT_FALSE(WSClient::LastConnection());

  WSClient client;
  client.Connect("t");
  const auto id = client.Hub()->Id();
  WSClient::CloseAll();
  EXPECT_THAT(WSClient::Connections(), IsEmpty());
  EXPECT_FALSE(WSClient::LastConnection());
  EXPECT_THAT(log.Starting("[HUB] Close"), ElementsAre("[HUB] Close ALL connections (1/1): " + std::to_string(id)));
}

TEST_F(WSClientTest, AConnectionThatEndedByItselfStaysTheLastOneAndReportsItsError) {
  engine::TestDriver driver;
  WSClient client;
  hub_test::LogLines log;
  client.Connect("t");
  const auto hub = client.Hub();
  // The sleep gives the connect real time to fail between the driver's steps.
  ASSERT_TRUE(driver.StepUntil(
      [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return hub->State() == HubConnectionState::Closed;
      },
      3000));
  // Ending by an error does not take the connection off the list; CloseAll does.
  EXPECT_EQ(WSClient::LastConnection(), hub);
  const auto errors = log.Starting("HUB ERROR: ", engine::LogType::Error);
  EXPECT_EQ(errors.size(), 1u);
}

}  // namespace

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/Reachability.h"
#include "tests/shell/ShellTestSupport.h"
#include "toolkit/timer/GameTimer.h"

namespace shell_test {
namespace {

using ::testing::ElementsAre;

TEST(NetworkManagerTest, AnnouncesALossAndTheReturnOnce) {
  RecordedClient client;
  BusRecord bus;
  ASSERT_TRUE(client.harness.StartSignedIn());
  bool reachable = false;
  engine::Reachability::SetSource([&] {
    return reachable ? engine::NetworkReachability::ReachableViaCarrierDataNetwork
                     : engine::NetworkReachability::NotReachable;
  });
  engine::Reachability::Invalidate();
  // Three checks five seconds apart without a network, then three with one.
  client.harness.Driver().Step(3 * 45 * 5);
  EXPECT_EQ(bus.Count("noInternetConnection"), 1);
  EXPECT_FALSE(client.Manager()->InternetExist());
  reachable = true;
  engine::Reachability::Invalidate();
  client.harness.Driver().Step(3 * 45 * 5);
  EXPECT_EQ(bus.Count("internetConnectionEstablished"), 1);
  EXPECT_TRUE(client.Manager()->InternetExist());
}

// The older journal dispatch is built but nothing fills it; given messages,
// it moves the two campaign messages to the end and offers each to every
// journal controller that accepts it.
TEST(NetworkManagerTest, OffersJournalMessagesInTheirOrder) {
  RecordedClient client;
  ASSERT_TRUE(client.harness.StartSignedIn());
  std::vector<data::json::ValueRecord> messages;
  for (const char* text :
       {R"({"type":"CAMPAIGN_STEP_COMPLETE_MSG","data":{}})",
        R"({"type":"CAMPAIGN_FIRST_MATCH_MSG","data":{}})", R"({"type":"IGNORED","data":{}})",
        R"({"type":"CAPCHA_NEED","data":{"ts":1900000000}})"}) {
    messages.push_back(*data::json::ValueRecord::Parse(text));
  }
  client.Manager()->SetPendingJournalForTests(std::move(messages));
  client.Manager()->UpdateFromTeamJournal();
  EXPECT_THAT(client.composition->record->Names(" CAPCHA_NEED"),
              ElementsAre("Alpha.CheckMessage CAPCHA_NEED", "Charlie.CheckMessage CAPCHA_NEED"));
  std::vector<std::string> codes;
  for (const std::string& name : client.composition->record->Names()) {
    if (name.rfind("Alpha.CheckMessage ", 0) == 0) codes.push_back(name.substr(19));
  }
  EXPECT_THAT(codes, ElementsAre("CAPCHA_NEED", "CAMPAIGN_FIRST_MATCH_MSG", "CAMPAIGN_STEP_COMPLETE_MSG"));
  EXPECT_EQ(GameTimer::TimeStamp(), 1900000000);
  // The list is used up.
  client.Manager()->UpdateFromTeamJournal();
  EXPECT_EQ(client.composition->record->Names(" CAPCHA_NEED").size(), 2u);
}

}  // namespace
}  // namespace shell_test

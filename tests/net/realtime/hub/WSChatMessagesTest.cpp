/*
 * Feeds hub messages straight into a connection's handler table, without a network, and checks
 * what comes out: the event raised on WSChat, the "[EVENT]" line in the log and the calls on the
 * recording shell. The fixture registers the messages on its own connection, and Push builds an
 * invocation and dispatches it. Listeners have run by the time Push returns, so the tests assert
 * right after it. The WSChat instance and its host are shared by the whole process, so they are
 * reset around each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/Json.h"
#include "net/realtime/hub/WSChat.h"
#include "net/realtime/hub/WSChatMessages.h"
#include "net/realtime/hubclient/HubConnection.h"
#include "tests/net/realtime/hub/HubMessageRows.h"
#include "tests/net/realtime/hub/HubTestSupport.h"
#include "toolkit/events/EventsManager.h"

namespace {

using Network::Hub::HubConnection;
using Network::Hub::HubConnectionOptions;
using Network::Hub::WSChatMessages;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using hub_test::kRows;
using hub_test::Listen;
using hub_test::Row;
using hub_test::Seen;

class WSChatMessagesTest : public ::testing::Test {
 protected:
  // The reset comes before Register so that the handlers are bound to a fresh instance, without
  // listeners left by an earlier test.
  void SetUp() override {
    WSChat::ResetForTests();
    host_ = std::make_shared<hub_test::RecordingHost>();
    WSChat::Host(host_);
    WSChatMessages::Register(hub_, WSChat::Instance());
  }
  void TearDown() override {
    WSChat::Host(nullptr);
    WSChat::ResetForTests();
  }

  // Gives back the result of Dispatch: true when a handler took the message, false for an unknown
  // target or arguments that do not fit.
  bool Push(std::string_view target, std::string_view arguments) {
    return hub_.Handlers().Dispatch(hub_test::Invocation(target, arguments));
  }

  std::shared_ptr<hub_test::RecordingHost> host_;
  // Never connected here; it only supplies the handler table that Push dispatches into.
  HubConnection hub_{HubConnectionOptions{}};
};

TEST_F(WSChatMessagesTest, EveryMessageRaisesItsEventOnceWithTheFixtureValuesAfterItsLine) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::string(row.target));
    EXPECT_TRUE(hub_.Handlers().Has(row.target));
    auto seen = row.listen != nullptr ? row.listen(WSChat::Instance()) : nullptr;
    const std::string fixture = hub_test::ReadFixture(row.target);
    ASSERT_FALSE(fixture.empty());
    // Created anew for each row, so it holds only the lines that this row's message writes.
    hub_test::LogLines log;

    EXPECT_TRUE(Push(row.target, fixture));

    if (row.line.empty()) {
      EXPECT_THAT(log.Starting("[EVENT]"), IsEmpty());
    } else {
      EXPECT_THAT(log.Starting("[EVENT]"), ElementsAre(std::string(row.line)));
    }
    // A message handled in place has no event to subscribe to, so its check ends with the log
    // line.
    if (seen == nullptr) continue;
    ASSERT_EQ(seen->count, 1);
    const auto expected = data::json::ValueRecord::Parse(fixture);
    ASSERT_TRUE(expected.has_value());
    ASSERT_EQ(seen->arguments.size(), expected->Size());
    for (std::size_t i = 0; i < seen->arguments.size(); ++i) {
      const auto actual = data::json::ValueRecord::Parse(seen->arguments[i]);
      ASSERT_TRUE(actual.has_value());
      // The fixture is the expected side, so a record may carry more keys than the fixture names,
      // while the number of arguments has to match exactly.
      EXPECT_TRUE(hub_test::Covers(expected->At(i), *actual, "argument " + std::to_string(i)));
    }
  }
  EXPECT_EQ(hub_.Handlers().TargetCount(), WSChatMessages::Count);
}

TEST_F(WSChatMessagesTest, EventsFireBeforeTheirLineIsMissingOnlyWhereTheTableGivesNone) {
  // The line is written before the event: a listener already finds it in the log.
  hub_test::LogLines log;
  std::vector<std::string> atRaise;
  // Reading the log inside the listener captures what was written at the moment of the raise.
  // Reading it after Push could not tell which of the two came first.
  WSChat::Instance().RushPointsEarned.Add([&](int) { atRaise = log.Starting("[EVENT]"); });
  EXPECT_TRUE(Push("RushPointsEarned", "[3]"));
  EXPECT_THAT(atRaise, ElementsAre("[EVENT] RushPointsEarned: 3"));
}

TEST_F(WSChatMessagesTest, BadMessagesAreSkippedWithTheTargetAndTheNextOneIsHandled) {
  auto seen = Listen<&WSChat::RushPointsEarned>(WSChat::Instance());
  hub_test::LogLines log;
  struct Bad {
    std::string_view target;
    std::string_view arguments;
  };
  // Too many arguments, too few, a string where a number belongs, and a target nobody registered.
  // Each must return false, raise nothing and leave one warning.
  const Bad bad[] = {{"RushPointsEarned", "[1, 2]"}, {"RushPointsEarned", "[]"},
                     {"RushPointsEarned", "[\"many\"]"}, {"NoSuchMessage", "[1]"}};
  for (const Bad& message : bad) {
    SCOPED_TRACE(std::string(message.target) + std::string(message.arguments));
    EXPECT_FALSE(Push(message.target, message.arguments));
  }
  EXPECT_EQ(seen->count, 0);
  const auto warnings = log.Starting("HUB");
  ASSERT_EQ(warnings.size(), std::size(bad));
  // Warnings are paired with messages by index, so they must arrive in the order of the pushes.
  for (std::size_t i = 0; i < warnings.size(); ++i) EXPECT_THAT(warnings[i], ::testing::HasSubstr(bad[i].target));

  // A valid message after the failures shows that they left the handler in place.
  EXPECT_TRUE(Push("RushPointsEarned", "[9]"));
  EXPECT_EQ(seen->count, 1);
  EXPECT_EQ(seen->arguments, std::vector<std::string>{"9"});
}

TEST_F(WSChatMessagesTest, TheBoughtTokenCountIsStoredBeforeItsEventAndWithoutListeners) {
  EXPECT_TRUE(Push("UpdateSingleModeTokensPayedCount", "[4]"));
  // Nobody listens yet, so the 4 can only have been stored by the message's handler itself.
  EXPECT_EQ(host_->storedTokens, 4);

  int storedAtRaise = -1;
  // The listener copies the stored value while the event runs. Were the event raised before
  // storing, it would see the 4 from the first push instead of 11.
  WSChat::Instance().OnUpdateSoloPayedTokensReceived.Add([&](int) { storedAtRaise = host_->storedTokens; });
  EXPECT_TRUE(Push("UpdateSingleModeTokensPayedCount", "[11]"));
  EXPECT_EQ(storedAtRaise, 11);
}

TEST_F(WSChatMessagesTest, ARecordReachesEveryListenerAsOneObjectAndARepeatRaisesAgain) {
  auto& chat = WSChat::Instance();
  std::vector<std::shared_ptr<WSChat::Match>> received;
  chat.OnBeginMatchMessage.Add([&](std::shared_ptr<WSChat::Match> m) { received.push_back(m); });
  chat.OnBeginMatchMessage.Add([&](std::shared_ptr<WSChat::Match> m) { received.push_back(m); });
  const std::string fixture = hub_test::ReadFixture("BeginMatchMessage");
  EXPECT_TRUE(Push("BeginMatchMessage", fixture));
  EXPECT_TRUE(Push("BeginMatchMessage", fixture));
  // Two listeners times two pushes make four entries: 0 and 1 come from the first push, 2 and 3
  // from the second.
  ASSERT_EQ(received.size(), 4u);
  EXPECT_NE(received[0], nullptr);
  // Both listeners get the same object, so a change made by one is visible to the other.
  EXPECT_EQ(received[0], received[1]);
  EXPECT_NE(received[1], received[2]) << "each arrival is read into its own record";
}

TEST_F(WSChatMessagesTest, AbsentRecordsReachListenersAsNoneAndTheirLinesShowNothing) {
  // Starts as a real object, so finding null afterwards proves that the listener ran and was given
  // null.
  std::shared_ptr<WSChat::Match> received = std::make_shared<WSChat::Match>();
  WSChat::Instance().OnBeginMatchMessage.Add([&](std::shared_ptr<WSChat::Match> m) { received = m; });
  hub_test::LogLines log;
  EXPECT_TRUE(Push("BeginMatchMessage", "[null]"));
  EXPECT_TRUE(Push("UpdateTeamPowerMessage", "[null]"));
  EXPECT_TRUE(Push("CaptainLevel", "[null]"));
  EXPECT_EQ(received, nullptr);
  EXPECT_THAT(log.Starting("[EVENT]"), ElementsAre("[EVENT] BeginMatchMessage id: ", "[EVENT] UpdateTeamPowerMessage: ",
                                                   "[EVENT] CaptainLevel: null"));
}

TEST_F(WSChatMessagesTest, PartyMessagesPassTheCaptainFlagOnUnchanged) {
  std::vector<bool> flags;
  WSChat::Instance().OnPartyNewInviteMessage.Add(
      [&](std::shared_ptr<WSChat::PartyInviteDto>, bool isCaptain) { flags.push_back(isCaptain); });
  EXPECT_TRUE(Push("PartyNewInvite", "[{\"UserName\":\"A\"}, true]"));
  EXPECT_TRUE(Push("PartyNewInvite", "[{\"UserName\":\"B\"}, false]"));
  EXPECT_THAT(flags, ElementsAre(true, false));
}

// The messages handled in place, for an administrator and for a player.
struct InPlaceCase {
  std::string_view target;
  bool admin;
  // The calls expected on the shell, in order; empty when the message must not reach it.
  std::vector<std::string> calls;
  // How often "maintenance" must be raised on the EventsManager.
  int maintenanceEvents;
};

TEST_F(WSChatMessagesTest, InPlaceMessagesAskTheShellAndRaiseNoEvent) {
  // Only the maintenance messages depend on the admin flag. A player gets an alert when the mode
  // starts and nothing when it ends; an administrator gets the mode switched and one event each
  // time.
  const InPlaceCase cases[] = {
      {"UserBlockedMessage", false, {"alert game.main.popup.youBanned"}, 0},
      {"UserBlockedMessage", true, {"alert game.main.popup.youBanned"}, 0},
      {"UserUnblockedMessage", false, {"reload"}, 0},
      {"OnMaintenanceMode", false, {"alert game.main.popup.techworks"}, 0},
      {"OnMaintenanceMode", true, {"techworks on"}, 1},
      {"OnDisableMaintenanceMode", false, {}, 0},
      {"OnDisableMaintenanceMode", true, {"techworks off"}, 1},
  };
  int maintenance = 0;
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
  // Kept in a variable because Remove is given the same delegate as Add. It refers to a local
  // counter, so it has to leave the bus before the test returns.
  const engine::AnyDelegate onMaintenance(engine::Delegate<void()>([&] { ++maintenance; }));
  bus.Add("maintenance", onMaintenance);
  for (const InPlaceCase& c : cases) {
    SCOPED_TRACE(std::string(c.target) + (c.admin ? " (admin)" : ""));
    host_->calls.clear();
    host_->admin = c.admin;
    maintenance = 0;
    EXPECT_TRUE(Push(c.target, hub_test::ReadFixture(c.target)));
    EXPECT_EQ(host_->calls, c.calls);
    EXPECT_EQ(maintenance, c.maintenanceEvents);
  }
  bus.Remove("maintenance", onMaintenance);
}

TEST_F(WSChatMessagesTest, WithoutTheShellInPlaceMessagesOnlyLog) {
  WSChat::Host(nullptr);
  hub_test::LogLines log;
  for (std::string_view target : {"UserBlockedMessage", "UserUnblockedMessage", "OnMaintenanceMode",
                                  "OnDisableMaintenanceMode", "UpdateSingleModeTokensPayedCount"}) {
    EXPECT_TRUE(Push(target, hub_test::ReadFixture(target)));
  }
  // Five messages are handled but only four lines are expected, so one of them has no line.
  EXPECT_EQ(log.Starting("[EVENT]").size(), 4u);
  // The test still holds the recorder that WSChat let go of, so this shows that no call reached
  // the former host.
  EXPECT_TRUE(host_->calls.empty());
}

// The connection keeps its handlers after Destroy, so Dispatch still finds the target and returns
// true; the handler itself then neither logs nor raises.
TEST_F(WSChatMessagesTest, HandlersOfAGoneClientDoNothing) {
  bool raised = false;
  WSChat::Instance().RushStarted.Add([&] { raised = true; });
  WSChat::Destroy();
  hub_test::LogLines log;
  EXPECT_TRUE(Push("RushStarted", "[]"));
  EXPECT_FALSE(raised);
  EXPECT_THAT(log.Starting("[EVENT]"), IsEmpty());
}

}  // namespace

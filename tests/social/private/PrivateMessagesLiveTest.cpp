#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/types/Guid.h"
#include "game/social/PrivateMessagesController.h"
#include "shell/root/GameRoot.h"
#include "social/chat/ChatPage.h"
#include "tests/social/SocialClientTest.h"
#include "toolkit/events/EventsManager.h"

// The private messages in the signed-in client against the stand-in's
// private-live scenario: the hub's pushes reach the controller, an unknown
// companion reloads the list, and a send goes out over the connected hub.
namespace social_test {
namespace {

using Tamvire::Game::Controllers::PrivateMessagesController;
using Bus = ZRTools::EventsSystem::EventsManager;
using Tamvire::Game::Views::Chat::ChatPage;

const engine::Guid kBears = engine::Guid::Parse("1a2b0021-0000-4000-8000-000000000021");
const engine::Guid kStranger = engine::Guid::Parse("1a2b0029-0000-4000-8000-000000000029");

class PrivateMessagesLiveTest : public SocialClientTest {
 protected:
  PrivateMessagesLiveTest() : SocialClientTest("private-live") {}

  void SetUp() override {
    SocialClientTest::SetUp();
    Bus::Instance().Add<engine::Guid>(PrivateMessagesController::ReceiveNewMessage,
                                      [this](const engine::Guid& from) { raised.push_back(from); });
  }

  static PrivateMessagesController& Controller() {
    return *Tamvire::Game::GameRoot::Instance()->GetController<PrivateMessagesController>();
  }

  std::vector<std::string> Sent() {
    std::vector<std::string> sent;
    for (const auto& record : client.Peer().Hub().Invocations()) {
      if (record.text.find("\"SendPrivateMessage\"") != std::string::npos) sent.push_back(record.text);
    }
    return sent;
  }
  bool Raised(const engine::Guid& from) const { return std::find(raised.begin(), raised.end(), from) != raised.end(); }

  // What the hub pushes or receives is paced by no reply: waits in real time.
  bool Live(const std::function<bool()>& done) {
    return client.StepUntilWithin(done, hockey_test::ShellHarness::kRealTimeBound, [this] { SyncClock(); });
  }

  std::string LogText() {
    std::string text;
    for (const auto& line : client.LogLines()) text += line + "\n";
    return text;
  }

  std::vector<engine::Guid> raised;
};

TEST_F(PrivateMessagesLiveTest, PushesReachTheChatsAndASendGoesOutOverTheHub) {
  // The scenario's push after the handshake can land within the two seconds
  // after the sign-in set the chat list, in which the list is not asked
  // again: from a companion not listed yet it is then only flagged, and the
  // flag goes once the list is counted. A second message, later, reloads
  // the list in either case.
  const std::string fromBears = "On Private. From " + kBears.ToString();
  ASSERT_TRUE(Live([&] { return client.Driver().LogContains(fromBears); }))
      << "the scenario's push after the handshake; the client's log:\n" << LogText();
  client.Driver().AdvanceRealTime(2.5);
  ASSERT_TRUE(client.Peer().Hub().Push(
      "Private", R"([{"Id": 9000000125, "FromId": ")" + kBears.ToString() +
                     R"(", "ChatName": "private", "FromTeamName": "Polar Bears", "Message": "Secret plans for Saturday",
                        "Time": "2026-12-30T10:30:00Z", "LeagueId": null}])"));
  ASSERT_TRUE(Live([] { return Controller().IsAvailableNewMessages() && Controller().GetChatByUserId(kBears) != nullptr; }))
      << client.PendingSummary();
  ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound, [this] { SyncClock(); }));

  // The chat page's private messages tab carries the unread mark and opens the page.
  Goto(NavigationPageTypes::Chat);
  ASSERT_TRUE(Run([] { return ChatPage::Instance() != nullptr && Shown() == NavigationPageTypes::Chat; }));
  ChatPage& chatPage = *ChatPage::Instance();
  ASSERT_TRUE(chatPage.indicatorNewMessages);
  ASSERT_TRUE(Run([&] { return chatPage.indicatorNewMessages->activeInHierarchy(); }, 120));
  Click(*chatPage.indicatorNewMessages->parent());
  ASSERT_TRUE(Run([] { return Shown() == NavigationPageTypes::PrivateMessages; }, 120));

  // An unknown companion: the list is asked again, then the news is raised.
  client.Driver().AdvanceRealTime(2.5);
  ASSERT_TRUE(client.Peer().Hub().Push(
      "Private", R"([{"Id": 9000000130, "FromId": ")" + kStranger.ToString() +
                     R"(", "ChatName": "private", "FromTeamName": "New Friends", "Message": "private words",
                        "Time": "2026-12-30T11:00:00Z", "LeagueId": null}])"));
  ASSERT_TRUE(client.StepUntilRequested("Chat/GetPrivateChatHistory"));
  ASSERT_TRUE(Live([this] { return Raised(kStranger); }));
  // The page asked for the list too when it opened; the two replies can come
  // back in either order, and the later one replaces the list. Both are in
  // before the send, so the player's own copy is not replaced under the test.
  ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound, [this] { SyncClock(); })) << client.PendingSummary();
  ASSERT_NE(Controller().GetChatByUserId(kBears), nullptr) << "the reloaded list holds the stand-in's rooms";

  using R = PrivateMessagesController::SendResult;
  Controller().SetCurrentChat(kBears);
  const std::size_t before = Controller().GetChatByUserId(kBears)->Messages.size();
  std::vector<R> results;
  Controller().SendMessageToUser("hello", [&](R r) { results.push_back(r); });
  EXPECT_EQ(results, std::vector<R>{R::Sent});
  ASSERT_TRUE(Live([this] { return !Sent().empty(); }));
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_NE(Sent().front().find("\"hello\""), std::string::npos);
  EXPECT_NE(Sent().front().find(kBears.ToString()), std::string::npos);
  const auto* chat = Controller().GetChatByUserId(kBears);
  ASSERT_EQ(chat->Messages.size(), before + 1);
  EXPECT_FALSE(chat->Messages.back().fromCompanion) << "the player's own copy";
  EXPECT_EQ(chat->LastMessage->Text, "hello");

  for (const auto& line : client.LogLines()) {
    EXPECT_EQ(line.find("private words"), std::string::npos) << line;
    EXPECT_EQ(line.find("Secret plans"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace social_test

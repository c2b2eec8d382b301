#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/ScreenKeyboard.h"
#include "engine/ui/RichText.h"
#include "game/social/ChatController.h"
#include "shell/root/GameRoot.h"
#include "social/chat/ChatHomePreview.h"
#include "social/chat/ChatMessageRenderer.h"
#include "social/chat/ChatPage.h"
#include "social/chat/ChatStyle.h"
#include "tests/home/ScreenshotSupport.h"
#include "tests/social/SocialClientTest.h"

// The chat window in the client against the stand-in: reached from the home
// page's preview, fed by the hub, a deletion pushed by the test, and a
// message typed and sent through the hub.
namespace social_test {
namespace {

using Tamvire::Game::Controllers::ChatController;
using Tamvire::Game::Views::Chat::ChatHomePreview;
using Tamvire::Game::Views::Chat::ChatMessageRenderer;
using Tamvire::Game::Views::Chat::ChatPage;
using Tamvire::Game::Views::Chat::ChatStyle;

constexpr std::int64_t kPushed = 9000000050;
constexpr std::int64_t kOtherLeague = 9000000051;
constexpr std::int64_t kLive = 9000000060;

class ChatPageScreenTest : public SocialClientTest {
 protected:
  ChatPageScreenTest() : SocialClientTest("chat-live") {}
  void TearDown() override {
    host_.reset();
    if (auto open = engine::ScreenKeyboard::Current()) open->Active(false);
  }

  static ChatController& Chat() {
    return *Tamvire::Game::GameRoot::Instance()->GetController<ChatController>();
  }

  // The main list's bubbles, oldest first (the list's order on screen).
  static std::vector<ChatMessageRenderer*> Bubbles() {
    std::vector<ChatMessageRenderer*> bubbles;
    ChatPage* page = ChatPage::Instance();
    if (page == nullptr || !page->List(ChatPage::TypeChat::Common).content) return bubbles;
    auto& holder = page->List(ChatPage::TypeChat::Common).content->gameObject().transform();
    for (int i = 0; i < holder.childCount(); ++i) {
      engine::GameObject& child = holder.GetChild(i)->gameObject();
      if (!child.activeSelf()) continue;
      if (auto* bubble = child.GetComponent<ChatMessageRenderer>()) bubbles.push_back(bubble);
    }
    return bubbles;
  }
  static std::int64_t NewestShown() {
    const auto bubbles = Bubbles();
    return bubbles.empty() || !bubbles.back()->Model() ? 0 : bubbles.back()->Model()->Id;
  }
  static bool Lists(std::int64_t id) {
    const auto bubbles = Bubbles();
    return std::any_of(bubbles.begin(), bubbles.end(),
                       [id](ChatMessageRenderer* b) { return b->Model() && b->Model()->Id == id; });
  }
  std::vector<std::string> SentMessages() {
    std::vector<std::string> sent;
    for (const auto& record : client.Peer().Hub().Invocations()) {
      if (record.text.find("\"SendPublicMessage\"") != std::string::npos) sent.push_back(record.text);
    }
    return sent;
  }

  // What the hub pushes or receives is paced by no reply: waits in real time.
  bool Live(const std::function<bool()>& done) {
    return client.StepUntilWithin(done, std::chrono::seconds(10), [this] { SyncClock(); });
  }

  std::unique_ptr<engine::RenderHost> host_;
};

TEST_F(ChatPageScreenTest, TheHomePreviewOpensTheLiveChatWhereTheHubsMessagesComeAndGo) {
  host_ = shell_test::AttachRenderHost();
  ASSERT_TRUE(Run([] { return Shown() == NavigationPageTypes::Home && ChatHomePreview::Instance() != nullptr; }));
  ChatHomePreview* preview = ChatHomePreview::Instance();
  ASSERT_TRUE(preview->_lastMessage && preview->_lastMessage->activeInHierarchy()) << "shown while isChat is unset";
  RunSeconds(1);  // the home page's intro
  Click(*preview->_lastMessage);
  ASSERT_TRUE(Run([] { return Shown() == NavigationPageTypes::Chat; }, 120));
  ASSERT_TRUE(client.StepUntilRequested("Chat/GetMainChatHistory"));
  ASSERT_TRUE(Run([] { return NewestShown() == kPushed; })) << "the pushed message at the bottom";

  // The other league's message reached the client and was dropped.
  const auto& league = Chat().MetaChatBufferLeague().Messages();
  EXPECT_TRUE(std::none_of(league.begin(), league.end(), [](const auto& m) { return m->Id == kOtherLeague; }));

  // Another player's markup is shown as written.
  ChatMessageRenderer* pushed = Bubbles().back();
  EXPECT_EQ(pushed->_message->PlainText(), "<color=red>HELLO</color> from the hub");
  EXPECT_EQ(pushed->_teamName->PlainText(), "<color=blue>Blue</color> Sharks");
  if (host_) {
    RunSeconds(0.3);
    const shell_test::Screenshot shot = shell_test::Screenshot::Take(*host_, client.Driver(), "chat-live");
    ASSERT_FALSE(shot.empty()) << shot.error();
    EXPECT_GT(shot.CountColour(ChatStyle::OtherBubble), 10000) << "the other players' bubbles";
  }

  // A message pushed while the list is shown (a raw push carries its time as
  // written, an hour after the stand-in's start) joins it at the bottom and
  // becomes the home preview; the deletion takes it out of the list, the
  // preview and the last lines.
  ASSERT_TRUE(client.Peer().Hub().Push(
      "MainChat", R"([{"Id": 9000000060, "FromId": "1a2b0018-0000-4000-8000-000000000018", "ChatName": "main",
                       "FromTeamName": "Late Comets", "Message": "Fresh news", "Time": "2026-12-30T11:00:00Z", "LeagueId": null}])"));
  ASSERT_TRUE(Live([] { return NewestShown() == kLive; })) << "the live message at the bottom";
  ASSERT_TRUE(preview->_lastOtherMessage->Model());
  EXPECT_EQ(preview->_lastOtherMessage->Model()->Id, kLive);

  ASSERT_TRUE(client.Peer().Hub().Push("MainChatDeletedMessage", "[9000000060]"));
  ASSERT_TRUE(Live([] { return !Lists(kLive); })) << "the deleted message left the list";
  EXPECT_EQ(NewestShown(), kPushed);
  EXPECT_NE(preview->_lastOtherMessage->Model()->Id, kLive);
  const auto& lines = Chat().LastChatMessages();
  EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const auto& m) { return m->Id == kLive; }));
  EXPECT_EQ(preview->lastMessages->PlainText().find("Fresh news"), std::string::npos);

  // Typing: the input box opens the keyboard, the keys type, send sends.
  ChatPage* page = ChatPage::Instance();
  Click(page->showKeyboardButtons[0]->gameObject());
  ASSERT_NE(engine::ScreenKeyboard::Current(), nullptr);
  engine::Input::FeedText("hi");
  ASSERT_TRUE(Run([&] { return page->inputText->PlainText() == "hi"; }, 30)) << "typed into the input box";
  Click(page->showKeyboardButtons[1]->gameObject());
  ASSERT_TRUE(Live([&] { return !SentMessages().empty(); })) << "the invocation reached the hub";
  RunSeconds(0.2);
  const auto sent = SentMessages();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find(R"("arguments":[{"To":null,"LeagueId":null,"PartyId":null,"CapPartyId":null,"Message":"hi"}])"),
            std::string::npos)
      << sent[0];
  EXPECT_TRUE(page->textLabel.empty());
  EXPECT_FALSE(Lists(0)) << "nothing listed locally";
}

}  // namespace
}  // namespace social_test

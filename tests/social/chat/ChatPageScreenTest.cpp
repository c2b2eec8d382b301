#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/ScreenKeyboard.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/RichText.h"
#include "game/social/ChatController.h"
#include "net/realtime/hub/WSChat.h"
#include "shell/popups/PopupsManager.h"
#include "toolkit/events/EventsManager.h"
#include "shell/root/GameRoot.h"
#include "social/chat/ChatHomePreview.h"
#include "social/chat/ChatMessageRenderer.h"
#include "social/chat/ChatPage.h"
#include "social/chat/ChatStyle.h"
#include "social/chat/ChatUnreadIndicator.h"
#include "game/admin/GSAdminController.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/LayoutElement.h"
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

  // The preview sits under the home page's content: scroll down to it.
  void ScrollHomeToPreview() {
    RunSeconds(1);  // the home page's intro and its scroll to the top
    if (auto* scroll = ChatHomePreview::Instance()->gameObject().GetComponentInParent<engine::ScrollRect>()) {
      scroll->verticalNormalizedPosition(0);
    }
    client.Driver().Step(2);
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
    return client.StepUntilWithin(done, hockey_test::ShellHarness::kRealTimeBound, [this] { SyncClock(); });
  }

  std::unique_ptr<engine::RenderHost> host_;
};

TEST_F(ChatPageScreenTest, TheHomePreviewOpensTheLiveChatWhereTheHubsMessagesComeAndGo) {
  host_ = shell_test::AttachRenderHost();
  ASSERT_TRUE(Run([] { return Shown() == NavigationPageTypes::Home && ChatHomePreview::Instance() != nullptr; }));
  ChatHomePreview* preview = ChatHomePreview::Instance();
  ASSERT_TRUE(preview->_lastMessage && preview->_lastMessage->activeInHierarchy()) << "shown while isChat is unset";
  ScrollHomeToPreview();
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

// The dot over a chat tab follows the buffers it watches and takes no space
// while hidden; once destroyed, later changes of the buffers reach nothing.
TEST_F(ChatPageScreenTest, TheUnreadDotFollowsTheWatchedChats) {
  using Tamvire::Game::Views::Chat::ChatUnreadIndicator;
  ChatController& chat = Chat();
  chat.MetaChatBufferLeague().MarkRead();
  chat.MetaChatBufferParty().MarkRead();
  chat.MetaChatBufferCapParty().MarkRead();
  engine::GameObject* dot = engine::GameObject::Create("Dot");
  auto* image = dot->AddComponent<engine::Image>();
  auto* element = dot->AddComponent<engine::LayoutElement>();
  dot->SetActive(false);
  auto* indicator = dot->AddComponent<ChatUnreadIndicator>();
  indicator->_chat = static_cast<int>(ChatUnreadIndicator::TypeChat::League) |
                     static_cast<int>(ChatUnreadIndicator::TypeChat::Party);
  dot->SetActive(true);
  EXPECT_FALSE(image->enabled());
  EXPECT_TRUE(element->ignoreLayout());

  auto msg = [](std::int64_t id, int seconds) {
    auto m = std::make_shared<ChatController::ChatMessageDto>();
    m->Id = id;
    m->Time = engine::DateTime(2027, 1, 1, 0, 0, seconds, 0, engine::DateTimeKind::Utc);
    return m;
  };
  chat.InsertCapPartyMessage(msg(1, 1), false, false);
  EXPECT_FALSE(image->enabled()) << "the captain party is not watched";
  chat.InsertLeagueMessage(msg(2, 2), false, false);
  chat.InsertPartyMessage(msg(3, 3), false, false);
  EXPECT_TRUE(image->enabled());
  EXPECT_FALSE(element->ignoreLayout());
  chat.MetaChatBufferLeague().MarkRead();
  EXPECT_TRUE(image->enabled()) << "the party is still unread";
  chat.MetaChatBufferParty().MarkRead();
  EXPECT_FALSE(image->enabled());
  EXPECT_TRUE(element->ignoreLayout());

  engine::Destroy(dot);
  client.Driver().Step(1);
  EXPECT_NO_THROW(chat.InsertLeagueMessage(msg(4, 4), false, false));
  EXPECT_NO_THROW(chat.MetaChatBufferLeague().MarkRead());
}

// The league view loads the league history; the refilled list is visible, so
// the chat counts as read and its mark is stored.
TEST_F(ChatPageScreenTest, TheLeagueViewShowsItsHistoryAndMarksItRead) {
  ChatController& chat = Chat();
  chat.InsertLeagueMessage(std::make_shared<ChatController::ChatMessageDto>(), false, false);
  ASSERT_TRUE(chat.MetaChatBufferLeague().State());
  client.Peer().ClearRequests();
  Goto(NavigationPageTypes::ChatLeague);
  ASSERT_TRUE(client.StepUntilRequested("Chat/GetLeagueChatHistory"));
  ChatPage* page = ChatPage::Instance();
  const auto shown = [page] {
    const auto& content = page->List(ChatPage::TypeChat::League).content;
    int bubbles = 0;
    for (int i = 0; content && i < content->gameObject().transform().childCount(); ++i) {
      if (content->gameObject().transform().GetChild(i)->gameObject().activeSelf()) ++bubbles;
    }
    return bubbles;
  };
  ASSERT_TRUE(Run([&] { return shown() == 1; })) << "the league history's one message";
  EXPECT_FALSE(chat.MetaChatBufferLeague().State());
  EXPECT_EQ(engine::SettingsStore::Instance().GetString("bufferLastRead_League"), "12/30/2026 09:40:00:000");
}

// Escape drops the typed text; a send the hub cannot take keeps the text,
// lists nothing and tells the player.
TEST_F(ChatPageScreenTest, ACancelledOrUnsentMessageIsHandledAsSuch) {
  Goto(NavigationPageTypes::Chat);
  ASSERT_TRUE(Run([] { return Shown() == NavigationPageTypes::Chat; }, 120));
  ChatPage* page = ChatPage::Instance();
  Click(page->showKeyboardButtons[0]->gameObject());
  engine::Input::FeedText("never mind");
  client.Driver().Step(2);
  engine::Input::FeedKey(engine::KeyCode::Escape, true);
  ASSERT_TRUE(Run([&] { return page->keyboard == nullptr; }, 30));
  EXPECT_TRUE(page->textLabel.empty());
  EXPECT_EQ(page->inputText->PlainText(), "");

  ::WSChat::StopConnection();
  const std::size_t listed = Chat().MetaChatBufferCommon().size();
  page->SendChatMessage("are you there?");
  EXPECT_EQ(page->textLabel, "are you there?") << "kept for another try";
  EXPECT_FALSE(page->_chatMsgSended);
  EXPECT_EQ(Chat().MetaChatBufferCommon().size(), listed);
  auto* popups = Tamvire::Game::Popups::PopupsManager::Instance();
  ASSERT_NE(popups, nullptr);
  const auto stack = popups->Stack();
  EXPECT_TRUE(std::any_of(stack.begin(), stack.end(), [](auto* p) {
    return p->Type() == Tamvire::Game::PopupType::AlertPopup;
  })) << "the network-error alert";
  RunSeconds(0.2);
  EXPECT_TRUE(SentMessages().empty());
}

// A tap on another player's bubble asks for the message menu at the tapped
// point; the player's own bubble (no team name) opens none. The preview's
// hide button and toggle store "isChat" and show or hide the preview.
TEST_F(ChatPageScreenTest, BubbleTapsAskForTheMenuAndThePreviewFollowsIsChat) {
  using Bus = ZRTools::EventsSystem::EventsManager;
  ASSERT_TRUE(Run([] { return Shown() == NavigationPageTypes::Home && ChatHomePreview::Instance() != nullptr; }));
  ChatHomePreview* preview = ChatHomePreview::Instance();
  ScrollHomeToPreview();
  Click(preview->_hideChatOnMain->gameObject());
  EXPECT_EQ(engine::SettingsStore::Instance().GetInt("isChat", -1), 0);
  EXPECT_FALSE(preview->_lastMessage->activeSelf());
  Click(preview->_chatOnMainToggle->gameObject());
  EXPECT_EQ(engine::SettingsStore::Instance().GetInt("isChat", -1), 1);
  EXPECT_TRUE(preview->_lastMessage->activeSelf());

  Goto(NavigationPageTypes::Chat);
  ASSERT_TRUE(Run([] { return Shown() == NavigationPageTypes::Chat && NewestShown() == kPushed; }));
  RunSeconds(0.2);  // the scroll to the newest message
  std::vector<std::int64_t> asked;
  Bus::Instance().Add<std::shared_ptr<ChatController::ChatMessageDto>, engine::Vector2>(
      ChatMessageRenderer::ShowMenuEvent,
      [&](const std::shared_ptr<ChatController::ChatMessageDto>& m, const engine::Vector2&) { asked.push_back(m->Id); });
  ChatMessageRenderer* other = nullptr;
  ChatMessageRenderer* mine = nullptr;
  for (ChatMessageRenderer* bubble : Bubbles()) {
    if (bubble->_teamName && bubble->Model()->Id == kPushed) other = bubble;
    if (!bubble->_teamName) mine = bubble;
  }
  ASSERT_NE(other, nullptr);
  ASSERT_NE(mine, nullptr);
  Click(other->_message->gameObject());
  Click(mine->_message->gameObject());
  EXPECT_EQ(asked, std::vector<std::int64_t>{kPushed});
}

// A lock of the player's own chat shows the lock box with the time left
// instead of the input box; once the time is past, the chat is available again.
TEST_F(ChatPageScreenTest, TheLockBoxCountsDownUntilTheChatIsAvailableAgain) {
  using Tamvire::Game::Controllers::GSAdminController;
  Goto(NavigationPageTypes::Chat);
  ASSERT_TRUE(Run([] { return Shown() == NavigationPageTypes::Chat; }, 120));
  ChatPage* page = ChatPage::Instance();
  auto* admin = Tamvire::Game::GameRoot::Instance()->GetController<GSAdminController>();
  EXPECT_TRUE(page->sendMsgChatBox->activeSelf());
  admin->SetChatLocked(::GameTimer::TimeStamp() + 90);
  EXPECT_FALSE(page->sendMsgChatBox->activeSelf());
  EXPECT_TRUE(page->lockChatBox->activeSelf());
  EXPECT_EQ(page->lockTimerPanel->text(), ::GameTimer::GetGameTimeString(90));
  RunSeconds(2.1);
  EXPECT_EQ(page->lockTimerPanel->text(), ::GameTimer::GetGameTimeString(88)) << "counted down each second";
  ::GameTimer::TimeStamp(::GameTimer::TimeStamp() + 100);
  ASSERT_TRUE(Run([&] { return admin->IsChatAvailable(); }, 120));
  EXPECT_TRUE(page->sendMsgChatBox->activeSelf());
  EXPECT_FALSE(page->lockChatBox->activeSelf());
}

}  // namespace
}  // namespace social_test

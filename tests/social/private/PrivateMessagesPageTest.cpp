#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "data/records/EnemyTeamDto.h"
#include "engine/platform/ScreenKeyboard.h"
#include "engine/types/Guid.h"
#include "game/social/PrivateMessagesController.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "social/chat/ChatMessageRenderer.h"
#include "social/private/PrivateMessagesPage.h"
#include "shell/settings/GameSettings.h"
#include "tests/social/SocialClientTest.h"
#include "toolkit/events/EventsManager.h"

// The private messages page in the client against the stand-in's
// private-live scenario: the chat list newest first and a pushed message
// moving its row to the top, an open chat with its bubbles, a send over the
// hub, blacklisting with its confirmation and the refused send, and a chat
// opened from the other-team card returning to the page it came from.
namespace social_test {
namespace {

using Tamvire::Game::Controllers::PrivateMessagesController;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Views::Chat::ChatMessageRenderer;
using Tamvire::Game::Views::Private::PrivateChatItemRenderer;
using Tamvire::Game::Views::Private::PrivateMessagesPage;
using Bus = ZRTools::EventsSystem::EventsManager;

const engine::Guid kBears = engine::Guid::Parse("1a2b0021-0000-4000-8000-000000000021");
const engine::Guid kFoxes = engine::Guid::Parse("1a2b0022-0000-4000-8000-000000000022");
const engine::Guid kCard = engine::Guid::Parse("1a2b0025-0000-4000-8000-000000000025");

class PrivateMessagesPageTest : public SocialClientTest {
 protected:
  PrivateMessagesPageTest() : SocialClientTest("private-live") {}
  void TearDown() override {
    if (auto open = engine::ScreenKeyboard::Current()) open->Active(false);
  }

  static PrivateMessagesPage& Page() { return *PrivateMessagesPage::Instance(); }
  static std::vector<PrivateChatItemRenderer*> Rows() {
    std::vector<PrivateChatItemRenderer*> rows;
    auto& holder = Page().scrollChats->gameObject().transform();
    for (int i = 0; i < holder.childCount(); ++i) {
      auto* row = holder.GetChild(i)->gameObject().GetComponent<PrivateChatItemRenderer>();
      if (row != nullptr && !row->gameObject().IsDestroyed()) rows.push_back(row);
    }
    return rows;
  }
  static std::vector<ChatMessageRenderer*> Bubbles() {
    std::vector<ChatMessageRenderer*> bubbles;
    auto& holder = Page().scrollChat->gameObject().transform();
    for (int i = 0; i < holder.childCount(); ++i) {
      auto* bubble = holder.GetChild(i)->gameObject().GetComponent<ChatMessageRenderer>();
      if (bubble != nullptr && !bubble->gameObject().IsDestroyed()) bubbles.push_back(bubble);
    }
    return bubbles;
  }
  static PrivateChatItemRenderer* RowOf(const engine::Guid& id) {
    for (auto* row : Rows()) {
      if (row->IsChatForUser(id)) return row;
    }
    return nullptr;
  }
  std::vector<std::string> Sent() {
    std::vector<std::string> sent;
    for (const auto& record : client.Peer().Hub().Invocations()) {
      if (record.text.find("\"SendPrivateMessage\"") != std::string::npos) sent.push_back(record.text);
    }
    return sent;
  }
  bool Live(const std::function<bool()>& done) {
    return client.StepUntilWithin(done, hockey_test::ShellHarness::kRealTimeBound, [this] { SyncClock(); });
  }
  // Frames until every reply is in. The blacklist's requests show the
  // preloader, which takes the taps while they are under way.
  void Settle() { ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound, [this] { SyncClock(); })); }
  static bool Blacklisted(const PrivateMessagesController& controller, const engine::Guid& id) {
    const auto& list = controller.BlackList();
    return list && std::any_of(list->begin(), list->end(), [&](const auto& entry) { return entry.Id == id; });
  }
  static BasePopup* Alert() {
    auto* current = PopupsManager::Instance()->GetCurrentPopup();
    return current != nullptr && current->Type() == Tamvire::Game::PopupType::AlertPopup
               ? dynamic_cast<BasePopup*>(current)
               : nullptr;
  }
  bool AlertShown() {
    return Run([] {
      return Alert() != nullptr && Tamvire::Game::OpenScreenRegistry::IsShown(
                                       Tamvire::Game::ScreenName::Popup(Tamvire::Game::PopupType::AlertPopup));
    }, 300);
  }
  void Type(const std::string& text) {
    Click(Page().buttonOpenKeyboard->gameObject());
    ASSERT_NE(engine::ScreenKeyboard::Current(), nullptr);
    engine::Input::FeedText(text);
    client.Driver().Step(2);
    engine::ScreenKeyboard::PressEnter();
    client.Driver().Step(2);
  }
};

TEST_F(PrivateMessagesPageTest, ListOpenSendBlacklistAndTheCardsWayBack) {
  ASSERT_NE(PrivateMessagesPage::Instance(), nullptr) << "awake with the main scene";
  client.Driver().AdvanceRealTime(2.5);
  Goto(NavigationPageTypes::PrivateMessages);
  ASSERT_TRUE(client.StepUntilRequested("Chat/GetPrivateChatHistory"));
  ASSERT_TRUE(Run([] { return Rows().size() == 2; }));
  // The page asked for the blacklist too.
  Settle();
  EXPECT_TRUE(Rows()[0]->IsChatForUser(kFoxes)) << "newest last message first";
  EXPECT_EQ(RowOf(kFoxes)->teamName->PlainText(), "<b>Red</b> Foxes") << "the name shown as written";
  EXPECT_EQ(RowOf(kFoxes)->messageText->PlainText(), "[[[!--INVITE---]]]|Broken|2") << "a malformed invite is plain";
  EXPECT_EQ(RowOf(kBears)->messageText->PlainText(), "Thanks, we will think about it");
  // The companion's logo: the colour-shift material with the record's hue and saturation.
  auto* logo = RowOf(kFoxes)->teamLogo.Get();
  ASSERT_NE(logo, nullptr);
  ASSERT_TRUE(logo->material());
  EXPECT_EQ(logo->material()->shaderName(), Tamvire::Game::Settings::GameSettings::Instance()->HsvShader());
  ASSERT_TRUE(logo->ModifiedMaterial());
  EXPECT_FLOAT_EQ(logo->ModifiedMaterial()->GetFloat("_Hue"), 0.7f);
  EXPECT_FLOAT_EQ(logo->ModifiedMaterial()->GetFloat("_Saturation"), 0.4f);

  // A message of a listed companion moves its row to the top.
  ASSERT_TRUE(client.Peer().Hub().Push(
      "Private", R"([{"Id": 9000000140, "FromId": ")" + kBears.ToString() +
                     R"(", "ChatName": "private", "FromTeamName": "Polar Bears", "Message": "Are you there?",
                        "Time": "2026-12-30T11:00:00Z", "LeagueId": null}])"));
  ASSERT_TRUE(Live([] { return Rows()[0]->IsChatForUser(kBears); }));
  EXPECT_EQ(Rows()[0]->messageText->PlainText(), "Are you there?");

  // The open chat: the invitation with its sentence, newest at the bottom.
  Click(RowOf(kBears)->buttonOpenChat->gameObject());
  ASSERT_TRUE(client.StepUntilRequested("Chat/GetPrivateChatHistoryMessages"));
  ASSERT_TRUE(Run([] { return Bubbles().size() == 2; }));
  ASSERT_TRUE(Page().logoTeam && Page().logoTeam->ModifiedMaterial());
  EXPECT_FLOAT_EQ(Page().logoTeam->ModifiedMaterial()->GetFloat("_Hue"), 0.2f) << "the open chat's header logo";
  EXPECT_TRUE(Page().ChatOpen());
  EXPECT_FALSE(Page().privateChatsScrollObj->activeSelf());
  EXPECT_EQ(Bubbles()[0]->_message->PlainText(), "Invitation to the party Northern Lights");
  EXPECT_EQ(Bubbles()[1]->_message->PlainText(), "Thanks, we will think about it");

  Type("hello");
  ASSERT_TRUE(Live([this] { return !Sent().empty(); }));
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_NE(Sent().front().find("\"hello\""), std::string::npos);
  ASSERT_TRUE(Run([] { return Bubbles().size() == 3; }));
  EXPECT_EQ(Bubbles().back()->_message->PlainText(), "hello");
  // A viewport still lifted once the keyboard has gone drops back.
  engine::RectTransform* viewport = Page().ChatViewport();
  ASSERT_NE(viewport, nullptr);
  viewport->offsetMin({viewport->offsetMin().x, 300});
  ASSERT_TRUE(Run([&] { return viewport->offsetMin().y == 0; }, 30));

  // Blacklisting asks first, then the request names the companion.
  Click(Page().closeChatButton->gameObject());
  ASSERT_TRUE(Run([] { return !Page().ChatOpen() && RowOf(kBears) != nullptr; }));
  Click(RowOf(kBears)->buttonAddToBlackList->gameObject());
  ASSERT_TRUE(AlertShown());
  EXPECT_NE(Text(Alert()->_basePopupControls.title.Get()).find("Polar Bears"), std::string::npos);
  auto& controller = *Tamvire::Game::GameRoot::Instance()->GetController<PrivateMessagesController>();
  // The list already holds another club: the answer is seen by the companion it adds.
  ASSERT_FALSE(Blacklisted(controller, kBears));
  Click(Alert()->_basePopupControls.yesButton->gameObject());
  ASSERT_TRUE(client.StepUntilRequested("Chat/AddToBlacklist"));
  EXPECT_EQ(client.Peer().Requests("Chat/AddToBlacklist").front().body, "\"" + kBears.ToString() + "\"");
  ASSERT_TRUE(Run([&] { return Blacklisted(controller, kBears); }));
  ASSERT_TRUE(Run([] { return !PopupsManager::Instance()->HasActivePopups(); }, 300));
  Settle();
  RunSeconds(0.5);

  // A blacklisted companion is refused with its alert; nothing goes out.
  Click(RowOf(kBears)->buttonOpenChat->gameObject());
  ASSERT_TRUE(Run([] { return Page().ChatOpen() && Bubbles().size() >= 2; }))
      << "open " << Page().ChatOpen() << " bubbles " << Bubbles().size();
  Type("again");
  ASSERT_TRUE(AlertShown());
  EXPECT_EQ(Text(Alert()->_basePopupControls.title.Get()), "This player is on your blacklist");
  RunSeconds(0.3);
  EXPECT_EQ(Sent().size(), 1u);
  Click(Alert()->_basePopupControls.noButton->gameObject());
  ASSERT_TRUE(Run([] { return Alert() == nullptr; }, 300));
  Click(Page().closeChatButton->gameObject());

  // The other-team card's private-chat button: the room opens, closing it
  // goes back to the page the card was on.
  Goto(NavigationPageTypes::Home);
  ASSERT_TRUE(Run([] { return Shown() == NavigationPageTypes::Home; }));
  client.Driver().AdvanceRealTime(2.5);
  ::Network::Data::ResultModels::Dtos::EnemyTeamDto card;
  card.Id = kCard;
  card.Name = "Card Club";
  Bus::Instance().Call("StartPrivateChat", card);
  ASSERT_TRUE(Run([] { return Shown() == NavigationPageTypes::PrivateMessages && Page().ChatOpen(); }));
  EXPECT_EQ(Page().teamName->PlainText(), "Card Club");
  EXPECT_TRUE(Page().noMessages->activeSelf()) << "no chat with that club yet";
  Click(Page().closeChatButton->gameObject());
  ASSERT_TRUE(Run([] { return Shown() == NavigationPageTypes::Home; }));
}

}  // namespace
}  // namespace social_test

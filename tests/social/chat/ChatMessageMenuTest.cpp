/*
 * Drives the chat message menu with clicks in a running client and checks what each entry changes.
 * The fixture finds another player's bubble in the common list, clicks it and waits for the menu;
 * a test then picks an entry by its object name and looks at the page, popup or hub calls that
 * follow. The menu, chat page and controllers are reached through static instances, so the helpers
 * depend on the chat page having been opened first. The last test needs no client and checks only
 * the text for a lock's length.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/SignInResultModel.h"
#include "game/admin/GSAdminController.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "social/chat/ChatMessageMenu.h"
#include "social/chat/ChatMessageRenderer.h"
#include "social/chat/ChatPage.h"
#include "social/rating/RatingsNavBar.h"
#include "tests/social/SocialClientTest.h"
#include "toolkit/events/EventsManager.h"

// The chat message menu in the signed-in client: a tap on another player's
// bubble opens it; no sender opens nothing; the answer prefills the name;
// the moderator entries only for administrators, whose lock ends in the
// "unavailable" alert and no announcement while nothing was locked.
namespace social_test {
namespace {

using Tamvire::Game::Controllers::GSAdminController;
using Tamvire::Game::Views::Chat::ChatMessageMenu;
using Tamvire::Game::Views::Chat::ChatMessageRenderer;
using Tamvire::Game::Views::Chat::ChatPage;
using Bus = ZRTools::EventsSystem::EventsManager;

class ChatMessageMenuTest : public SocialClientTest {
 protected:
  void TearDown() override {
    if (auto open = engine::ScreenKeyboard::Current()) open->Active(false);
  }

  // Dereferenced without a check, so call this only once the menu instance exists; the first test
  // waits for that explicitly.
  static ChatMessageMenu& Menu() { return *ChatMessageMenu::Instance(); }
  // A menu that is itself active under a hidden parent counts as not shown.
  static bool MenuShown() { return Menu().chatMenu && Menu().chatMenu->activeInHierarchy(); }
  static GSAdminController& Admin() {
    return *Tamvire::Game::GameRoot::Instance()->GetController<GSAdminController>();
  }
  // The first bubble of another player with a shown team name.
  static ChatMessageRenderer* OtherBubble() {
    // Returns null while the page, its list or a fitting bubble is still absent, so it can be
    // polled from Run until the history has arrived.
    ChatPage* page = ChatPage::Instance();
    if (page == nullptr || !page->List(ChatPage::TypeChat::Common).content) return nullptr;
    auto& holder = page->List(ChatPage::TypeChat::Common).content->gameObject().transform();
    for (int i = 0; i < holder.childCount(); ++i) {
      engine::GameObject& child = holder.GetChild(i)->gameObject();
      auto* bubble = child.GetComponent<ChatMessageRenderer>();
      // Hidden children are passed over, as is a bubble without a team name, which is how the
      // player's own bubble looks. FromId is required because a message without a sender opens no
      // menu.
      if (child.activeInHierarchy() && bubble && bubble->_teamName && bubble->Model() && bubble->Model()->FromId) {
        return bubble;
      }
    }
    return nullptr;
  }
  engine::GameObject& Entry(std::string_view name) {
    for (auto& entry : Menu().entries) {
      if (entry && entry->name() == name) return *entry;
    }
    // The failure is non-fatal, because a function returning a reference cannot use ASSERT. The
    // first entry stands in as the result, so the list must not be empty.
    ADD_FAILURE() << "no entry " << name;
    return *Menu().entries.front();
  }
  // Returns void because the ASSERT macros require it.
  void OpenMenuOnABubble() {
    Goto(NavigationPageTypes::Chat);
    ASSERT_TRUE(Run([] { return OtherBubble() != nullptr; }));
    // The list may still be scrolling to its newest message; the pause lets the bubble come to
    // rest before its position is clicked.
    RunSeconds(0.5);
    Click(OtherBubble()->gameObject());
    ASSERT_TRUE(Run([] { return MenuShown(); }, 60));
  }
};

TEST_F(ChatMessageMenuTest, ABubbleOpensTheMenuAndTheAnswerPrefillsTheName) {
  Goto(NavigationPageTypes::Chat);
  // Menu() is used below before OpenMenuOnABubble runs, so this wait covers the menu instance as
  // well as the bubble.
  ASSERT_TRUE(Run([] { return ChatMessageMenu::Instance() != nullptr && OtherBubble() != nullptr; }));
  // A message without a sender opens nothing.
  auto anonymous = std::make_shared<ChatPage::ChatMessageDto>();
  anonymous->FromTeamName = "Nobody";
  // Raised directly on the bus, since OtherBubble skips messages without a FromId and so could not
  // supply one to click.
  Bus::Instance().Call<std::shared_ptr<ChatPage::ChatMessageDto>, engine::Vector2>(ChatPage::ShowMenuEvent, anonymous,
                                                                                  engine::Vector2{0, 100});
  EXPECT_FALSE(MenuShown());

  OpenMenuOnABubble();
  // Copied into a string, so the comparison after the click does not depend on the bubble still
  // being listed.
  const std::string name = OtherBubble()->Model()->FromTeamName;
  EXPECT_EQ(Menu().teamNameTitle->PlainText(), name) << "the sender's name, shown as written";
  for (auto& element : Menu().moderatorElements) EXPECT_FALSE(element->activeSelf()) << "not an administrator";

  Click(Entry("Answer"));
  EXPECT_FALSE(MenuShown());
  // For a sender called "Foxes" the input text becomes "Foxes, ", ready for the answer to be typed
  // after it.
  EXPECT_EQ(ChatPage::Instance()->textLabel, name + ", ");
}

TEST_F(ChatMessageMenuTest, TheModeratorsEntryOpensTheModeratorsListOnTheRatingsBar) {
  OpenMenuOnABubble();
  Click(Entry("Moderators"));
  EXPECT_FALSE(MenuShown());
  ASSERT_TRUE(Run([] { return Shown() == NavigationPageTypes::Moderators; }, 120));
  auto* bar = Tamvire::Game::Views::Pages::RatingsNavBar::Instance();
  ASSERT_NE(bar, nullptr);
  // Fatal, because the checks below index tabs 1 and 2.
  ASSERT_EQ(bar->tabs.size(), 3u);
  EXPECT_TRUE(bar->tabs[2]->isOn()) << "the third tab, the moderators' list";
  EXPECT_FALSE(bar->tabs[1]->isOn());
}

TEST_F(ChatMessageMenuTest, AnAdministratorsLockEndsUnavailableWithoutAnnouncement) {
  BrelloqDraskel::Data::ResultModels::SignInResultModel result;
  result.ConfigurationInfo = std::make_shared<std::vector<BrelloqDraskel::Data::InfoModels::ConfigurationInfoModel>>();
  BrelloqDraskel::Data::InfoModels::ConfigurationInfoModel entry;
  entry.Key = "isAdmin";
  entry.Value = "TRUE";
  result.ConfigurationInfo->push_back(entry);
  // Administrator rights come from the sign-in configuration, here with the value in capitals.
  // They are set before the menu opens, as the moderator entries are checked right after it.
  Admin().ReadConfiguration(result);
  ASSERT_TRUE(Admin().IsAdmin());

  OpenMenuOnABubble();
  for (auto& element : Menu().moderatorElements) EXPECT_TRUE(element->activeSelf());
  // Counted after the menu is open and just before the click, so hub calls made while loading the
  // chat do not disturb the comparison.
  const std::size_t invocations = client.Peer().Hub().Invocations().size();
  Click(Entry("Lock15Minutes"));
  EXPECT_FALSE(MenuShown());
  auto* popups = Tamvire::Game::Popups::PopupsManager::Instance();
  // The alert comes some frames after the click, and another popup may be current until then, so
  // the type is tested too.
  ASSERT_TRUE(Run([&] {
    auto* current = popups->GetCurrentPopup();
    return current != nullptr && current->Type() == Tamvire::Game::PopupType::AlertPopup;
  }, 120));
  auto* alert = dynamic_cast<Tamvire::Game::Popups::BasePopup*>(popups->GetCurrentPopup());
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(Text(alert->_basePopupControls.title.Get()), "Moderation is not available yet");
  // Runs half a second past the announcement delay; checking earlier would pass even if an
  // announcement were still pending.
  RunSeconds(ChatMessageMenu::AnnouncementDelay + 0.5);
  EXPECT_EQ(client.Peer().Hub().Invocations().size(), invocations) << "nothing announced in the chat";
}

TEST(ChatMessageMenuTexts, LockDurationsEndWithAFullStopExceptSevenDays) {
  struct Case {
    int seconds;
    std::string suffix;
  };
  for (const Case& c : {Case{900, "."}, Case{3600, "."}, Case{18000, "."}}) {
    const std::string text = ChatMessageMenu::LockDurationText(c.seconds);
    EXPECT_TRUE(text.ends_with(c.suffix)) << text;
  }
  // 900 s / 60 = 15 minutes and 18000 s / 3600 = 5 hours, so each text has to begin with the
  // converted number. 604800 s / 86400 gives the 7 days below.
  EXPECT_TRUE(ChatMessageMenu::LockDurationText(900).starts_with("15"));
  EXPECT_TRUE(ChatMessageMenu::LockDurationText(18000).starts_with("5"));
  const std::string week = ChatMessageMenu::LockDurationText(604800);
  EXPECT_TRUE(week.starts_with("7"));
  EXPECT_FALSE(week.ends_with("."));
}

}  // namespace
}  // namespace social_test

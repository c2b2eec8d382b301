/*
 * Opens the agent page in a signed-in client and reads back its labels, copy button, reward rows
 * and the clipboard. SetUp navigates there and keeps pointers to the page and to the controller
 * that holds the statistic. One test looks at the page before a statistic exists; the other hands
 * one to the controller, has the page redraw from it, and then leaves and returns. Captions are
 * compared with texts from the locale manager, so they are not tied to one language.
 */
#include <string>

#include "engine/platform/Clipboard.h"
#include "engine/text/TextCase.h"
#include "game/social/AgentController.h"
#include "shell/root/GameRoot.h"
#include "social/referral/AgentPage.h"
#include "tests/social/SocialClientTest.h"
#include "toolkit/locale/LocaleManager.h"

namespace social_test {
namespace {

using Tamvire::Game::Controllers::AgentController;
using Tamvire::Game::Views::Pages::AgentPage;
using ZRTools::Localization::LocaleManager;

std::string Locale(const char* key) { return LocaleManager::Instance().GetText(key); }

class AgentPageScreenTest : public SocialClientTest {
 protected:
  void SetUp() override {
    SocialClientTest::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone, so this check stops
    // the navigation from running on a client that failed to start.
    if (HasFatalFailure()) return;
    Goto(NavigationPageTypes::Agent);
    ASSERT_TRUE(Run([] { return Shown() == NavigationPageTypes::Agent; }, 120));
    page = engine::GameObject::FindObjectOfType<AgentPage>(false);
    ASSERT_NE(page, nullptr);
    agents = Tamvire::Game::GameRoot::Instance()->GetController<AgentController>();
    ASSERT_NE(agents, nullptr);
    client.Driver().Step(2);
  }

  AgentPage* page = nullptr;
  AgentController* agents = nullptr;
};

TEST_F(AgentPageScreenTest, WithoutAStatisticShowsPlaceholdersAndCopiesNothing) {
  EXPECT_TRUE(client.Driver().LogContains("todo: fix this"));
  EXPECT_EQ(Text(page->textCode.Get()), "-");
  EXPECT_EQ(Text(page->invitedPlayers.Get()), Locale("game.main.agentpage.invitedplayers") + " -");
  EXPECT_EQ(Text(page->earnedGold.Get()), "-");
  EXPECT_EQ(Text(page->textButtonCopy.Get()), Locale("game.main.copy"));
  EXPECT_FALSE(page->buttonCopy->interactable());
  // Known text is put in first, so a click that wrongly copied the "-" placeholder would show up.
  engine::Clipboard::SetText("before");
  Click(page->buttonCopy->gameObject());
  EXPECT_EQ(engine::Clipboard::Text(), "before");
  EXPECT_EQ(Text(page->textButtonCopy.Get()), Locale("game.main.copy"));

  // The sign-in configures three rewards; the other two rows keep their content.
  ASSERT_EQ(page->rewards.size(), 5u);
  // A configured row appends " - " to its level, here 10, while an unconfigured row holds a bare
  // "-".
  EXPECT_EQ(Text(page->rewards[0]->_levelText.Get()), LocaleManager::Instance().GetText("game.common.shortlevel", {10}) + " - ");
  EXPECT_EQ(Text(page->rewards[0]->_rewardText.Get()), "500");
  EXPECT_EQ(Text(page->rewards[2]->_rewardText.Get()), "2500");
  EXPECT_EQ(Text(page->rewards[3]->_levelText.Get()), "-");
  EXPECT_EQ(Text(page->rewards[4]->_rewardText.Get()), "-");
  EXPECT_EQ(Text(page->textGetRewardTeam.Get()), "0");
}

TEST_F(AgentPageScreenTest, WithAStatisticCopiesTheCodeUntilShownAgain) {
  Tamvire::Game::Models::AgentStatisticModel statistic;
  statistic.Code = 4711;
  statistic.InvitedPlayers = 3;
  statistic.AgentGetRewards = 1500;
  agents->Statistic(statistic);
  page->UpdateStatistic();
  EXPECT_EQ(Text(page->textCode.Get()), "4711");
  EXPECT_EQ(Text(page->invitedPlayers.Get()), Locale("game.main.agentpage.invitedplayers") + " 3");
  EXPECT_EQ(Text(page->earnedGold.Get()), "1500");
  ASSERT_TRUE(page->buttonCopy->interactable());
  Click(page->buttonCopy->gameObject());
  EXPECT_EQ(engine::Clipboard::Text(), "4711");
  EXPECT_EQ(Text(page->textButtonCopy.Get()), engine::TextCase::ToUpper(Locale("game.common.ready")));

  Goto(NavigationPageTypes::Home);
  // Without this wait the page shown could still be the old agent page, and the next wait would
  // pass before any return had happened.
  ASSERT_TRUE(Run([] { return Shown() == NavigationPageTypes::Home; }, 120));
  Goto(NavigationPageTypes::Agent);
  ASSERT_TRUE(Run([] { return Shown() == NavigationPageTypes::Agent; }, 120));
  EXPECT_EQ(Text(page->textButtonCopy.Get()), Locale("game.main.copy"));
  EXPECT_EQ(Text(page->textCode.Get()), "4711");
}

}  // namespace
}  // namespace social_test

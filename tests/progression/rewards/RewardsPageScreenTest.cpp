/*
 * Works the rewards page through clicks on its own buttons in the running client, then checks
 * rows, labels, locks, popups and the requests that reach the peer server. The shared fixture
 * opens the page from the home navigation bar, waits until the three inbox rows stand at full size
 * and clears the recorded requests, so each of its tests starts from a page at rest. A derived
 * fixture takes the same path under a scenario where takes are refused. One test does without the
 * fixture, because it must control what happens before the page's first frame.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingListView.h"
#include "game/progression/RewardsAchievementsController.h"
#include "home/page/MainHomeNavBar.h"
#include "progression/pages/RewardsPage.h"
#include "progression/popups/OpenedStaffPackPopup.h"
#include "progression/renderers/AchievementItemRenderer.h"
#include "progression/renderers/RewardItemRenderer.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "tests/app/client/ClientFixture.h"
#include "toolkit/widgets/ShellFacts.h"
#include "common/VisualEffectsManager.h"

namespace progression_rewards_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::Controllers::RewardsAchievementsController;
using Tamvire::Game::Navigation::PageNavigatorManager;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Views::Pages::RewardsPage;
using Tamvire::Game::Views::Renderers::AchievementItemRenderer;
using Tamvire::Game::Views::Renderers::RewardItemRenderer;

constexpr const char* kPromoId = "e5000000-0000-4000-8000-000000000003";
constexpr const char* kCoinId = "e5000000-0000-4000-8000-000000000001";
constexpr const char* kPlayerId = "e5000000-0000-4000-8000-000000000002";

// Searches depth first and returns the first match, so with duplicate names the earlier branch
// wins. The root's own name is not looked at, and null means nothing below it matched.
engine::GameObject* Descendant(engine::GameObject& root, std::string_view name) {
  for (engine::GameObject* child : root.Children()) {
    if (child->name() == name) return child;
    if (engine::GameObject* found = Descendant(*child, name)) return found;
  }
  return nullptr;
}

// The rewards and missions pages share one class, so the type alone does not identify a page; its
// navigation id decides. Objects without a BasePage are passed over, and null means no page has
// that id.
template <class T>
T* FindPage(NavigationPageTypes type) {
  for (T* page : engine::GameObject::FindObjectsOfType<T>(true)) {
    auto* base = page->gameObject().template GetComponent<Tamvire::Game::Navigation::BasePage>();
    if (base && base->NavigationId() == type) return page;
  }
  return nullptr;
}

// The signed-in client on the rewards page, reached through the home
// navigation bar's rewards button.
class RewardsPageScreenTest : public ::testing::Test {
 protected:
  // The scenario has to reach the client before SetUp starts it, so a derived fixture passes it
  // through this constructor. The default is an empty name.
  explicit RewardsPageScreenTest(std::string scenario = {}) : client(std::move(scenario)) {}

  void SetUp() override {
    ASSERT_TRUE(client.StartInMain());
    ASSERT_TRUE(Step([] { return Tamvire::Game::UI::ShellFacts::LoadingScreenGone(); }));
    rewards = Tamvire::Game::GameRoot::Instance()->GetController<RewardsAchievementsController>();
    navigator = dynamic_cast<PageNavigatorManager*>(PageNavigatorManager::Instance());
    page = FindPage<RewardsPage>(NavigationPageTypes::Rewards);
    ASSERT_NE(page, nullptr);
    auto* bar = engine::GameObject::FindObjectOfType<Tamvire::Game::Views::MainHomeNavBar>(true);
    ASSERT_NE(bar, nullptr);
    engine::GameObject* button = Descendant(bar->gameObject(), "RewardsButton");
    ASSERT_NE(button, nullptr);
    client.harness.Driver().Step(20);
    // Cleared before the click, so the record starts with what opening the page causes.
    Peer().ClearRequests();
    client.Click(*button);
    ASSERT_TRUE(Step([&] { return navigator->SelectedPage() == NavigationPageTypes::Rewards; }));
    // The list must be filled before RowsShown is asked, because that check is also true for an
    // empty list.
    ASSERT_TRUE(Step([&] { return page->Rewards().size() == 3u && Row(kCoinId) != nullptr; })) << "the inbox";
    // On a loaded machine the start-up's read of the inbox can still be under
    // way when the page asks again, and the rows grow in one after another: a
    // press on a row before then finds nothing.
    ASSERT_TRUE(client.harness.RunUntilSettled());
    ASSERT_TRUE(Step([&] { return RowsShown(); })) << "the rows at full size";
    // The page's own inbox reads are dropped here. Later tests wait for another read of the same
    // path and would otherwise find these old ones.
    Peer().ClearRequests();
  }

  // A row counts as shown once it exists and its scale has reached exactly 1, the end of its
  // growth. One row that is missing or still growing makes the whole answer false.
  bool RowsShown() const {
    for (const auto& reward : page->Rewards()) {
      RewardItemRenderer* row = page->RowOf(reward->Id());
      if (row == nullptr || row->gameObject().localScale().x != 1) return false;
    }
    return true;
  }

  bool Step(const std::function<bool()>& done, int frames = 1500) { return client.harness.StepUntil(done, frames); }
  peer::PeerServer& Peer() { return client.harness.Peer(); }

  // Null has two meanings here: the page does not list the reward, or it lists it but has no row
  // for it yet.
  RewardItemRenderer* Row(const std::string& id) const {
    for (const auto& reward : page->Rewards()) {
      if (reward->Id().ToString() == id) return page->RowOf(reward->Id());
    }
    return nullptr;
  }

  // A missing effects manager counts as nothing flying.
  bool Flying() const {
    auto* effects = Tamvire::Game::Views::VisualEffectsManager::Instance();
    return effects != nullptr && effects->TotalFlyTweenCount() > 0;
  }

  std::string CountLabel() const { return page->rewardsCountLabel->text(); }

  app_test::ClientFixture client;
  RewardsAchievementsController* rewards = nullptr;
  PageNavigatorManager* navigator = nullptr;
  RewardsPage* page = nullptr;
};

TEST_F(RewardsPageScreenTest, ListsNewestFirstAndTakesOneRewardAtATime) {
  // The promo reward comes first and the player reward last, which leaves the coin reward in the
  // middle.
  ASSERT_EQ(page->Rewards()[0]->Id().ToString(), kPromoId);
  ASSERT_EQ(page->Rewards()[2]->Id().ToString(), kPlayerId);
  EXPECT_TRUE(page->takeAllRewardsButton->interactable());
  // The expected text comes from the page's own CountText and is searched for inside the label, so
  // other text around it does not matter.
  EXPECT_NE(CountLabel().find(RewardsPage::CountText(3, 0)), std::string::npos) << CountLabel();
  // The rows: the coin reward's money panel, the player block of the rating
  // reward (a study level of 7 lights two stars), the promo reward's two panels.
  RewardItemRenderer* coin = Row(kCoinId);
  ASSERT_NE(coin, nullptr);
  // The coin reward carries money only, so the first panel is in use and the second stays hidden.
  EXPECT_TRUE(coin->awardPanels[0]->gameObject().activeSelf());
  EXPECT_EQ(coin->awardPanels[0]->gameObject().name(), "Money");
  EXPECT_FALSE(coin->awardPanels[1]->gameObject().activeSelf());
  EXPECT_EQ(coin->rewardLabel->text().find("<b>"), std::string::npos) << "the rival's name is shown as typed";
  RewardItemRenderer* player = Row(kPlayerId);
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->_rwdPlayer->activeSelf());
  int lit = 0;
  // Each active star adds 1. Five of the seven levels fill the first colour, which leaves 7 - 5 =
  // 2 lit.
  for (auto* star : player->_stars) lit += star->gameObject().activeSelf();
  EXPECT_EQ(lit, 2);

  // The coin reward: the currency flies from its row, the row turns
  // collected, the count drops.
  client.Click(coin->takeButton->gameObject());
  ASSERT_TRUE(Step([&] { return !Peer().Requests("/Rewards/take").empty(); }));
  EXPECT_EQ(Peer().Requests("/Rewards/take")[0].body, std::string("\"") + kCoinId + "\"");
  // The lock and the disabled close button hold while the take is under way. Both are released
  // only when the queue is empty again, which is what the wait further down looks for.
  EXPECT_TRUE(navigator->IsLocked()) << "a currency take locks the navigator";
  EXPECT_FALSE(page->_closeButton->interactable());
  ASSERT_TRUE(Step([&] { return Flying(); }));
  EXPECT_TRUE(coin->gained->activeSelf());
  // The count has already gone from 3 to 2 while the currency is still in flight; it does not wait
  // for the animation to end.
  EXPECT_NE(CountLabel().find(RewardsPage::CountText(2, 0)), std::string::npos) << CountLabel();
  ASSERT_TRUE(Step([&] { return page->Queue().empty() && !navigator->IsLocked(); }));
  EXPECT_TRUE(page->_closeButton->interactable());

  // The player reward: the reveal opens, the navigator stays free.
  Peer().ClearRequests();
  client.Click(player->takeButton->gameObject());
  // Checked straight after the click and again with the popup open, so a lock at either moment
  // would be noticed.
  EXPECT_FALSE(navigator->IsLocked());
  ASSERT_TRUE(Step([&] {
    auto* current = PopupsManager::Instance()->GetCurrentPopup();
    return current != nullptr && current->Type() == PopupType::OpenedStaffPackPopup;
  }));
  EXPECT_TRUE(page->Queue().empty());
  EXPECT_FALSE(navigator->IsLocked());
  // Only the promo reward is left to take.
  EXPECT_NE(CountLabel().find(RewardsPage::CountText(1, 0)), std::string::npos) << CountLabel();
}

TEST_F(RewardsPageScreenTest, TakeAllSendsOnceAndEmptiesTheList) {
  engine::GameObject& takeAll = page->takeAllRewardsButton->gameObject();
  client.Click(takeAll);
  // The second click comes while the first take-all is under way and must not send another
  // request; the count of one below depends on that.
  client.Click(takeAll);
  ASSERT_TRUE(Step([&] { return rewards->RewardsList().empty(); }));
  // The controller's list and the page's own flag are separate states, so each gets its own wait
  // before the page is checked.
  ASSERT_TRUE(Step([&] { return !page->TakeAllStarted(); }));
  const auto takes = Peer().Requests("/Rewards/take");
  ASSERT_EQ(takes.size(), 1u);
  EXPECT_EQ(takes[0].body, "\"00000000-0000-0000-0000-000000000000\"");
  EXPECT_TRUE(page->Rewards().empty());
  EXPECT_TRUE(page->rewardsEmptyRenderer->activeSelf());
  EXPECT_FALSE(page->takeAllRewardsButton->interactable());
  EXPECT_NE(CountLabel().find(RewardsPage::CountText(0, 0)), std::string::npos) << CountLabel();
}

TEST_F(RewardsPageScreenTest, PromoCodeNeedsTwoCharactersAndReloadsTheInbox) {
  page->_codeInput->text("a");
  EXPECT_FALSE(page->_codeGet->interactable());
  // One character is too short: the button is disabled, and clicking it anyway must send nothing.
  client.Click(page->_codeGet->gameObject());
  EXPECT_TRUE(Peer().Requests("/Rewards/ActivatePromocode").empty());
  page->_codeInput->text("ab");
  EXPECT_TRUE(page->_codeGet->interactable());
  client.Click(page->_codeGet->gameObject());
  // Waits for the inbox read, not for the code's request, because the read follows only after the
  // code has been accepted.
  ASSERT_TRUE(Step([&] { return !Peer().Requests("/Rewards/rewards").empty(); })) << "the inbox again after the code";
  const auto sent = Peer().Requests("/Rewards/ActivatePromocode");
  ASSERT_EQ(sent.size(), 1u);
  // The page sends capitals: "ab" was typed and "AB" goes out.
  EXPECT_EQ(sent[0].body, "\"AB\"");
}

TEST_F(RewardsPageScreenTest, MissionsShowTheSortedAchievements) {
  navigator->GotoPage(NavigationPageTypes::Missions);
  RewardsPage* missions = FindPage<RewardsPage>(NavigationPageTypes::Missions);
  ASSERT_NE(missions, nullptr);
  ASSERT_TRUE(Step([&] { return missions->AchievementRows().size() == 4u; }));
  EXPECT_EQ(Peer().Requests("/Quests/GetAchievements").size(), 1u);
  // The last row is the achievement without a target, so its progress text shows the infinity
  // sign.
  AchievementItemRenderer* endless = missions->AchievementRows()[3];
  EXPECT_NE(endless->progressText->text().find("\u221e"), std::string::npos);
  // Only the panels the reward uses are on: gold and money, but not experience.
  EXPECT_TRUE(endless->goldPanel->gameObject().activeSelf());
  EXPECT_TRUE(endless->moneyPanel->gameObject().activeSelf());
  EXPECT_FALSE(endless->expPanel->gameObject().activeSelf());
  // A second visit reuses the rows.
  navigator->GotoPage(NavigationPageTypes::Rewards);
  ASSERT_TRUE(Step([&] { return navigator->SelectedPage() == NavigationPageTypes::Rewards; }));
  navigator->GotoPage(NavigationPageTypes::Missions);
  // Every visit asks the server again, so the second one brings the count to two.
  ASSERT_TRUE(Step([&] { return Peer().Requests("/Quests/GetAchievements").size() == 2u; }));
  ASSERT_TRUE(client.harness.RunUntilSettled()) << "the second list applied";
  ASSERT_EQ(missions->AchievementRows().size(), 4u);
  // The same pointer shows that the row was reused, and the size of four shows that the second
  // list added no duplicates.
  EXPECT_EQ(missions->AchievementRows()[3], endless);
}

// The page's first frame can come after the inbox has been answered: the
// reply is applied before the page starts, and starting must not switch the
// take-all button back off. Waiting for the reply before any frame runs puts
// the two in that order every time.
TEST(RewardsPageFirstFrameTest, AnInboxAnsweredBeforeThePageStartsKeepsTakeAllOn) {
  app_test::ClientFixture client;
  ASSERT_TRUE(client.StartInMain());
  ASSERT_TRUE(client.harness.StepUntil([] { return Tamvire::Game::UI::ShellFacts::LoadingScreenGone(); }));
  // Lets the start-up's own inbox read finish first, so that the request awaited below can only
  // come from the page.
  ASSERT_TRUE(client.harness.RunUntilSettled());
  auto* navigator = dynamic_cast<PageNavigatorManager*>(PageNavigatorManager::Instance());
  RewardsPage* page = FindPage<RewardsPage>(NavigationPageTypes::Rewards);
  ASSERT_NE(page, nullptr);
  client.harness.Peer().ClearRequests();
  navigator->GotoPage(NavigationPageTypes::Rewards);
  // The limit is in seconds, not frames, because no frame may run before the answer is in.
  ASSERT_TRUE(client.harness.Peer().WaitForRequests(1, std::chrono::seconds(10)));
  ASSERT_TRUE(client.harness.AwaitAnswers());
  ASSERT_TRUE(client.harness.StepUntil([&] { return page->Rewards().size() == 3u; })) << "the inbox";
  ASSERT_TRUE(client.harness.RunUntilSettled());
  // The three rewards were applied before the page started, so starting must leave the button on,
  // the empty notice off and the count at 3.
  EXPECT_TRUE(page->takeAllRewardsButton->interactable());
  EXPECT_FALSE(page->rewardsEmptyRenderer->activeSelf());
  EXPECT_NE(page->rewardsCountLabel->text().find(RewardsPage::CountText(3, 0)), std::string::npos);
}

class RewardsErrorsScreenTest : public RewardsPageScreenTest {
 protected:
  RewardsErrorsScreenTest() : RewardsPageScreenTest("rewards-errors") {}
};

TEST_F(RewardsErrorsScreenTest, AFailedTakeGivesTheButtonBackAndKeepsTheCount) {
  RewardItemRenderer* coin = Row(kCoinId);
  ASSERT_NE(coin, nullptr);
  client.Click(coin->takeButton->gameObject());
  // The same end state as after a successful take: the queue is empty and the lock is gone. A
  // refusal must not leave the page blocked.
  ASSERT_TRUE(Step([&] { return page->Queue().empty() && !navigator->IsLocked(); }));
  // The row is back as it was before the click: button visible, no collected mark, no spinner.
  EXPECT_TRUE(coin->takeButton->gameObject().activeSelf());
  EXPECT_FALSE(coin->gained->activeSelf());
  EXPECT_FALSE(coin->spinner->activeSelf());
  EXPECT_EQ(rewards->RewardsCount(), 3);
  EXPECT_NE(CountLabel().find(RewardsPage::CountText(3, 0)), std::string::npos) << CountLabel();

  // The inbox is read once more after the refusal.
  ASSERT_TRUE(Step([&] { return Peer().Requests("/Rewards/rewards").size() == 1u; }));
  client.harness.AwaitAnswers();
  // The next click waits until no popup is pending and the preloader is down, since either could
  // stand in its way.
  ASSERT_TRUE(Step([] {
    auto* popups = PopupsManager::Instance();
    return popups->PendingRequests().empty() && !popups->PreloaderShowing();
  }));

  // A refused take-all offers itself again.
  Peer().ClearRequests();
  ASSERT_TRUE(page->takeAllRewardsButton->interactable());
  client.Click(page->takeAllRewardsButton->gameObject());
  // The request is awaited first because the flag is also false before the take-all begins;
  // checking it alone could succeed too early.
  ASSERT_TRUE(Step([&] { return !Peer().Requests("/Rewards/take").empty(); }));
  ASSERT_TRUE(Step([&] { return !page->TakeAllStarted(); }));
  EXPECT_TRUE(page->takeAllRewardsButton->interactable());
  // The refused take-all removed nothing, so all three rewards can still be taken.
  EXPECT_EQ(rewards->RewardsList().size(), 3u);
}

}  // namespace
}  // namespace progression_rewards_test

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Toggle.h"
#include "game/progression/DailyTasksController.h"
#include "home/page/HomePageTemplate.h"
#include "progression/daily/DailyTaskItemRenderer.h"
#include "progression/daily/DailyTasksPage.h"
#include "progression/rush/RushPage.h"
#include "progression/rush/RushRewardRenderer.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/root/GameRoot.h"
#include "tests/app/client/ClientFixture.h"
#include "toolkit/widgets/ShellFacts.h"

// The daily tasks screen against the stand-in server: reached from the home
// page, its rows, the take queue and the go-tos, and the rush tab.
namespace progression_daily_page_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::Navigation::PageNavigatorManager;
using Tamvire::Game::Views::Pages::DailyTasksPage;
using Tamvire::Game::Views::Renderers::DailyTaskItemRenderer;
using Tamvire::Game::Views::Renderers::RushRewardRenderer;
using Type = DailyTaskItemRenderer::DailyTaskType;
using peer::ScriptedAnswer;

class DailyTasksPageTest : public ::testing::Test {
 protected:
  explicit DailyTasksPageTest(std::string scenario = {}) : client(std::move(scenario)) {}
  void SetUp() override {
    ASSERT_TRUE(client.StartInMain());
    ASSERT_TRUE(client.harness.StepUntil([] { return Tamvire::Game::UI::ShellFacts::LoadingScreenGone(); }));
    Peer().ClearRequests();
  }
  peer::PeerServer& Peer() { return client.harness.Peer(); }
  static bool OnTop(engine::GameObject& object) {
    const engine::Rect rect = engine::RectTransformUtility::GetScreenRect(*engine::RectTransform::Of(&object));
    const auto hits = engine::EventSystem::current().RaycastAll(rect.center());
    return !hits.empty() && hits.front().gameObject.Get() == &object;
  }
  // Clicks once the object is laid out and the topmost under its centre.
  void Press(engine::GameObject& object) {
    ASSERT_TRUE(client.harness.StepUntil([&] { return object.activeInHierarchy() && OnTop(object); }))
        << object.name();
    client.Click(object);
  }
  static DailyTasksPage* PageOf(NavigationPageTypes type) {
    for (auto* page : engine::GameObject::FindObjectsOfType<DailyTasksPage>(true)) {
      if (page->_page == type) return page;
    }
    return nullptr;
  }
  static DailyTaskItemRenderer* RowOf(DailyTasksPage& page, Type type) {
    for (auto* row : page.Rows()) {
      if (row->Model() && row->Model()->Id == type) return row;
    }
    return nullptr;
  }
  // The home page's daily link, then the page with its rows.
  DailyTasksPage* OpenFromHome() {
    auto* navigator = PageNavigatorManager::Instance();
    engine::GameObject* link = nullptr;
    for (auto* rect : engine::GameObject::FindObjectsOfType<engine::RectTransform>(true)) {
      if (rect->gameObject().name() == Tamvire::Game::Views::HomePageTemplate::DailyTasksLink) link = &rect->gameObject();
    }
    if (link == nullptr) return nullptr;
    Press(*link);
    DailyTasksPage* page = PageOf(NavigationPageTypes::DailyTasks);
    if (!client.harness.StepUntil([&] {
          return navigator->SelectedPage() == NavigationPageTypes::DailyTasks && page && !page->Rows().empty();
        })) {
      return nullptr;
    }
    return page;
  }

  app_test::ClientFixture client;
};

TEST_F(DailyTasksPageTest, TheHomeLinkOpensThePageWhereATakeQueuesAndFliesAndGoTosWaitForIt) {
  DailyTasksPage* page = OpenFromHome();
  ASSERT_NE(page, nullptr);
  // The summary task has only the summary row, with its not-complete button.
  ASSERT_EQ(page->Rows().size(), 2u);
  EXPECT_EQ(RowOf(*page, Type::CompleteAllDailyQuests), nullptr);
  DailyTaskItemRenderer* summary = page->SummaryRow();
  ASSERT_NE(summary, nullptr);
  EXPECT_EQ(summary->Model()->Id, Type::CompleteAllDailyQuests);
  EXPECT_TRUE(summary->_buttonNotComplete->gameObject().activeSelf());
  EXPECT_FALSE(summary->_buttonGoto->gameObject().activeSelf());
  // 4 of 3 shows 3 of 3 and the take; 1 of 2 its go-to.
  DailyTaskItemRenderer* play = RowOf(*page, Type::MatchPlay);
  DailyTaskItemRenderer* win = RowOf(*page, Type::MatchWin);
  ASSERT_NE(play, nullptr);
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(play->_progressText->text(), "<b>3</b>/<size=27>3</size>");
  EXPECT_TRUE(play->_buttonGainReward->gameObject().activeSelf());
  EXPECT_TRUE(win->_buttonGoto->gameObject().activeSelf());
  // Without a rush the rush points stay hidden.
  EXPECT_FALSE(play->_rushPanel->activeSelf());
  EXPECT_EQ(page->_timer->text().size(), 8u);

  // The take: the bare type, the navigator locked, a go-to meanwhile ignored.
  auto* navigator = PageNavigatorManager::Instance();
  ScriptedAnswer held = ScriptedAnswer::Json(200, "true");
  held.hold = "take";
  Peer().Route("/Quests/GetCollectReward", held);
  Press(play->_buttonGainReward->gameObject());
  ASSERT_TRUE(client.harness.StepUntilRequested("/Quests/GetCollectReward"));
  EXPECT_EQ(Peer().Requests("/Quests/GetCollectReward")[0].body, "2");
  EXPECT_EQ(page->Queue().size(), 1u);
  EXPECT_TRUE(navigator->IsLocked());
  EXPECT_TRUE(play->_spinner->activeSelf());
  page->OnGoTo(Type::MatchWin);
  client.harness.Driver().Step(3);
  EXPECT_EQ(navigator->SelectedPage(), NavigationPageTypes::DailyTasks);
  Peer().Release("take");
  ASSERT_TRUE(client.harness.StepUntil([&] { return page->Queue().empty(); }));
  EXPECT_TRUE(play->taken->activeSelf());
  EXPECT_FALSE(play->_spinner->activeSelf());
  ASSERT_TRUE(client.harness.StepUntil([&] { return !navigator->IsLocked(); }));

  // A go-to with the queue empty leads where the task is done.
  Press(win->_buttonGoto->gameObject());
  ASSERT_TRUE(client.harness.StepUntil([&] { return navigator->SelectedPage() == NavigationPageTypes::Matches; }));
}

TEST_F(DailyTasksPageTest, AFailedTakeGivesTheButtonBackAndATaskWithoutCoinsGoesOnAtOnce) {
  DailyTasksPage* page = OpenFromHome();
  ASSERT_NE(page, nullptr);
  DailyTaskItemRenderer* play = RowOf(*page, Type::MatchPlay);
  ASSERT_NE(play, nullptr);
  Peer().Script("/Quests/GetCollectReward", {ScriptedAnswer::Json(500, "")});
  Press(play->_buttonGainReward->gameObject());
  ASSERT_TRUE(client.harness.StepUntil([&] { return page->Queue().empty(); }));
  EXPECT_TRUE(play->_buttonGainReward->gameObject().activeSelf());
  EXPECT_FALSE(play->_spinner->activeSelf());
  EXPECT_FALSE(PageNavigatorManager::Instance()->IsLocked());

  // Only rush points: nothing flies, and the queue does not wait for a landing.
  Peer().Script("/Quests/GetCollectReward", {});
  play->Model()->RewardMoney = 0;
  play->SetModel(play->Model(), false, false);
  Press(play->_buttonGainReward->gameObject());
  ASSERT_TRUE(client.harness.StepUntil([&] { return page->Queue().empty() && play->taken->activeSelf(); }));
}

TEST_F(DailyTasksPageTest, TheCountdownAsksOnceAtZeroAndAgainOnlyAfterTheRetryDelay) {
  DailyTasksPage* page = OpenFromHome();
  ASSERT_NE(page, nullptr);
  auto* daily = Tamvire::Game::GameRoot::Instance()->GetController<Tamvire::Game::Controllers::DailyTasksController>();
  // The reset has passed and the server does not answer the refresh.
  const auto keepPast = [daily] {
    if (daily->Model()) daily->Model()->Time = 1;
  };
  Peer().Script("/Quests/GetDailyQuests", {ScriptedAnswer::Json(500, "")});
  client.harness.AwaitAnswers();
  Peer().ClearRequests();
  ASSERT_TRUE(client.harness.StepUntilRequested("/Quests/GetDailyQuests", 1, hockey_test::ShellHarness::kRealTimeBound, keepPast));
  EXPECT_TRUE(page->IsUpdating());
  EXPECT_EQ(page->_timer->text(), "00:00:00");
  client.harness.StepFrames(300);
  EXPECT_EQ(Peer().Requests("/Quests/GetDailyQuests").size(), 1u);
  // After the retry delay the mark is gone and the countdown asks again.
  ASSERT_TRUE(client.harness.StepUntilRequested("/Quests/GetDailyQuests", 2, std::chrono::seconds(20), keepPast));
}

TEST(RushRewardLookTest, EachRewardTypeHasItsLookAndExcellenceItsIcon) {
  using T = RushRewardRenderer::RushRewardType;
  using L = RushRewardRenderer::Look;
  struct Row {
    T type;
    L look;
    int icon;
  };
  for (const Row& row : {Row{T::Money, L::Money, -1}, Row{T::CityVoucher, L::Voucher, -1},
                         Row{T::CaptainExp, L::Exp, -1}, Row{T::Player, L::Player, -1},
                         Row{T::CardPhys, L::CardPhys, -1}, Row{T::PartyCard, L::PartyCard, -1},
                         Row{T::ExcCurrency, L::Exc, 0}, Row{T::ExcTokenUniversal, L::Exc, 1},
                         Row{T::ExcTokenBranch5, L::Exc, 6}, Row{static_cast<T>(3), L::None, -1}}) {
    EXPECT_EQ(RushRewardRenderer::LookOf(row.type), row.look) << static_cast<int>(row.type);
    EXPECT_EQ(RushRewardRenderer::ExcIconOf(row.type), row.icon) << static_cast<int>(row.type);
  }
}

class DailyTasksRushTest : public DailyTasksPageTest {
 protected:
  DailyTasksRushTest() : DailyTasksPageTest("events-running") {}
};

TEST_F(DailyTasksRushTest, TheRushTabShowsTheTrackAndTakesAReadyReward) {
  // The rush tab's own page first: it opens on the rush panel.
  auto* navigator = PageNavigatorManager::Instance();
  navigator->GotoPage(NavigationPageTypes::DailyTasksActiv);
  DailyTasksPage* activ = PageOf(NavigationPageTypes::DailyTasksActiv);
  ASSERT_NE(activ, nullptr);
  ASSERT_TRUE(client.harness.StepUntil([&] {
    return navigator->SelectedPage() == NavigationPageTypes::DailyTasksActiv && activ->_rushPage->rewards[0]->Initialised();
  }));
  EXPECT_TRUE(activ->_panelRush->activeSelf());
  EXPECT_FALSE(activ->_panelTasks->activeSelf());
  EXPECT_TRUE(activ->_tgRush->isOn());
  navigator->GotoPage(NavigationPageTypes::Home);
  ASSERT_TRUE(client.harness.StepUntil([&] { return navigator->SelectedPage() == NavigationPageTypes::Home; }));
  DailyTasksPage* page = OpenFromHome();
  ASSERT_NE(page, nullptr);
  // With the rush running every row shows its rush points.
  for (auto* row : page->Rows()) EXPECT_TRUE(row->_rushPanel->activeSelf());
  EXPECT_TRUE(page->_headerRush->activeSelf());
  Press(page->_tgRush->gameObject());
  ASSERT_TRUE(client.harness.StepUntil([&] {
    return page->_rushPage && page->_rushPage->rewards.size() >= 6 && page->_rushPage->rewards[0]->Initialised();
  }));
  auto* rush = page->_rushPage;
  EXPECT_EQ(rush->progressLabel->text(), "<b>140</b>/<size=27>300</size>");
  // Three thresholds, four marks: the thresholds and the last.
  EXPECT_EQ(rush->marks[0].Points->text(), "100");
  EXPECT_EQ(rush->marks[1].Points->text(), "200");
  EXPECT_EQ(rush->marks[2].Points->text(), "300");
  EXPECT_EQ(rush->marks[3].Points->text(), "300");
  // Sorted by id: 11 is ready, 12 waits for stage 2, 21 for its threshold.
  RushRewardRenderer* first = rush->rewards[0];
  EXPECT_EQ(first->RewardId(), 11);
  EXPECT_TRUE(first->bTake->activeSelf());
  EXPECT_TRUE(rush->rewards[1]->bLocked->activeSelf());
  EXPECT_TRUE(rush->rewards[2]->bLocked->activeSelf());
  Press(*first->bTake);
  ASSERT_TRUE(client.harness.StepUntil([&] { return first->bGained->activeSelf(); }));
  // Only the panel on screen takes: one request, though both pages have a panel.
  client.harness.AwaitAnswers();
  ASSERT_EQ(Peer().Requests("/Rush/TakeReward").size(), 1u);
  EXPECT_EQ(Peer().Requests("/Rush/TakeReward").back().body, "11");

  // A shorter track: surplus marks and rows hide; a largest threshold of 0 leaves the bar empty.
  Peer().Script("/Rush/GetRush", {ScriptedAnswer::Json(200, R"({"EndAt": "@utc+600", "Points": 5,
      "RewardLevels": [0, 0], "Rewards": [{"Id": 11, "RewardType": 4, "Amount": 1}, {"Id": 41, "RewardType": 2}]})")});
  rush->FillPage();
  ASSERT_TRUE(client.harness.StepUntil([&] { return !rush->rewards[2]->gameObject().activeSelf(); }));
  EXPECT_EQ(rush->progressLabel->text(), "<b>0</b>/<size=27>0</size>");
  auto* controller = Tamvire::Game::GameRoot::Instance()->GetController<Tamvire::Game::Controllers::RushController>();
  EXPECT_FLOAT_EQ(Tamvire::Game::Views::Pages::RushPage::FillOf(*controller->RushDto), 0.0F);
  EXPECT_TRUE(rush->marks[1].Transform->gameObject().activeSelf());
  EXPECT_FALSE(rush->marks[2].Transform->gameObject().activeSelf());
  // An id past the thresholds is a locked row.
  EXPECT_EQ(rush->rewards[1]->RewardId(), 41);
  EXPECT_TRUE(rush->rewards[1]->bLocked->activeSelf());
  // "no_rush" sends the screen to the time without rush.
  Peer().Script("/Rush/GetRush", {ScriptedAnswer::BadRequest({{"", {"no_rush"}}})});
  rush->FillPage();
  ASSERT_TRUE(client.harness.StepUntil([&] { return page->_panelTasks->activeSelf(); }));
  EXPECT_FALSE(page->_panelRush->activeSelf());
  EXPECT_TRUE(page->_tgTasks->isOn());
  EXPECT_TRUE(page->_headerNoRush->activeSelf());
}

}  // namespace
}  // namespace progression_daily_page_test

/*
 * Checks the tutorial checklist from its static functions up to clicks in a running client. The
 * plain tests feed hand-built steps to the ordering, badge and reward-kind functions. The fixture
 * tests start a client against a scripted peer, act through the page or its buttons, step frames
 * until the awaited state appears, and then compare the recorded requests with what the page
 * shows. The request log is shared by the whole client, so it is cleared shortly before an action
 * whose requests are counted. The page shows one half at a time, main or city, chosen by its mode.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/progression/TutorialProgress.h"
#include "progression/pages/TutorialTasksPage.h"
#include "progression/renderers/TutorialTaskItemRenderer.h"
#include "progression/views/TutorialTasksButton.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "tests/app/client/ClientFixture.h"
#include "toolkit/widgets/ShellFacts.h"

namespace progression_tutorial_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::Navigation::PageNavigatorManager;
using Tamvire::Game::Views::TutorialTasksButton;
using Tamvire::Game::Views::Pages::TutorialTasksPage;
using Tamvire::Game::Views::Renderers::TutorialTaskItemRenderer;
using Type = TutorialTasksPage::TutorialStepType;
using Mode = TutorialTasksPage::Mode;
using Step = TutorialTasksPage::TutorialStepDto;
using peer::ScriptedAnswer;

// Builds steps from rows of type, completed and collected, in the order given. The reward amounts
// keep their defaults, so these steps suit the ordering and badge checks but not the reward kinds.
TutorialTasksPage::Steps StepsOf(std::vector<std::tuple<Type, bool, bool>> rows) {
  TutorialTasksPage::Steps steps;
  for (auto [type, completed, collected] : rows) {
    auto step = std::make_shared<Step>();
    step->Type = type;
    step->IsCompleted = completed;
    step->IsRewardCollected = collected;
    steps.push_back(step);
  }
  return steps;
}

// Reduces the steps to their types, so that an order can be compared as a plain vector.
std::vector<Type> TypesOf(const TutorialTasksPage::Steps& steps) {
  std::vector<Type> types;
  for (const auto& step : steps) types.push_back(step->Type);
  return types;
}

TEST(TutorialTasksOrderTest, MovesTheDailyTasksToTheEmailPlaceThenThePacksAndTheCaptainFirst) {
  struct Row {
    const char* name;
    std::vector<Type> server;
    std::vector<Type> shown;
  };
  using T = Type;
  // The first two rows fit one rule: take the daily tasks out, then insert them at the index the
  // e-mail had before. In the first the e-mail is at 3 and the daily tasks come from 5, so they
  // land at 3 and push the e-mail to 4. In the second the e-mail is at 4 but slips to 3 when the
  // daily tasks leave index 1, so inserting at 4 puts them behind it.
  const std::vector<Row> rows = {
      {"e-mail before the daily tasks: they end right before it",
       {T::Replacement, T::Castling, T::SetCard, T::LinkEmail, T::CollectReward, T::AllDailyTasks, T::OpenDailyPack,
        T::OpenPaidPack, T::CreateCaptain},
       {T::CreateCaptain, T::OpenDailyPack, T::OpenPaidPack, T::Replacement, T::Castling, T::SetCard,
        T::AllDailyTasks, T::LinkEmail, T::CollectReward}},
      {"the daily tasks before the e-mail: they end right after it",
       {T::Replacement, T::AllDailyTasks, T::Castling, T::SetCard, T::LinkEmail, T::CollectReward},
       {T::Replacement, T::Castling, T::SetCard, T::LinkEmail, T::AllDailyTasks, T::CollectReward}},
      {"missing steps are skipped", {T::Castling, T::OpenPaidPack}, {T::Castling, T::OpenPaidPack}},
      {"the daily tasks without the e-mail stay", {T::AllDailyTasks, T::Castling}, {T::AllDailyTasks, T::Castling}},
  };
  for (const Row& row : rows) {
    std::vector<std::tuple<Type, bool, bool>> input;
    for (Type type : row.server) input.emplace_back(type, false, false);
    TutorialTasksPage::Steps steps = StepsOf(input);
    // Reorders in place, so the expected order is read from the same vector.
    TutorialTasksPage::Reorder(steps);
    EXPECT_EQ(TypesOf(steps), row.shown) << row.name;
  }
}

TEST(TutorialTasksBadgeTest, CountsTheRewardsWaitingInAHalf) {
  // In the main half one reward waits (Replacement), one is collected and one step is unfinished,
  // which gives a badge of 1. The city half has a single step, already collected, which gives no
  // badge.
  const auto steps = StepsOf({{Type::Replacement, true, false},
                              {Type::Castling, true, true},
                              {Type::SetCard, false, false},
                              {Type::CityPlayMatch, true, true}});
  // The reverse case: the main half has nothing left to collect, while the city half has one
  // reward waiting.
  const auto collected = StepsOf({{Type::Replacement, true, true}, {Type::CityPlayMatch, true, false}});
  struct Row {
    const char* name;
    const TutorialTasksPage::Steps* steps;
    std::optional<int> count;
    Mode mode;
    std::optional<int> badge;
  };
  // Once there is data the sign-in's count is ignored: the rows that pass 7 still expect 1 or
  // nothing. Without data the count serves the main half alone, and a count of 0 gives no badge
  // instead of a badge reading 0.
  const std::vector<Row> rows = {
      {"no data, the sign-in's count", nullptr, 3, Mode::Main, 3},
      {"no data, a count of 0", nullptr, 0, Mode::Main, std::nullopt},
      {"no data, no count", nullptr, std::nullopt, Mode::Main, std::nullopt},
      {"no data in the city", nullptr, 3, Mode::City, std::nullopt},
      {"data: completed and not collected", &steps, 7, Mode::Main, 1},
      {"data: the half all collected", &collected, 7, Mode::Main, std::nullopt},
      {"data: the city half all collected", &steps, std::nullopt, Mode::City, std::nullopt},
      {"data: a city reward waiting", &collected, std::nullopt, Mode::City, 1},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(TutorialTasksPage::BadgeOf(row.steps, row.count, row.mode), row.badge) << row.name;
  }
  // An empty list counts as completed, since no step in it is left open.
  EXPECT_TRUE(TutorialTasksPage::GetIsAllCompleted({}, Mode::City));
}

TEST(TutorialTaskKindTest, GoldBeforeCoinsBeforeCityMoneyElseCoins) {
  // The rewards are added one after another and none is cleared, so each check shows the newly set
  // reward winning over those already there. Money is expected twice: first as the fallback with
  // no reward set, then for a real coin reward that outranks the city money.
  Step step;
  EXPECT_EQ(TutorialTaskItemRenderer::KindOf(step), Tamvire::Game::Models::RTE::Money);
  step.CityReward = 5;
  EXPECT_EQ(TutorialTaskItemRenderer::KindOf(step), Tamvire::Game::Models::RTE::CityMoney);
  step.MoneyReward = 5;
  EXPECT_EQ(TutorialTaskItemRenderer::KindOf(step), Tamvire::Game::Models::RTE::Money);
  step.GoldReward = 1;
  EXPECT_EQ(TutorialTaskItemRenderer::KindOf(step), Tamvire::Game::Models::RTE::Gold);
}

// Brings a client to the main scene with the loading screen gone and the request log empty. The
// page pointer is borrowed from the scene, so it must not be used after a test destroys the page.
class TutorialTasksPageTest : public ::testing::Test {
 protected:
  explicit TutorialTasksPageTest(std::string scenario = {}) : client(std::move(scenario)) {}
  void SetUp() override {
    ASSERT_TRUE(client.StartInMain());
    ASSERT_TRUE(client.harness.StepUntil([] { return Tamvire::Game::UI::ShellFacts::LoadingScreenGone(); }));
    page = TutorialTasksPage::Instance();
    ASSERT_NE(page, nullptr);
    // Start-up sends requests of its own; without this they would be counted as the test's.
    Peer().ClearRequests();
  }
  peer::PeerServer& Peer() { return client.harness.Peer(); }
  // Waits for the answers under way, then runs five more frames so that their follow-up work can
  // happen. The checks that nothing was sent depend on it, because a request that comes late would
  // otherwise be missed.
  void Settle() {
    client.harness.AwaitAnswers();
    client.harness.Driver().Step(5);
  }
  // The checklist's requests since the last clear.
  std::size_t TutorialRequests() {
    std::size_t count = 0;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix;
    // a path with the word further on is not counted.
    for (const auto& request : Peer().Requests()) count += request.path.rfind("/Tutorial/", 0) == 0 ? 1 : 0;
    return count;
  }
  std::vector<std::string> Bodies(const std::string& path) {
    std::vector<std::string> bodies;
    for (const auto& request : Peer().Requests(path)) bodies.push_back(request.body);
    return bodies;
  }
  // Whether a press at the object's centre reaches the object itself.
  static bool OnTop(engine::GameObject& object) {
    // The hit test works in screen coordinates, so the object's rectangle is converted before its
    // centre is taken.
    const engine::Rect rect = engine::RectTransformUtility::GetScreenRect(*engine::RectTransform::Of(&object));
    const auto hits = engine::EventSystem::current().RaycastAll(rect.center());
    // The front hit must be this very object. A child or an overlay lying over the centre makes
    // the answer false, as does a ray that hits nothing.
    return !hits.empty() && hits.front().gameObject.Get() == &object;
  }
  // Finds the visible row for a type, or null when there is none. Inactive rows are passed over,
  // because rows are kept for reuse and a hidden one must not match by a step it may still hold.
  TutorialTaskItemRenderer* RowOf(Type type) {
    for (TutorialTaskItemRenderer* row : page->Rows()) {
      if (row->gameObject().activeSelf() && row->Step() && row->Step()->Type == type) return row;
    }
    return nullptr;
  }

  app_test::ClientFixture client;
  TutorialTasksPage* page = nullptr;
};

TEST_F(TutorialTasksPageTest, ReportsPassEveryGateBeforeTheyAreSent) {
  // The sign-in's count offers the main half.
  ASSERT_TRUE(client.harness.StepUntil([&] { return page->ButtonShown(Mode::Main); }));
  // Cleared again, since frames have run since the setup while waiting for the button.
  Peer().ClearRequests();
  // The city half is not offered: its reports send nothing.
  TutorialTasksPage::AddProgress(Type::CityPlayMatch);
  Settle();
  EXPECT_EQ(TutorialRequests(), 0u);

  // Without data: one load, then the report; a second report meanwhile is dropped.
  TutorialTasksPage::AddProgress(Type::SetCard);
  // Called with no frame in between, so the load started by the first report is still under way.
  TutorialTasksPage::AddProgress(Type::Castling);
  // The load, the report, and the reload after the report.
  ASSERT_TRUE(client.harness.StepUntil([&] { return Peer().Requests("/Tutorial/GetTutorialUserData").size() == 2; }));
  // The wait above ends as soon as the second load is seen. Settling gives a third one time to
  // show up before the exact count is checked.
  Settle();
  EXPECT_EQ(Peer().Requests("/Tutorial/GetTutorialUserData").size(), 2u);
  // The body is the bare number of the type, here 8 for SetCard. The single entry also shows that
  // the Castling report was dropped and not merely delayed.
  EXPECT_EQ(Bodies("/Tutorial/AddTutorialProgress"), (std::vector<std::string>{"8"}));

  struct Row {
    const char* name;
    Type type;
    bool sent;
  };
  // These rows run with the checklist loaded and the main half on offer, so what decides is the
  // step itself. A type that has no step is still sent; only a step already completed holds its
  // report back.
  const std::vector<Row> rows = {
      {"a step already completed", Type::Replacement, false},
      {"a step not yet completed", Type::OpenPaidPack, true},
      {"a type without a step", Type::FootballPower, true},
  };
  for (const Row& row : rows) {
    Peer().ClearRequests();
    TutorialTasksPage::AddProgress(row.type);
    if (row.sent) {
      // A report that went through reloads the checklist.
      EXPECT_TRUE(client.harness.StepUntil([&] { return !Peer().Requests("/Tutorial/GetTutorialUserData").empty(); }))
          << row.name;
    }
    Settle();
    const auto sent = Bodies("/Tutorial/AddTutorialProgress");
    EXPECT_EQ(sent.size(), row.sent ? 1u : 0u) << row.name;
    // The size check above does not stop the test when it fails, so emptiness is tested again
    // before the first body is read.
    if (row.sent && !sent.empty()) {
      EXPECT_EQ(sent[0], std::to_string(static_cast<int>(row.type))) << row.name;
      EXPECT_EQ(Peer().Requests("/Tutorial/GetTutorialUserData").size(), 1u) << row.name;
    }
  }

  // The main half all collected: nothing more is sent, and its button goes.
  Peer().Script("/Tutorial/GetTutorialUserData",
                {ScriptedAnswer::Json(200, R"({"Steps": [{"Type": 4, "IsCompleted": true, "IsRewardCollected": true}]})")});
  bool loaded = false;
  page->UpdateData(true, [&] { loaded = true; });
  ASSERT_TRUE(client.harness.StepUntil([&] { return loaded; }));
  EXPECT_FALSE(page->ButtonShown(Mode::Main));
  Peer().ClearRequests();
  // The same type was sent a moment ago in the table. The one thing that has changed is that the
  // main half is now all collected, so that is the gate being tested.
  TutorialTasksPage::AddProgress(Type::FootballPower);
  Settle();
  EXPECT_EQ(TutorialRequests(), 0u);

  // Without the page nothing is sent.
  engine::Destroy(&page->gameObject());
  // The destroyed page is given frames to go before Instance is expected to be null.
  client.harness.Driver().Step(2);
  EXPECT_EQ(TutorialTasksPage::Instance(), nullptr);
  // This type was sent in the table while the page existed, so silence here comes from the missing
  // page.
  TutorialTasksPage::AddProgress(Type::OpenPaidPack);
  Settle();
  EXPECT_EQ(TutorialRequests(), 0u);
}

TEST_F(TutorialTasksPageTest, HomeButtonOpensTheChecklistWhereARewardIsCollectedAndAGoToLeads) {
  TutorialTasksButton* button = TutorialTasksButton::Of(false);
  ASSERT_NE(button, nullptr);
  auto* navigator = PageNavigatorManager::Instance();
  ASSERT_EQ(navigator->SelectedPage(), NavigationPageTypes::Home);
  // Before the checklist's data the badge shows the sign-in's count.
  ASSERT_TRUE(client.harness.StepUntil([&] {
    return button->gameObject().activeInHierarchy() && button->badge->activeSelf() && button->badgeText->text() == "4";
  }));

  client.Click(button->button->gameObject());
  ASSERT_TRUE(client.harness.StepUntil([&] {
    // Both conditions are awaited, because the page can be selected before its data has arrived.
    return navigator->SelectedPage() == NavigationPageTypes::TutorialTasks && page->Data() != nullptr;
  }));
  // The badge now follows the loaded data and drops from the sign-in's 4 to 1, although no reward
  // has been taken yet.
  EXPECT_EQ(page->CurMode, Mode::Main);
  // The data's count: one step done and not collected.
  EXPECT_EQ(button->badgeText->text(), "1");
  ASSERT_NE(page->SummaryRow(), nullptr);
  ASSERT_TRUE(page->SummaryRow()->Step());
  EXPECT_EQ(page->SummaryRow()->Step()->Type, Type::AllTutorial);
  // Shown in display order, the summary apart.
  std::vector<Type> shown;
  for (auto* row : page->Rows()) {
    if (row->gameObject().activeSelf()) shown.push_back(row->Step()->Type);
  }
  EXPECT_EQ(shown, (std::vector<Type>{Type::CreateCaptain, Type::OpenDailyPack, Type::OpenPaidPack, Type::Replacement,
                                      Type::CollectReward, Type::AllDailyTasks, Type::LinkEmail}));
  // Three row states are covered: a waiting reward shows the take button, a collected one shows
  // the taken mark, and an open task, checked further down, shows the go-to.
  TutorialTaskItemRenderer* done = RowOf(Type::Replacement);
  ASSERT_NE(done, nullptr);
  ASSERT_TRUE(done->_buttonGainReward->gameObject().activeSelf());
  EXPECT_FALSE(done->_buttonGoto->gameObject().activeSelf());
  TutorialTaskItemRenderer* collected = RowOf(Type::OpenDailyPack);
  EXPECT_TRUE(collected->taken->activeSelf());
  EXPECT_FALSE(collected->_buttonGoto->gameObject().activeSelf());
  EXPECT_FALSE(collected->_buttonGainReward->gameObject().activeSelf());

  // The take: the bare type to the server, the gold flies, the badge goes.
  // The rows grow in and are laid out over the next frames; the take is
  // pressed once it is the topmost object under its centre.
  ASSERT_TRUE(client.harness.StepUntil([&] { return OnTop(done->_buttonGainReward->gameObject()); }));
  Peer().ClearRequests();
  client.Click(done->_buttonGainReward->gameObject());
  // The navigator is locked while the reward is being taken.
  EXPECT_TRUE(navigator->IsLocked());
  // An empty queue alone is not enough: the taken mark shows that this row's reward went through,
  // since a failed take empties the queue as well.
  ASSERT_TRUE(client.harness.StepUntil([&] { return page->Queue().empty() && done->taken->activeSelf(); }));
  EXPECT_EQ(Bodies("/Tutorial/CollectReward"), (std::vector<std::string>{"4"}));
  EXPECT_TRUE(done->Step()->IsRewardCollected);
  // The one waiting reward is gone, so the count falls from 1 to nothing and the badge is hidden.
  EXPECT_FALSE(button->badge->activeSelf());
  // The lock has to be off before the go-to below is pressed, as that press must change the page.
  ASSERT_TRUE(client.harness.StepUntil([&] { return !navigator->IsLocked(); }));

  // A go-to leads where the task is done.
  TutorialTaskItemRenderer* rewards = RowOf(Type::CollectReward);
  ASSERT_NE(rewards, nullptr);
  ASSERT_TRUE(rewards->_buttonGoto->gameObject().activeSelf());
  client.Click(rewards->_buttonGoto->gameObject());
  ASSERT_TRUE(client.harness.StepUntil([&] { return navigator->SelectedPage() == NavigationPageTypes::Rewards; }));

  // Back on the checklist, the close button goes home.
  navigator->GotoPage(NavigationPageTypes::TutorialTasks);
  // The page change takes frames, so the close button is pressed only after the checklist is
  // selected again.
  ASSERT_TRUE(client.harness.StepUntil([&] { return navigator->SelectedPage() == NavigationPageTypes::TutorialTasks; }));
  client.Click(page->_closeButton->gameObject());
  ASSERT_TRUE(client.harness.StepUntil([&] { return navigator->SelectedPage() == NavigationPageTypes::Home; }));
}

TEST_F(TutorialTasksPageTest, AFailedCollectOffersTheTakeAgain) {
  bool loaded = false;
  // Loads the data before the page is opened; the rows already exist by the time the load reports
  // back.
  page->UpdateData(true, [&] { loaded = true; });
  ASSERT_TRUE(client.harness.StepUntil([&] { return loaded; }));
  TutorialTaskItemRenderer* done = RowOf(Type::Replacement);
  ASSERT_NE(done, nullptr);
  PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::TutorialTasks);
  ASSERT_TRUE(client.harness.StepUntil([&] { return done->gameObject().activeInHierarchy(); }));
  ASSERT_TRUE(client.harness.StepUntil([&] { return OnTop(done->_buttonGainReward->gameObject()); }));
  // Scripted before the click, so that the take is the request that meets the 500.
  Peer().Script("/Tutorial/CollectReward", {ScriptedAnswer::Json(500, "")});
  client.Click(done->_buttonGainReward->gameObject());
  // A failure must also empty the queue, or later takes would wait behind it. The row then has to
  // look as it did before the press, with the lock released.
  ASSERT_TRUE(client.harness.StepUntil([&] { return page->Queue().empty(); }));
  EXPECT_TRUE(done->_buttonGainReward->gameObject().activeSelf());
  EXPECT_FALSE(done->taken->activeSelf());
  EXPECT_FALSE(done->Step()->IsRewardCollected);
  EXPECT_FALSE(PageNavigatorManager::Instance()->IsLocked());
}

TEST_F(TutorialTasksPageTest, AHalfWithMoreStepsThanRowsGetsRowsAndTheSurplusHides) {
  // The main half first, with one row; then the city half, with four.
  Peer().Script("/Tutorial/GetTutorialUserData",
                {ScriptedAnswer::Json(200, R"({"Steps": [
                  {"Type": 4, "IsCompleted": false, "IsRewardCollected": false, "MoneyReward": 10},
                  {"Type": 14, "IsCompleted": false, "IsRewardCollected": false},
                  {"Type": 1009, "IsCompleted": false, "IsRewardCollected": false, "CityReward": 5},
                  {"Type": 1001, "IsCompleted": false, "IsRewardCollected": false, "CityReward": 5},
                  {"Type": 1005, "IsCompleted": false, "IsRewardCollected": false, "CityReward": 5},
                  {"Type": 1003, "IsCompleted": true, "IsRewardCollected": false, "CityReward": 5},
                  {"Type": 1010, "IsCompleted": false, "IsRewardCollected": false}]})")});
  bool loaded = false;
  page->UpdateData(true, [&] { loaded = true; });
  ASSERT_TRUE(client.harness.StepUntil([&] { return loaded; }));
  // The answer holds seven steps, but 14 and 1010 get no row in the list. That leaves one row for
  // the main half (4) and four for the city half (1001, 1003, 1005 and 1009).
  ASSERT_EQ(page->Rows().size(), 1u);
  page->UpdateCity();
  // The mode changes within the call, so it can be checked without stepping a frame.
  EXPECT_EQ(page->CurMode, Mode::City);
  EXPECT_TRUE(page->ButtonShown(Mode::City));
  PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::TutorialTasks);
  // Counts the visible rows separately, because the row list does not shrink when a half needs
  // fewer of them.
  const auto shownCount = [&] {
    return std::count_if(page->Rows().begin(), page->Rows().end(),
                         [](TutorialTaskItemRenderer* row) { return row->gameObject().activeSelf(); });
  };
  ASSERT_TRUE(client.harness.StepUntil([&] { return page->Rows().size() == 4 && shownCount() == 4; }));
  EXPECT_NE(RowOf(Type::CityUpgradeArena), nullptr);

  // Back to the main half: its one row, the other three hidden.
  page->SetMainMode();
  // Reset because the first load left it true; the wait below would otherwise end before the new
  // load had finished.
  loaded = false;
  page->UpdateData(true, [&] { loaded = true; });
  ASSERT_TRUE(client.harness.StepUntil([&] { return loaded; }));
  // Rows are reused and not destroyed: four still exist, one is active and three are hidden.
  EXPECT_EQ(page->Rows().size(), 4u);
  EXPECT_EQ(shownCount(), 1);
  EXPECT_NE(RowOf(Type::Replacement), nullptr);
}

// Runs the same setup as its base and differs only in the scenario name handed to the client.
class TutorialTasksCityTest : public TutorialTasksPageTest {
 protected:
  TutorialTasksCityTest() : TutorialTasksPageTest("checklist-city") {}
};

TEST_F(TutorialTasksCityTest, TheCityHalfSortsItsRowsAndFliesCityMoney) {
  page->UpdateCity();
  // The mode alone would not do here, since the city data still has to be loaded.
  ASSERT_TRUE(client.harness.StepUntil([&] { return page->Data() != nullptr && page->CurMode == Mode::City; }));
  EXPECT_TRUE(page->ButtonShown(Mode::City));
  // With the log emptied here, the count awaited below shows that opening the page sends a request
  // of its own.
  Peer().ClearRequests();
  PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::TutorialTasks);
  ASSERT_TRUE(client.harness.StepUntil([&] {
    return PageNavigatorManager::Instance()->SelectedPage() == NavigationPageTypes::TutorialTasks && TutorialRequests() > 0;
  }));
  // Lets the answer to that request be applied before the rows are read.
  Settle();
  ASSERT_TRUE(client.harness.StepUntil([&] { return RowOf(Type::CityPlayMatch) != nullptr; }));
  // On screen by type, whatever the server's order.
  std::vector<std::pair<int, int>> placed;
  for (auto* row : page->Rows()) {
    // The sibling index comes first in the pair, so sorting the pairs puts them in screen order.
    // The types read off afterwards must then rise by themselves.
    if (row->gameObject().activeSelf()) placed.emplace_back(row->gameObject().GetSiblingIndex(), static_cast<int>(row->Step()->Type));
  }
  std::sort(placed.begin(), placed.end());
  std::vector<int> types;
  for (auto [index, type] : placed) types.push_back(type);
  EXPECT_EQ(types, (std::vector<int>{1001, 1003, 1005, 1009}));
  EXPECT_EQ(page->SummaryRow()->Step()->Type, Type::CityAll);

  // The city money take flies home and the queue goes on.
  TutorialTaskItemRenderer* match = RowOf(Type::CityPlayMatch);
  ASSERT_NE(match, nullptr);
  ASSERT_TRUE(client.harness.StepUntil([&] { return OnTop(match->_buttonGainReward->gameObject()); }));
  Peer().ClearRequests();
  client.Click(match->_buttonGainReward->gameObject());
  ASSERT_TRUE(client.harness.StepUntil([&] { return page->Queue().empty() && match->taken->activeSelf(); }));
  // The city half uses the same path and the same bare body as the main half; 1003 is
  // CityPlayMatch.
  EXPECT_EQ(Bodies("/Tutorial/CollectReward"), (std::vector<std::string>{"1003"}));
}

}  // namespace
}  // namespace progression_tutorial_test

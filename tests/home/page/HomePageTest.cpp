/*
 * Checks the home page against a signed-in client: the queue boxes, the reward and daily badges,
 * the end-of-season popup, the scroll to the top and the advert reward. A queue box shows the
 * plays left over the plays paid for, which the first test checks on the bare function and the
 * others on the live page. Changes come from clicks, pushed hub messages, local models with their
 * event, or scripted server answers. Most figures arrive over the network, so tests wait for a
 * condition before they compare.
 */
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "game/progression/DailyTasksController.h"
#include "game/progression/RewardsAchievementsController.h"
#include "home/page/HomePage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "tests/home/page/HomeTestSupport.h"
#include "toolkit/events/EventsManager.h"

namespace shell_home_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::Navigation::PageNavigatorManager;
using Tamvire::Game::Views::HomePage;
using ZRTools::EventsSystem::EventsManager;

// The text is tokens minus passed, over tokens: 5 and 2 give "3/5". There is no text when either
// figure is missing, when nothing is left, as with 5 and 5, or when more passed than were paid, as
// with 3 and 7.
TEST(HomePageQueueText, ShowsPlaysLeftOverPlaysQueuedWhileAQueueRuns) {
  struct Row {
    std::optional<int> tokens, passed;
    std::optional<std::string> text;
  };
  const std::vector<Row> rows = {
      {5, 5, std::nullopt},  {5, 2, "3/5"},         {5, std::nullopt, std::nullopt}, {1, 0, "1/1"},
      {0, 0, std::nullopt},  {std::nullopt, 0, std::nullopt}, {3, 7, std::nullopt},
  };
  for (const Row& row : rows) {
    // A missing figure is printed as -1 in the failure message.
    EXPECT_EQ(HomePage::QueueText(row.tokens, row.passed), row.text)
        << row.tokens.value_or(-1) << " " << row.passed.value_or(-1);
  }
}

class HomePageTest : public HomeClientTest {
 protected:
  HomePage& Page() {
    auto* page = engine::GameObject::FindObjectOfType<HomePage>(true);
    EXPECT_NE(page, nullptr);
    return *page;
  }
  // A hidden box reads as no value whatever its label still says, so stale text cannot pass for a
  // shown queue.
  static std::optional<std::string> Box(const engine::Handle<engine::GameObject>& box,
                                        const engine::Handle<engine::Label>& text) {
    if (!box->activeSelf()) return std::nullopt;
    return text->text();
  }
  std::optional<std::string> MatchBox() { return Box(Page()._robotMatchesGo, Page()._robotMatchesText); }
  std::optional<std::string> CupBox() { return Box(Page()._robotCupsGo, Page()._robotCupsText); }
};

// The scenario's figures have both queues running when the page loads.
class HomePageQueuesTest : public HomePageTest {
 protected:
  std::string Scenario() const override { return "queues"; }
};

TEST_F(HomePageQueuesTest, BothQueueBoxesShowAfterTheLoad) {
  EXPECT_EQ(MatchBox(), "3/5");
  // Four cup plays paid and one passed leave 3 of 4.
  EXPECT_EQ(CupBox(), "3/4");
}

TEST_F(HomePageQueuesTest, StopAsksFirstAndNoKeepsTheQueue) {
  Client().Peer().ClearRequests();
  Click(Page()._robotAbortMatches->gameObject());
  BasePopup* alert = TopPopup();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->Type(), PopupType::AlertPopup);
  EXPECT_TRUE(alert->_basePopupControls.yesButton->gameObject().activeSelf());
  EXPECT_TRUE(alert->_basePopupControls.noButton->gameObject().activeSelf());
  Seconds(1);
  Click(alert->_basePopupControls.noButton->gameObject());
  Seconds(1);
  EXPECT_EQ(OpenPopups(), 0u);
  // Both halves matter: no request went out, and the box still shows the old figures.
  EXPECT_TRUE(Client().Peer().Requests("Matches/BreakMatchQueued").empty());
  EXPECT_EQ(MatchBox(), "3/5");
}

TEST_F(HomePageQueuesTest, StopYesBreaksTheQueueAndAFailureKeepsIt) {
  // Matches: the server answers {TokensPayed 3, TokensPassed 6}.
  Click(Page()._robotAbortMatches->gameObject());
  Seconds(1);
  ASSERT_NE(TopPopup(), nullptr);
  Click(TopPopup()->_basePopupControls.yesButton->gameObject());
  // The answer has 3 paid and 6 passed, so nothing is left, the text is empty and the box hides.
  ASSERT_TRUE(StepUntil([&] { return !MatchBox().has_value(); }));
  EXPECT_EQ(Client().Peer().Requests("Matches/BreakMatchQueued").size(), 1u);
  EXPECT_EQ(UserData().MatchesQueueTokensPassed, 6);
  EXPECT_EQ(UserData().CurrentSingleModeTokensPayed, 3);
  EXPECT_EQ(CupBox(), "3/4") << "the other queue is untouched";

  // Cups: the server fails; the network error alert shows, the queue stays.
  Seconds(1);
  Client().Peer().Script("Tournaments/BreakTournamentQueued", {peer::ScriptedAnswer::Json(500, "{}")});
  Click(Page()._robotAbortCups->gameObject());
  Seconds(1);
  ASSERT_NE(TopPopup(), nullptr);
  Click(TopPopup()->_basePopupControls.yesButton->gameObject());
  // Waits for the request, its answer and an open popup together. The popup alone would not do, as
  // the question just answered may still be open.
  ASSERT_TRUE(StepUntil([&] {
    return Client().Peer().Requests("Tournaments/BreakTournamentQueued").size() == 1u && Client().Answered() &&
           TopPopup() != nullptr;
  }));
  Seconds(0.5f);
  BasePopup* error = TopPopup();
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->Type(), PopupType::AlertPopup);
  // An error alert has no yes button, while the stop question does. This tells the two apart,
  // since both are of type AlertPopup.
  EXPECT_FALSE(error->_basePopupControls.yesButton->gameObject().activeSelf());
  EXPECT_EQ(CupBox(), "3/4");
  EXPECT_EQ(UserData().TournamentsQueueTokensPassed, 1);
}

TEST_F(HomePageTest, HubMessagesRefreshTheQueuesAndTheBadges) {
  // The club's details gave 5 queued matches, 2 played.
  EXPECT_EQ(MatchBox(), "3/5");
  // A match begins: the figures are reloaded (6/3 and 5/2) and drawn.
  Client().Peer().ClearRequests();
  // Six paid and three passed give "3/6" for matches, five and two give "3/5" for cups.
  ASSERT_TRUE(Client().Peer().Hub().PushFixture("BeginMatchMessage"));
  ASSERT_TRUE(StepUntil([&] { return MatchBox() == std::optional<std::string>("3/6"); }));
  EXPECT_EQ(CupBox(), std::optional<std::string>("3/5"));
  // One request serves both boxes.
  EXPECT_EQ(Client().Peer().Requests("Club/get-actual-queue-details").size(), 1u);

  // A failed reload leaves the boxes as they were.
  Client().Peer().Script("Club/get-actual-queue-details", {peer::ScriptedAnswer::Json(500, "{}")});
  // Cleared so that the single request counted below belongs to the second message and not to the
  // first.
  Client().Peer().ClearRequests();
  ASSERT_TRUE(Client().Peer().Hub().PushFixture("CompleteTournamentMessage"));
  ASSERT_TRUE(StepUntil(
      [&] { return Client().Peer().Requests("Club/get-actual-queue-details").size() == 1u && Client().Answered(); }));
  // Leaves time for a wrong redraw after the failed answer before the box is read.
  Client().Driver().Step(10);
  EXPECT_EQ(MatchBox(), "3/6");

  // The rewards count of the hub.
  ASSERT_TRUE(Client().Peer().Hub().Push("UpdateRewardsCount", "[4]"));
  // The badge may show the stand-in's count already; the hub's figure replaces it.
  ASSERT_TRUE(StepUntil([&] {
    return Page().rewardsCounter->gameObject().activeSelf() && Page().rewardsCounter->counterLabel->text() == "4";
  }));

  // The local daily model: one task reached and not taken counts, a taken
  // one past its target does not, nor one short of its target.
  auto& daily = Controller<Tamvire::Game::Controllers::DailyTasksController>();
  using Task = BrelloqDraskel::Data::DataModels::UserDailyTaskDataModel;
  auto model = std::make_shared<Network::Data::ResultModels::Dtos::UserDailyQuestsDto>();
  model->Quests = std::make_shared<std::vector<Task>>();
  int type = 1;
  // The values are current, target and taken. The type doubles from 1 to 2 to 4, so the three
  // tasks differ in type.
  for (auto [value, target, taken] : {std::tuple{3, 3, false}, std::tuple{9, 3, true}, std::tuple{1, 3, false}}) {
    Task task;
    task.Type = static_cast<BrelloqDraskel::Data::Enums::DailyTaskType>(type);
    type *= 2;
    task.CurrentValue = value;
    task.TargetValue = target;
    task.IsTaken = taken;
    model->Quests->push_back(task);
  }
  model->IsRushActive = true;
  daily.SetModel(model);
  // The model alone does not redraw the page; the event does, and the badge must be right when the
  // call returns.
  EventsManager::Instance().Call(HomePage::DailyRewardsEvent);
  ASSERT_TRUE(Page().dailyRewardsAvailable->activeSelf());
  EXPECT_EQ(Page().dailyRewardsAvailable->GetComponentInChildren<engine::Label>()->text(), "1");
  EXPECT_TRUE(Page().dailyRushAvailable->activeSelf());

  // The hub's daily count 0 hides the badge though the model counts one.
  ASSERT_TRUE(Client().Peer().Hub().Push("UpdateDailyQuestsStatus", "[0]"));
  ASSERT_TRUE(StepUntil([&] { return !Page().dailyRewardsAvailable->activeSelf(); }));
}

TEST_F(HomePageTest, AFinishedSeasonOpensItsPopupWithThePlace) {
  ASSERT_TRUE(Client().Peer().Hub().Push("RatingSeasonCompletedMessage", "[3]"));
  ASSERT_TRUE(StepUntil([&] { return TopPopup() != nullptr; }));
  EXPECT_EQ(TopPopup()->Type(), PopupType::EndRatingDayPopup);
  // The pushed 3 is the place, and it appears as the popup's title.
  EXPECT_EQ(TopPopup()->_basePopupControls.title->text(), "3");
}

TEST_F(HomePageTest, GoingHomeScrollsThePageToItsTop) {
  engine::ScrollRect* scroll = Page()._scroll.Get();
  auto* navigator = PageNavigatorManager::Instance();
  // Leaves Home first, so that the later GotoPage is a real change of page.
  navigator->GotoPage(NavigationPageTypes::Settings);
  Client().Driver().Step(2);
  // 0 is the bottom of the page and 1 its top, so the scroll has the whole way to go.
  scroll->SetVerticalNormalizedPosition(0);
  navigator->GotoPage(NavigationPageTypes::Home);
  // Five frames fall within the scroll's half second, so the position must lie strictly between
  // the ends.
  Client().Driver().Step(5);
  const float midway = scroll->verticalNormalizedPosition();
  EXPECT_GT(midway, 0.0f);
  EXPECT_LT(midway, 1.0f) << "the scroll moves over half a second";
  Seconds(0.6f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-3f);
}

}  // namespace
}  // namespace shell_home_test

namespace shell_home_test {
namespace {

TEST_F(HomePageTest, AdvertRewardPopupOffersTheInboxRewardAndItsCancelClosesIt) {
  using Record = BrelloqDraskel::Data::DataModels::UserRewardDataModel;
  using RewardModel = Tamvire::Game::Models::RewardModel;
  auto& rewards = Controller<Tamvire::Game::Controllers::RewardsAchievementsController>();
  // A reward of another type comes first in the list, so the page has to choose by type and cannot
  // just take the first one.
  Record other;
  other.Id = engine::Guid::NewGuid();
  other.Type = BrelloqDraskel::Data::Enums::RewardTypeEnum::Achievement;
  Record advert;
  advert.Id = engine::Guid::NewGuid();
  advert.Type = HomePage::AdRewardType;
  advert.Gold = 15;
  rewards.MergeRewards({other, advert});
  // A delay other than zero, so that the 0 checked after the click shows that opening the popup
  // changed it.
  PopupsManager::Instance()->SetPreloadDelaySeconds(2);

  Click(Page()._adRewardButton->gameObject());
  ASSERT_EQ(OpenPopups(), 1u);
  BasePopup* popup = TopPopup();
  EXPECT_EQ(popup->Type(), PopupType::RewardAdsPopup);
  // This form of any_cast throws when the stored type differs, which fails the test before the
  // pointer is used.
  const auto offered = std::any_cast<std::shared_ptr<RewardModel>>(popup->GetData());
  ASSERT_NE(offered, nullptr);
  EXPECT_EQ(offered->Id(), advert.Id);
  EXPECT_EQ(offered->Data().Gold, 15);
  EXPECT_EQ(PopupsManager::Instance()->PreloadDelaySeconds(), 0);
  Click(popup->_basePopupControls.yesButton->gameObject());
  EXPECT_EQ(OpenPopups(), 1u) << "its apply leaves it open";

  // The reward's flight closes it once; a second end of flight finds nothing to close.
  Page().OnRewardFlyTweensComplete();
  Page().OnRewardFlyTweensComplete();
  EXPECT_EQ(OpenPopups(), 0u);

  Client().Driver().Step(15);
  Click(Page()._adRewardButton->gameObject());
  ASSERT_EQ(OpenPopups(), 1u);
  Click(TopPopup()->_basePopupControls.noButton->gameObject());
  EXPECT_EQ(OpenPopups(), 0u);
  // The popup was cancelled, so this end of flight comes with none open and must simply run
  // through.
  Page().OnRewardFlyTweensComplete();
}

}  // namespace
}  // namespace shell_home_test

/*
 * Drives the navigation bar of the home page with pointer clicks and controller events, and checks
 * its locks, badges, blocker popups and countdowns. The fixture finds the bar in the running
 * client; SetAction changes the team controller's action, raises the event for it and steps a
 * frame, after which the tests read the bar's own widgets. The countdown test does the same with
 * match and cup models handed to their controllers. State carries over within a test: locks pile
 * up until the action is None again and a caption can outlive its state, so the order of steps and
 * rows matters.
 */
#include <memory>
#include <string>
#include <vector>

#include "game/competitions/TournamentBattleController.h"
#include "game/development/TrainingsController.h"
#include "engine/text/TextCase.h"
#include "game/matches/MatchBattleController.h"
#include "home/page/MainHomeNavBar.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "tests/home/page/HomeTestSupport.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace shell_home_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::Controllers::MatchBattleController;
using Tamvire::Game::Controllers::MatchBattleModel;
using Tamvire::Game::Controllers::MatchBattleStates;
using Tamvire::Game::Controllers::TournamentBattleController;
using Tamvire::Game::Controllers::TournamentBattleModel;
using Tamvire::Game::Controllers::TournamentBattleStates;
using Tamvire::Game::Controllers::TrainingsController;
using Tamvire::Game::Views::MainHomeNavBar;
using ZRTools::EventsSystem::EventsManager;
using Action = MainHomeNavBar::Action;

// Expected captions come from the same locale texts the client uses, so the tests hold keys and
// not translated words.
std::string Upper(std::string_view key) {
  return engine::TextCase::ToUpper(ZRTools::Localization::LocaleManager::Instance().GetText(key));
}

class MainHomeNavBarTest : public HomeClientTest {
 protected:
  void SetUp() override {
    HomeClientTest::SetUp();
    bar_ = engine::GameObject::FindObjectOfType<MainHomeNavBar>();
    ASSERT_NE(bar_, nullptr);
  }
  void TearDown() override {
    // Has to come before the base TearDown, which releases the harness that the controller lookup
    // depends on.
    Controller<TeamController>().CurrentActionState(Action::None);
    HomeClientTest::TearDown();
  }

  MainHomeNavBar& Bar() { return *bar_; }
  void SetAction(Action action) {
    Controller<TeamController>().CurrentActionState(action);
    // The test raises the event itself after setting the state; the frame after it lets the
    // widgets catch up before they are read.
    EventsManager::Instance().Call(TeamController::CurrentActionStateChangedEvent);
    Client().Driver().Step(1);
  }
  // Which of trainings, matches and cups are locked.
  std::vector<bool> Locks() {
    return {Bar().trainingsBlocker->IsLocked(), Bar().matchesBlocker->IsLocked(),
            Bar().tournamentsBlocker->IsLocked()};
  }
  static bool BoxShown(const engine::Handle<MainHomeNavBar::TimerIndicator>& indicator) {
    return MainHomeNavBar::BoxOf(indicator.Get())->activeSelf();
  }
  std::size_t LinesWith(std::string_view text) {
    std::size_t count = 0;
    // A line counts once, however often it holds the text.
    for (const std::string& line : Client().LogLines()) count += line.find(text) != std::string::npos;
    return count;
  }

 private:
  MainHomeNavBar* bar_ = nullptr;
};

TEST_F(MainHomeNavBarTest, LocksAddUpUntilNoneAndTheBadgesFollowTheAction) {
  auto& cups = Controller<TournamentBattleController>();
  // Both counts are set before the first action, so the badges have figures to come back with: 3
  // cups and 2 trainings.
  cups.CountCups(3);
  Controller<TrainingsController>().trainingsCount = 2;
  // The log may hold this line already, so the test compares against the count at this point and
  // not against zero.
  const std::size_t resets = LinesWith(MainHomeNavBar::ResetLockedLine);

  SetAction(Action::Training);
  EXPECT_EQ(Locks(), (std::vector<bool>{false, true, true}));
  // There is no None between the two actions. Training left its own button open and locked matches
  // and cups; the match adds the trainings lock, which makes all three.
  SetAction(Action::PlayMatch);
  EXPECT_EQ(Locks(), (std::vector<bool>{true, true, true})) << "the matches lock of the training stays";
  EXPECT_FALSE(Bar().cupsCounter->gameObject().activeSelf()) << "no cups badge while a match is played";
  EXPECT_FALSE(Bar().trainingsCounter->gameObject().activeSelf());

  SetAction(Action::None);
  EXPECT_EQ(Locks(), (std::vector<bool>{false, false, false}));
  // Three actions have been set since the count was taken, and one new line is expected, the one
  // from None.
  EXPECT_EQ(LinesWith(MainHomeNavBar::ResetLockedLine), resets + 1);
  ASSERT_TRUE(Bar().cupsCounter->gameObject().activeSelf());
  EXPECT_EQ(Bar().cupsCounter->Count(), 3);
  ASSERT_TRUE(Bar().trainingsCounter->gameObject().activeSelf());
  EXPECT_EQ(Bar().trainingsCounter->Count(), 2);

  SetAction(Action::PlayLeagueCup);
  EXPECT_EQ(Locks(), (std::vector<bool>{true, true, true}));
  EXPECT_FALSE(Bar().cupsCounter->gameObject().activeSelf());
  // Set while the badge is hidden. The same return to None that showed the badge with 2 must leave
  // it hidden with 0.
  Controller<TrainingsController>().trainingsCount = 0;
  SetAction(Action::None);
  EXPECT_FALSE(Bar().trainingsCounter->gameObject().activeSelf()) << "no trainings available";

  // The figure comes in as a hub message, so the test waits for the badge instead of reading it
  // straight away.
  ASSERT_TRUE(Client().Peer().Hub().Push("UpdateRewardsCount", "[4]"));
  // The badge may show the stand-in's count already; the hub's figure replaces it.
  ASSERT_TRUE(StepUntil([&] { return Bar().rewardsCounter->gameObject().activeSelf() && Bar().rewardsCounter->Count() == 4; }));
}

TEST_F(MainHomeNavBarTest, ALockedButtonExplainsItselfAndAnUnlockedOneOpensNothing) {
  // One locked button under one action: the child object to click, then the popup type and the
  // locale keys its title and text must show.
  struct Row {
    Action action;
    const char* blocker;
    PopupType type;
    const char* titleKey;
    const char* textKey;
  };
  // The popup type follows the action and not the button: CupsButton gives the training, match or
  // cup blocker depending on the row. PlayTournament and PlayLeagueCup share BlockerCupPopup, so
  // there only the text key tells them apart.
  const Row rows[] = {
      {Action::Training, "MatchesButton", PopupType::BlockerTrainingPopup, "game.common.matches.popup.blocks",
       "game.common.whiletrainings"},
      {Action::Training, "CupsButton", PopupType::BlockerTrainingPopup, "game.common.tournaments.popup.blocks",
       "game.common.whiletrainings"},
      {Action::PlayMatch, "CupsButton", PopupType::BlockerMatchPopup, "game.common.tournaments.popup.blocks",
       "game.common.whilematches"},
      {Action::PlayMatch, "TrainingsButton", PopupType::BlockerMatchPopup, "game.common.trainings.popup.blocks",
       "game.common.whilematches"},
      {Action::PlayTournament, "TrainingsButton", PopupType::BlockerCupPopup, "game.common.matches.popup.blocks",
       "game.common.whiletournaments"},
      {Action::PlayTournament, "MatchesButton", PopupType::BlockerCupPopup, "game.common.matches.popup.blocks",
       "game.common.whiletournaments"},
      {Action::PlayLeagueCup, "CupsButton", PopupType::BlockerCupPopup, "game.common.matches.popup.blocks",
       "game.common.whileleaguecup"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.blocker) + " " + row.textKey);
    // None clears the locks of the row before. Without it they would add up, and a button could be
    // locked by an earlier action than the one the row names.
    SetAction(Action::None);
    SetAction(row.action);
    Click(*Bar().gameObject().Find(row.blocker));
    ASSERT_EQ(OpenPopups(), 1u);
    EXPECT_EQ(TopPopup()->Type(), row.type);
    EXPECT_EQ(TopPopup()->_basePopupControls.title->text(), Upper(row.titleKey));
    EXPECT_EQ(TopPopup()->_basePopupControls.textField->text(), Upper(row.textKey));
    // Every row expects exactly one open popup, so this one has to leave the stack before the next
    // click.
    PopupsManager::Instance()->RemovePopup(TopPopup(), true);
    Client().Driver().Step(2);
  }

  SetAction(Action::None);
  auto* navigator = Tamvire::Game::Navigation::PageNavigatorManager::Instance();
  Click(*Bar().gameObject().Find("MatchesButton"));
  EXPECT_EQ(OpenPopups(), 0u);
  EXPECT_EQ(navigator->SelectedPage(), NavigationPageTypes::Matches) << "an unlocked button links to its page";
  // The bar folds away when the home page is left, so Home must be back before the next button can
  // be clicked.
  navigator->GotoPage(NavigationPageTypes::Home);
  Client().Driver().Step(2);
  Click(*Bar().gameObject().Find("LeagueButton"));
  EXPECT_EQ(navigator->SelectedPage(), NavigationPageTypes::LeagueInternalLeaderboard);

  // The bar folds away with the home page and comes back with it.
  navigator->GotoPage(NavigationPageTypes::Settings);
  Client().Driver().Step(2);
  // Folding is a horizontal scale of zero. The bar object stays alive through it, which is why the
  // pointer taken in SetUp still serves after the return.
  EXPECT_EQ(Bar().gameObject().localScale().x, 0);
  navigator->GotoPage(NavigationPageTypes::Home);
  Client().Driver().Step(2);
  EXPECT_EQ(Bar().gameObject().localScale().x, 1);
  // The page's scroll to its top, and the settings page's own requests, whose preloader covers the bar.
  Seconds(0.6f);
  ASSERT_TRUE(StepUntil([&] { return Client().Answered() && !PopupsManager::Instance()->PreloaderShowing(); }));
  Click(*Bar().gameObject().Find("LeagueButton"));
  EXPECT_EQ(navigator->SelectedPage(), NavigationPageTypes::LeagueInternalLeaderboard) << "still takes the pointer";
}

TEST_F(MainHomeNavBarTest, CountdownsFollowTheMatchAndTheCup) {
  auto& match = Controller<MatchBattleController>();
  // The values differ so that a countdown shows which field it came from: it can end at 5000, at
  // 8000 or at 6000 plus 600, and last 30 or 600 seconds.
  auto model = std::make_unique<MatchBattleModel>();
  model->endAcceptTime = 5000;
  model->startTime = 6000;
  model->endBullits = 8000;
  model->acceptTimeSeconds = 30;
  model->matchTimeSeconds = 600;
  // The controller takes over the match model and the local pointer is null from here on. The cup
  // is held by a shared pointer, so the test can go on changing it after handing it over.
  match.matchBattleModel(std::move(model));
  auto& cups = Controller<TournamentBattleController>();
  auto cup = std::make_shared<TournamentBattleModel>();
  cups.CurrentPlayCup(cup);
  // Writing a field of the cup notifies nobody, so each change below is followed by its event and
  // one frame.
  const auto raise = [this](std::string_view event) {
    EventsManager::Instance().Call(event);
    Client().Driver().Step(1);
  };

  cup->State = TournamentBattleStates::Started;
  cup->EndPlayTime = 9000;
  cup->RoundTimeSeconds = 60;
  cup->TotalSteps = 5;
  raise(TournamentBattleController::CupStateChangedEvent);
  ASSERT_TRUE(BoxShown(Bar().tournamentTimeIndicator));
  // 60 seconds a round times 5 steps.
  EXPECT_EQ(Bar().tournamentTimeIndicator->PeriodSeconds(), 300);
  EXPECT_EQ(Bar().tournamentTimeIndicator->EndTime(), 9000);
  EXPECT_EQ(Bar()._tournamentText->text(), engine::TextCase::ToUpperInvariant(
                                               ZRTools::Localization::LocaleManager::Instance().GetText(
                                                   "game.common.whiletournaments")));
  EXPECT_EQ(Bar()._tournamentText->color(), Bar()._progressOrange);

  // The cup's countdown is showing at this point, so the check can tell whether Selection touches
  // more than the match's own box.
  match.CurrentMatchBattleState(MatchBattleStates::Selection);
  raise(MatchBattleController::MatchStateChangedEvent);
  EXPECT_FALSE(BoxShown(Bar().matchTimeIndicator));
  EXPECT_TRUE(BoxShown(Bar().tournamentTimeIndicator)) << "a match in selection hides only its own countdown";

  struct Row {
    MatchBattleStates state;
    std::int64_t end;
    int seconds;
    const char* captionKey;
    bool green;
  };
  // Attacked and Attack count to endAcceptTime over the 30 accept seconds, in green. Battle ends
  // at startTime plus matchTimeSeconds, 6000 + 600 = 6600. Bullites takes endBullits but keeps the
  // 600 seconds. Its caption is the one left by Attack, so that row has to stay directly before
  // it.
  const Row rows[] = {
      {MatchBattleStates::Attacked, 5000, 30, "game.common.whilematchesWhait", true},
      {MatchBattleStates::Battle, 6600, 600, "game.common.whilematches", false},
      {MatchBattleStates::Attack, 5000, 30, "game.common.whilematchesWhait", true},
      {MatchBattleStates::Bullites, 8000, 600, "game.common.whilematchesWhait", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.state));
    match.CurrentMatchBattleState(row.state);
    raise(MatchBattleController::MatchStateChangedEvent);
    ASSERT_TRUE(BoxShown(Bar().matchTimeIndicator));
    // The cup is still Started; its countdown gives way to that of the match.
    EXPECT_FALSE(BoxShown(Bar().tournamentTimeIndicator));
    EXPECT_EQ(Bar().matchTimeIndicator->EndTime(), row.end) << "each state restarts the countdown";
    EXPECT_EQ(Bar().matchTimeIndicator->PeriodSeconds(), row.seconds);
    EXPECT_EQ(Bar()._matchText->text(), Upper(row.captionKey)) << "the shoot-out keeps the caption before it";
    EXPECT_EQ(Bar().matchTimerHint->color(), row.green ? Bar()._progressGreen : Bar()._progressOrange);
  }

  // An idle cup counts down to its expiry, so 7000 and 120 replace the 9000 and 300 of the started
  // one, and the hint turns from orange to green.
  cup->State = TournamentBattleStates::Idle;
  cup->EndExpiryTime = 7000;
  cup->ExpiryTimeSeconds = 120;
  raise(TournamentBattleController::CupStateChangedEvent);
  EXPECT_EQ(Bar().tournamentTimeIndicator->PeriodSeconds(), 120);
  EXPECT_EQ(Bar().tournamentTimeIndicator->EndTime(), 7000);
  EXPECT_EQ(Bar().tournamentTimerHint->color(), Bar()._progressGreen);
  // The match is still in the Bullites state of the last row, yet the cup's event hides its box:
  // the later event decides which countdown shows.
  EXPECT_FALSE(BoxShown(Bar().matchTimeIndicator));
  cup->State = TournamentBattleStates::Finished;
  raise(TournamentBattleController::CupStateChangedEvent);
  EXPECT_FALSE(BoxShown(Bar().tournamentTimeIndicator));
  // A hidden box could still have a running timer behind it, so the timer is checked on its own.
  EXPECT_FALSE(Bar().tournamentTimeIndicator->TimerStarted());
  // Both controllers let go of the test's models while the client is still up.
  cups.CurrentPlayCup(nullptr);
  match.matchBattleModel(nullptr);
}

}  // namespace
}  // namespace shell_home_test

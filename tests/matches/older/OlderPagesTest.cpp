/*
 * Drives the signed-in client through the older match screens and checks what their widgets show.
 * Tests that need a screen open it through OpenScreenRegistry, step frames until it answers, then
 * look up the live component among the game objects; the leaderboard row is built straight from
 * its template instead. The tests share the MatchBattleController, whose state decides where the
 * matches button leads and whether the bot page has a match tab. That state and the tutorial hooks
 * of PvPPage are set by the tests and put back in TearDown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RichText.h"
#include "game/matches/MatchBattleController.h"
#include "matches/older/BattleLogItemRenderer.h"
#include "matches/older/BotBattlePage.h"
#include "matches/older/MatchNotificationPopup.h"
#include "matches/older/NavigateToMatchesAndRivals.h"
#include "matches/older/PvPPage.h"
#include "shell/navigation/InnerPageNavigation.h"
#include "shell/popups/BasePopup.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "tests/matches/rooms/RoomsTestSupport.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

// The older matches page's steps, its matches button, the match notice and
// the bot battle page with its leaderboard row, in the signed-in client.
namespace matches_test {
namespace {

using Tamvire::Game::GameData;
using Tamvire::Game::GameRoot;
using Tamvire::Game::OpenScreenRegistry;
using Tamvire::Game::PopupType;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Controllers::MatchBattleController;
using Tamvire::Game::Controllers::MatchBattleStates;
using Tamvire::Game::Views::Components::NavigateToMatchesAndRivals;
using Tamvire::Game::Views::Pages::BotBattlePage;
using Tamvire::Game::Views::Pages::PvPPage;
using Tamvire::Game::Views::Renderers::BattleLogItemRenderer;
using ZRTools::EventsSystem::EventsManager;

class OlderPagesTest : public RoomsClientTest {
 protected:
  // The controller is looked up only after the base set-up has run. A fatal failure here skips the
  // test body but not TearDown, which is why TearDown checks the pointer again.
  void SetUp() override {
    RoomsClientTest::SetUp();
    controller = GameRoot::Instance()->GetController<MatchBattleController>();
    ASSERT_NE(controller, nullptr);
  }
  void TearDown() override {
    // The tutorial hooks are static and capture locals of the test by reference, so they must be
    // replaced before anything can call them after the test has ended.
    PvPPage::SetTutorial({});
    if (controller != nullptr) controller->CurrentMatchBattleState(MatchBattleStates::Selection);
  }
  // Succeeds only if the registry answers within the limit and its error text is empty. The
  // starting text "not answered" is overwritten by the answer, an empty string on success.
  void OpenScreen(const ScreenName& name) {
    bool opened = false;
    std::string error = "not answered";
    OpenScreenRegistry::Open(name, [&](const std::string& e) {
      error = e;
      opened = true;
    });
    ASSERT_TRUE(Run([&] { return opened; }, 600));
    ASSERT_EQ(error, "");
  }
  // Asks for the page and steps until the navigator reports it as shown, since the change may take
  // several frames.
  void GoTo(NavigationPageTypes type) {
    Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(type);
    ASSERT_TRUE(Run([&] { return Shown() == type; }, 120));
  }
  static bool PopupOpen(PopupType type) {
    // A popup marked as destroyed can still be found among the objects, so it is not counted as
    // open.
    for (auto* popup : engine::GameObject::FindObjectsOfType<Tamvire::Game::Popups::BasePopup>(true)) {
      if (popup->Type() == type && !popup->gameObject().IsDestroyed()) return true;
    }
    return false;
  }

  // Not owned; it belongs to GameRoot and is null until SetUp has found it.
  MatchBattleController* controller = nullptr;
};

// CheckFirstWin reads the stored step through the first hook and opens the popup only inside the
// range. For step 36 with the tutorial not passed, it marks the tutorial passed at once; after the
// delay the popup is open, FirstWinSavedStep has been saved and one campaign event has been sent.
TEST_F(OlderPagesTest, FirstWinPopupOnlyForAStoredStepOf36To39WhileTheTutorialIsNotPassed) {
  OpenScreen(ScreenName::Page(NavigationPageTypes::SearchRival));
  auto* older = engine::GameObject::FindObjectOfType<PvPPage>(true);
  ASSERT_NE(older, nullptr);
  struct Case {
    int step;
    bool passed;
    bool opens;
  };
  // 35 and 40 lie just outside the range, 36 and 39 are its two ends, and 37 is inside it but with
  // the tutorial already passed.
  for (const Case& c : {Case{35, false, false}, Case{36, false, true}, Case{39, false, true}, Case{40, false, false},
                        Case{37, true, false}}) {
    // Fresh values for each case. The hooks write to this copy, so the expected values in the case
    // stay untouched.
    bool passed = c.passed;
    std::vector<int> saved;
    int campaign = 0;
    auto onCampaign = [&] { ++campaign; };
    EventsManager::Instance().Add<>(PvPPage::EventUpdateTempCampaign, onCampaign);
    PvPPage::SetTutorial({[&](std::function<void(int)> callback) { callback(c.step); },
                          [&](int step) { saved.push_back(step); }, [&] { return passed; }, [&] { passed = true; }});
    older->CheckFirstWin();
    // Checked before any time runs, so the mark has to be set inside CheckFirstWin and not when
    // the popup appears. Step 37 began as passed and stays so although nothing opens.
    EXPECT_EQ(passed, c.passed || c.opens) << "step " << c.step;
    // The extra 0.3 s takes the clock past the delay, which also gives the cases that expect no
    // popup enough time to show a wrong one.
    RunSeconds(PvPPage::FirstWinDelay + 0.3);
    EXPECT_EQ(PopupOpen(PopupType::FirstMatchWinPopup), c.opens) << "step " << c.step;
    EXPECT_EQ(saved, c.opens ? std::vector<int>{PvPPage::FirstWinSavedStep} : std::vector<int>{}) << "step " << c.step;
    EXPECT_EQ(campaign, c.opens ? 1 : 0) << "step " << c.step;
    // The listener refers to this round's counter, so it has to go before the counter does.
    EventsManager::Instance().RemoveType(PvPPage::EventUpdateTempCampaign);
    // A popup left over from step 39 would make step 40 look as if it had opened one.
    Tamvire::Game::Popups::PopupsManager::Instance()->RemovePopup(PopupType::FirstMatchWinPopup, true);
    client.Driver().Step(2);
  }
}

TEST_F(OlderPagesTest, MatchesButtonGoesToTheMatchInAMatchStateAndToTheRivalSearchOtherwise) {
  // Target is checked directly for each listed state; the click further down then proves that the
  // button really uses such a target.
  for (auto [state, page] : {std::pair{MatchBattleStates::Attacked, NavigationPageTypes::Matches},
                             std::pair{MatchBattleStates::Attack, NavigationPageTypes::Matches},
                             std::pair{MatchBattleStates::Battle, NavigationPageTypes::Matches},
                             std::pair{MatchBattleStates::Bullites, NavigationPageTypes::Matches},
                             std::pair{MatchBattleStates::Selection, NavigationPageTypes::SearchRival},
                             std::pair{MatchBattleStates::Empty, NavigationPageTypes::SearchRival}}) {
    EXPECT_EQ(NavigateToMatchesAndRivals::Target(state), page) << static_cast<int>(state);
  }
  OpenScreen(ScreenName::Page(NavigationPageTypes::SearchRival));
  ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::SearchRival; }, 120));
  auto* button = engine::GameObject::FindObjectOfType<NavigateToMatchesAndRivals>(true);
  ASSERT_NE(button, nullptr);
  // Set before the click, because Selection would lead to SearchRival, the page already shown, and
  // the wait would then prove nothing.
  controller->CurrentMatchBattleState(MatchBattleStates::Battle);
  Click(button->gameObject());
  EXPECT_TRUE(Run([&] { return Shown() == NavigationPageTypes::Matches; }, 120));
}

TEST_F(OlderPagesTest, BotPageShowsTheMatchTabByStateAndItsStartButtonNeedsASelection) {
  OpenScreen(ScreenName::Page(NavigationPageTypes::BotBattlePage));
  ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::BotBattlePage; }, 120));
  auto* page = engine::GameObject::FindObjectOfType<BotBattlePage>(true);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->_teamName->text(), "");
  EXPECT_FLOAT_EQ(page->_logoImage->color().a, 0);
  // A missing tab counts as hidden, the same as an inactive one.
  auto matchTab = [&] {
    engine::GameObject* tab = page->navBar->gameObject().Find("button_1");
    return tab != nullptr && tab->activeSelf();
  };
  // A later showing refreshes the view (the first may find an update pending).
  for (auto [state, shows] : {std::pair{MatchBattleStates::Bullites, true}, std::pair{MatchBattleStates::Empty, false},
                              std::pair{MatchBattleStates::Battle, true}, std::pair{MatchBattleStates::Selection, false}}) {
    // The state is set before leaving, and the page reads it when it is shown again. The expected
    // values alternate between shown and hidden, so a tab that kept its earlier look would fail on
    // the next round.
    controller->CurrentMatchBattleState(state);
    GoTo(NavigationPageTypes::Home);
    GoTo(NavigationPageTypes::BotBattlePage);
    EXPECT_EQ(matchTab(), shows) << static_cast<int>(state);
  }
  engine::GameObject* botsTab = page->navBar->gameObject().Find("button_2");
  ASSERT_NE(botsTab, nullptr);
  EXPECT_TRUE(botsTab->GetComponent<engine::Toggle>()->isOn());

  // Counts the requests to every address, so a click that asked the peer for anything at all would
  // be noticed.
  const std::size_t before = client.Peer().Requests().size();
  Click(page->_startButton->gameObject());
  RunSeconds(0.5);
  EXPECT_EQ(client.Peer().Requests().size(), before) << "no selection model: nothing happens";
  EXPECT_FALSE(PopupOpen(PopupType::NotEnoughEnergy));
  EXPECT_EQ(Shown(), NavigationPageTypes::BotBattlePage);
}

// For a rival's row the background follows the place: 1 and 3 are white, 2 is transparent. One's
// own row takes its own colours whatever its place.
TEST_F(OlderPagesTest, LeaderboardRowsShowGoalsAlternateAndTheOwnRowIsSilent) {
  auto row = engine::Resources::Instantiate<BattleLogItemRenderer>(BotBattlePage::RowTemplate);
  ASSERT_TRUE(row);
  BattleLogItemRenderer::LeaderboardItem item;
  item.Name = "<b>Bot</b>";
  item.Goals = 7;
  item.GoalsPassed = 9;
  item.Wins = 4;
  // A new random id, so the row cannot be taken for the signed-in player's.
  item.Id = engine::Guid::NewGuid();
  std::vector<engine::Color> backgrounds;
  for (int num : {1, 2, 3}) {
    item.Num = num;
    row->SetData(item, controller);
    backgrounds.push_back(row->_bkg->color());
    EXPECT_EQ(row->_num->text(), std::to_string(num));
  }
  // The bracket holds the difference between scored and passed goals: 7 - 9 = -2.
  EXPECT_EQ(row->_goals->text(), "<color=#36E045FF>7</color>:<color=#FC5A00>9</color> (-2)");
  // The name contains markup on purpose; it must appear as typed and not turn the text bold.
  EXPECT_EQ(row->_name->text(), engine::EscapeRichText("<b>Bot</b>"));
  EXPECT_EQ(row->_wins->text(), "4");
  EXPECT_EQ(backgrounds[0], row->_whiteColor);
  EXPECT_EQ(backgrounds[1], row->_transpColor);
  EXPECT_EQ(backgrounds[2], row->_whiteColor);

  item.Id = GameData::UserID();
  // An even place would give the transparent background, so the own colour is seen to win over the
  // alternation.
  item.Num = 2;
  row->SetData(item, controller);
  EXPECT_EQ(row->_bkg->color(), row->_selfColor);
  EXPECT_EQ(row->_num->color(), row->_selfTextColor);
  EXPECT_EQ(row->_name->color(), row->_selfTextColor);
  // Only requests to this address are counted, before and after the tap.
  const std::size_t before = client.Peer().Requests("Club/GetTeamDetails").size();
  engine::PointerEventData tap;
  row->OnPointerClick(&tap);
  RunSeconds(0.5);
  EXPECT_EQ(client.Peer().Requests("Club/GetTeamDetails").size(), before) << "one's own row loads nothing";
  EXPECT_FALSE(PopupOpen(PopupType::AttackTeamPopup));
  // No page owns this row, so the test destroys it itself.
  engine::Destroy(&row->gameObject());
}

TEST_F(OlderPagesTest, MatchNoticeShowsTheEscapedClubNameAndItsLevel) {
  OpenScreen(ScreenName::Popup(PopupType::MatchNotificationPopup));
  RunSeconds(0.5);
  auto* notice = engine::GameObject::FindObjectOfType<Tamvire::Game::Popups::MatchNotificationPopup>(true);
  ASSERT_NE(notice, nullptr);
  // The club name carries a colour tag. Without escaping, part of the name would be drawn in red
  // and the tag itself would vanish.
  EXPECT_EQ(notice->teamInfoLabel->text(), engine::EscapeRichText("<color=red>Frost</color> Wolves"));
  // The expected text comes from the same locale lookup, so the check holds in whatever language
  // the client runs.
  EXPECT_EQ(notice->levelLabel->text(),
            ZRTools::Localization::LocaleManager::Instance().GetText("game.common.shortlevel2", {27}));
  EXPECT_EQ(notice->Model().LogoId, 4);
}

}  // namespace
}  // namespace matches_test

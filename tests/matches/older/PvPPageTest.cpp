/*
 * Checks how the older matches page reacts to being shown and to match results. SetUp opens the
 * page on the rival search and keeps the page and the controller for the tests. Finish hands the
 * controller a result and waits out its delay, after which ResultPopup finds the page's own popup
 * by its score text and Holder picks a named part of it. The score text for absent counts is
 * checked directly, without a popup.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/matches/MatchBattleController.h"
#include "matches/older/PvPPage.h"
#include "shell/popups/BasePopup.h"
#include "shell/root/GameRoot.h"
#include "tests/matches/rooms/RoomsTestSupport.h"

namespace matches_test {
namespace {

using Tamvire::Game::GameRoot;
using Tamvire::Game::OpenScreenRegistry;
using Tamvire::Game::PopupType;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Controllers::MatchBattleController;
using Tamvire::Game::Views::Pages::PvPPage;
using Result = MatchBattleController::CompleteMatchResultModel;

// The older matches page, which only its --open registration adds to the
// main scene, next to the room page that shows its own result popup.
class PvPPageTest : public RoomsClientTest {
 protected:
  // The order matters: the registry answers first, then the navigator has to report the page as
  // shown, and only then are the page and controller looked up. Any failure stops the test before
  // its body uses a null pointer.
  void SetUp() override {
    RoomsClientTest::SetUp();
    bool opened = false;
    std::string error;
    OpenScreenRegistry::Open(ScreenName::Page(NavigationPageTypes::SearchRival), [&](const std::string& e) {
      error = e;
      opened = true;
    });
    ASSERT_TRUE(Run([&] { return opened; }, 600));
    ASSERT_EQ(error, "");
    ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::SearchRival; }, 120));
    older = engine::GameObject::FindObjectOfType<PvPPage>(true);
    ASSERT_NE(older, nullptr);
    controller = GameRoot::Instance()->GetController<MatchBattleController>();
    ASSERT_NE(controller, nullptr);
  }

  void GoTo(NavigationPageTypes type) {
    Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(type);
    ASSERT_TRUE(Run([&] { return Shown() == type; }, 120));
  }

  // The result popup the older page opened: the room page's shows the
  // winner's or loser's count first, this one the first player's (the
  // popup spreads a three-character score).
  Tamvire::Game::Popups::BasePopup* ResultPopup(const std::string& score, bool win) const {
    for (auto* popup : engine::GameObject::FindObjectsOfType<Tamvire::Game::Popups::BasePopup>(true)) {
      // Other popup types and destroyed popups are passed over; the score text then decides which
      // of the remaining ones is meant.
      if (popup->Type() != PopupType::MatchWinLoosePopup || popup->gameObject().IsDestroyed()) continue;
      // Wins and losses write to different text fields, so the caller has to say which outcome it
      // expects.
      const auto& field = win ? popup->_basePopupControls.winTextField : popup->_basePopupControls.loseTextField;
      if (field && field->text() == score) return popup;
    }
    return nullptr;
  }

  // Returns null when no holder has the name; empty entries in the list are skipped.
  static engine::GameObject* Holder(Tamvire::Game::Popups::BasePopup* popup, const std::string& name) {
    for (const auto& holder : popup->_basePopupControls.holders) {
      if (holder && holder->gameObject().name() == name) return &holder->gameObject();
    }
    return nullptr;
  }

  void Finish(bool win, int first, int second) {
    auto result = std::make_shared<Result>();
    result->FirstPlayerGoals = first;
    result->SecondPlayerGoals = second;
    // Each result is marked as a shootout, so the test can show that the shootout holders stay
    // hidden even then.
    result->IsBullites = true;
    controller->MatchBattleWinLost(result, win);
    // The popup comes only after ResultDelay, so the clock is taken a little past it.
    RunSeconds(MatchBattleController::ResultDelay + 0.3);
  }

  PvPPage* older = nullptr;
  MatchBattleController* controller = nullptr;
};

// The first showing only uses up the controller's pending update. Leaving for Home and coming back
// asks again, and this time the controller calls back and the content is drawn.
TEST_F(PvPPageTest, FirstShowDrawsNothingAndALaterShowRefreshes) {
  EXPECT_FALSE(older->_contentRoot->activeSelf()) << "the controller has an update pending and does not call back";
  GoTo(NavigationPageTypes::Home);
  GoTo(NavigationPageTypes::SearchRival);
  EXPECT_TRUE(older->_contentRoot->activeSelf());
  EXPECT_FALSE(older->_noListNote->activeSelf());
  EXPECT_FALSE(older->LogosBuilded());
  GoTo(NavigationPageTypes::Home);
  EXPECT_FALSE(older->_contentRoot->activeSelf()) << "hiding hides the content again";
}

TEST_F(PvPPageTest, ResultsShowTheFirstPlayersGoalsFirstAndLeaveTheMatchPagesForHome) {
  // Won as the second side by 3 goals to 2: the first side's goals first.
  Finish(true, 2, 3);
  // The second side won by 3, yet its 3 stands last. A popup that put the winner's count first
  // would read "3 : 2" and would not be found.
  Tamvire::Game::Popups::BasePopup* win = ResultPopup("2 : 3", true);
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(Shown(), NavigationPageTypes::Home);
  for (const char* holder : {"Bullites1", "Bullites2", "Bullites3", "Bullites1G", "Bullites2G", "Bullites3G", "BackLoose"}) {
    engine::GameObject* object = Holder(win, holder);
    ASSERT_NE(object, nullptr) << holder;
    EXPECT_FALSE(object->activeSelf()) << holder << " stays hidden, shootout or not";
  }
  EXPECT_TRUE(Holder(win, "BackWin")->activeSelf());

  // On the home page a loss opens its popup and stays there.
  Finish(false, 1, 4);
  Tamvire::Game::Popups::BasePopup* loss = ResultPopup("1 : 4", false);
  ASSERT_NE(loss, nullptr);
  EXPECT_EQ(Shown(), NavigationPageTypes::Home);
  // The penalty box belongs to the losing popup and is shown although this match, too, was marked
  // as a shootout.
  EXPECT_TRUE(Holder(loss, "PenaltyBox")->activeSelf());
  EXPECT_FALSE(Holder(loss, "Bullites1G")->activeSelf());
}

// A count that was never set prints as nothing, not as 0: with only the second count set to 1 the
// text is ":1", and with neither it is just the colon.
TEST_F(PvPPageTest, AbsentGoalCountsPrintEmpty) {
  Result result;
  result.SecondPlayerGoals = 1;
  EXPECT_EQ(PvPPage::ScoreText(result), ":1");
  EXPECT_EQ(PvPPage::ScoreText(Result{}), ":");
}

}  // namespace
}  // namespace matches_test

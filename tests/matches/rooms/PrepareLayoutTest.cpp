#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "matches/views/PrepareCard.h"
#include "team/renderers/EcheloneRenderer.h"
#include "team/renderers/EchelonePlayerRenderer.h"
#include "tests/matches/rooms/RoomsTestSupport.h"

namespace matches_test {
namespace {

using Tamvire::Game::Views::PrepareCard;

// The preparation page opened on its own, as the client's --open does.
class PrepareOpenTest : public RoomsClientTest {
 protected:
  explicit PrepareOpenTest(std::string scenario = {}) : RoomsClientTest(std::move(scenario)) {}

  void OpenPreparation() {
    OpenPage(NavigationPageTypes::MatchPrepare);
    prepare = page->Prepare();
    ASSERT_NE(prepare, nullptr);
  }

  MatchPreparePage* prepare = nullptr;
};

// The stand-in's current match is preparing, with seven reserve players:
// more than the row shows at once.
class PrepareReserveTest : public PrepareOpenTest {
 protected:
  PrepareReserveTest() : PrepareOpenTest("match-prepare") {}
};

TEST_F(PrepareReserveTest, TheReserveRowLiesBelowEveryLineAndAboveTheButtons) {
  OpenPreparation();
  EXPECT_EQ(client.Peer().Requests("Matches/GetCurrentMatch").size(), 1u);
  ASSERT_EQ(prepare->ReserveCards.size(), 7u);
  ASSERT_NE(prepare->echelonRenderer, nullptr);
  EXPECT_TRUE(prepare->EchelonesGO->activeSelf());
  EXPECT_FALSE(prepare->SpinnerGO->activeSelf());
  EXPECT_EQ(Text(prepare->_prepareFootballPower), "1520");

  // Every card place of the field, shown or not: the lines the match fills
  // and the ones it leaves empty, and the staff row.
  std::vector<engine::GameObject*> fieldCards;
  for (const auto& card : prepare->echelonRenderer->_playerRenderers) {
    if (card) fieldCards.push_back(&card->gameObject());
  }
  for (const auto* staff : {&prepare->echelonRenderer->_secondTrainerRenderer, &prepare->echelonRenderer->_mainTrainerRenderer,
                            &prepare->echelonRenderer->_doctorRenderer, &prepare->echelonRenderer->_gkTrainerRenderer}) {
    if (*staff) fieldCards.push_back(&(*staff)->gameObject());
  }
  ASSERT_GE(fieldCards.size(), 22u);
  const engine::Rect pageRect = ScreenRect(prepare->gameObject());
  const engine::Rect ready = ScreenRect(prepare->_prepareReady->gameObject());
  const engine::Rect tactic = ScreenRect(prepare->_prepareTacticButton->gameObject());
  for (PrepareCard* card : prepare->ReserveCards) {
    const engine::Rect rect = ScreenRect(card->gameObject());
    for (engine::GameObject* field : fieldCards) {
      EXPECT_FALSE(rect.Overlaps(ScreenRect(*field))) << card->gameObject().name() << " covers " << field->name();
    }
    EXPECT_FALSE(rect.Overlaps(ready)) << card->gameObject().name();
    EXPECT_FALSE(rect.Overlaps(tactic)) << card->gameObject().name();
    // Within the page: not under the tab bar below it.
    EXPECT_GE(rect.yMin(), pageRect.yMin());
  }

  // The ready button is shown with its countdown and sends ready.
  ASSERT_TRUE(prepare->_prepareReady->gameObject().activeInHierarchy());
  ASSERT_TRUE(prepare->_prepareTacticButton->gameObject().activeInHierarchy());
  EXPECT_NE(Text(prepare->_prepareButtonText).find("Ready ("), std::string::npos) << Text(prepare->_prepareButtonText);
  Click(prepare->_prepareReady->gameObject());
  ASSERT_TRUE(RunUntilSent("Matches/ReadyToBattle"));
  Settle();
  EXPECT_FALSE(prepare->_prepareReady->interactable());
}

// Without a preparing match the page waits: the lines' spinner shows, and
// no ready button without a countdown, nor a tactic button, stands there.
TEST_F(PrepareOpenTest, WithoutAPreparingMatchOnlyTheSpinnerShows) {
  OpenPreparation();
  EXPECT_EQ(client.Peer().Requests("Matches/GetCurrentMatch").size(), 1u);
  EXPECT_EQ(page->HeldMatch(), nullptr);
  EXPECT_TRUE(prepare->SpinnerGO->activeInHierarchy());
  EXPECT_FALSE(prepare->EchelonesGO->activeSelf());
  EXPECT_FALSE(prepare->_prepareReady->gameObject().activeInHierarchy());
  EXPECT_FALSE(prepare->_prepareTacticButton->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace matches_test

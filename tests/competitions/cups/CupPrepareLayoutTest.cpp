#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competitions/cups/pages/CupPreparePage.h"
#include "competitions/cups/pages/CupsRoomPage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollRect.h"
#include "team/renderers/EcheloneRenderer.h"
#include "team/renderers/EchelonePlayerRenderer.h"
#include "tests/matches/rooms/RoomsTestSupport.h"

namespace competitions_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::Views::Pages::CupPreparePage;
using Tamvire::Game::Views::Pages::CupsRoomPage;
using Tamvire::Game::Views::Renderers::EchelonePlayerRenderer;

// The cup preparation page opened on its own, as the client's --open does.
class CupPrepareOpenTest : public matches_test::RoomsClientTest {
 protected:
  explicit CupPrepareOpenTest(std::string scenario = {}) : RoomsClientTest(std::move(scenario)) {}

  void OpenPreparation() {
    cups = CupsRoomPage::Instance();
    ASSERT_NE(cups, nullptr);
    OpenPage(NavigationPageTypes::CupPrepare);
    prepare = cups->Prepare();
    ASSERT_NE(prepare, nullptr);
  }

  CupsRoomPage* cups = nullptr;
  CupPreparePage* prepare = nullptr;
};

// The stand-in's current cup is preparing with eleven line players and eight
// reserve players: more than the reserve row shows at once.
class CupPrepareReserveTest : public CupPrepareOpenTest {
 protected:
  CupPrepareReserveTest() : CupPrepareOpenTest("cup-prepare") {}
};

TEST_F(CupPrepareReserveTest, TheReserveRowCoversNoLineNorButtonAndReadyIsSent) {
  OpenPreparation();
  EXPECT_EQ(client.Peer().Requests("Tournaments/GetCurrentTournament").size(), 1u);
  ASSERT_EQ(prepare->ReserveCards.size(), 8u);
  ASSERT_NE(prepare->echelonRenderer, nullptr);
  EXPECT_TRUE(prepare->EchelonesGO->activeSelf());
  EXPECT_FALSE(prepare->SpinnerGO->activeSelf());

  // Every card place the cup can fill (shown or not) and the staff row.
  std::vector<engine::GameObject*> fieldCards;
  for (const auto& card : prepare->echelonRenderer->_playerRenderers) {
    if (card && card->gameObject().activeSelf()) fieldCards.push_back(&card->gameObject());
  }
  ASSERT_EQ(fieldCards.size(), 11u);
  for (const auto* staff : {&prepare->echelonRenderer->_secondTrainerRenderer, &prepare->echelonRenderer->_mainTrainerRenderer,
                            &prepare->echelonRenderer->_doctorRenderer, &prepare->echelonRenderer->_gkTrainerRenderer}) {
    if (*staff) fieldCards.push_back(&(*staff)->gameObject());
  }
  const engine::Rect pageRect = ScreenRect(prepare->gameObject());
  const engine::Rect ready = ScreenRect(prepare->_prepareReady->gameObject());
  const engine::Rect tactic = ScreenRect(prepare->_prepareTacticButton->gameObject());
  const engine::Rect row = ScreenRect(prepare->_reserveScroll->gameObject());
  int seen = 0;
  for (EchelonePlayerRenderer* card : prepare->ReserveCards) {
    const engine::Rect rect = ScreenRect(card->gameObject());
    for (engine::GameObject* field : fieldCards) {
      EXPECT_FALSE(rect.Overlaps(ScreenRect(*field))) << card->gameObject().name() << " covers " << field->name();
    }
    EXPECT_FALSE(rect.Overlaps(ready)) << card->gameObject().name();
    EXPECT_FALSE(rect.Overlaps(tactic)) << card->gameObject().name();
    // Within the page, not under the tab bar below it, and whole within the
    // row's height.
    EXPECT_GE(rect.yMin(), pageRect.yMin());
    EXPECT_LE(rect.yMax(), pageRect.yMax());
    EXPECT_GE(rect.yMin(), row.yMin());
    EXPECT_LE(rect.yMax(), row.yMax());
    if (rect.xMax() <= row.xMax()) ++seen;
  }
  // The row scrolls: some cards wait beyond its right end.
  EXPECT_GT(seen, 0);
  EXPECT_LT(seen, 8);

  // The ready button shows its countdown and sends ready.
  EXPECT_NE(Text(prepare->_prepareButtonText).find("Ready ("), std::string::npos) << Text(prepare->_prepareButtonText);
  ASSERT_TRUE(prepare->_prepareReady->interactable());
  ASSERT_EQ(Front(), nullptr);
  ASSERT_NE(cups->FollowedCup(), nullptr);
  Click(prepare->_prepareReady->gameObject());
  ASSERT_TRUE(RunUntilSent("Tournaments/ReadyToBattle"));
  ASSERT_TRUE(RunWithin([&] { return !prepare->_prepareReady->interactable(); }));
}

// Without a current cup the page keeps its spinner.
TEST_F(CupPrepareOpenTest, WithoutAPreparingCupTheSpinnerShows) {
  OpenPreparation();
  EXPECT_EQ(client.Peer().Requests("Tournaments/GetCurrentTournament").size(), 1u);
  EXPECT_TRUE(prepare->SpinnerGO->activeInHierarchy());
  EXPECT_TRUE(prepare->ReserveCards.empty());
}

}  // namespace
}  // namespace competitions_test

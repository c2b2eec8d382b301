/*
 * Plays the captcha popup as a user would, feeding pointer input and stepping frames. A finished
 * drag makes the popup ask for a reset through a hook; the fixture keeps the callback, and the
 * test calls it later with success or refusal, a currency and an amount. Further frames then let
 * the reward fly, the credit arrive and the popup close. The seed and hooks are in place before
 * the popup is added.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/util/Random.h"
#include "shell/captcha/CapchaPopup.h"
#include "shell/captcha/CapchaTemplate.h"
#include "shell/popups/PopupsManager.h"
#include "tests/shell/navigation/NavigationCanvas.h"

namespace shell_test {
namespace {

using Tamvire::Game::PopupType;
using Tamvire::Game::Popups::CapchaBoard;
using Tamvire::Game::Popups::CapchaPopup;
using Tamvire::Game::Popups::CapchaTemplate;
using Tamvire::Game::Popups::PopupsManager;
using Currency = CapchaPopup::Currency;
using engine::Vector2;

// The captcha opened by the popup manager on a seeded path, with the club
// behind it replaced by recording hooks: the resets asked for (answered by
// the test) and the credits made.
class CapchaPopupTest : public ::testing::Test {
 protected:
  CapchaPopupTest() {
    // Fixes the random sequence before the popup exists, so each test gets a repeatable path.
    engine::Random::Seed(27);
    CapchaTemplate::Register();
    CapchaPopup::SetHooks({
        [this](CapchaPopup::ResetDone done) { resets.push_back(std::move(done)); },
        [this](int coins, int gold) { credits.push_back({coins, gold}); },
        [this](Currency) { return &ui.canvasRect->gameObject(); },
    });
    engine::RectTransform* holder = engine::RectTransform::Create("Popups", &ui.canvasRect->gameObject());
    holder->Stretch();
    manager = holder->gameObject().AddComponent<PopupsManager>();
    popup = dynamic_cast<CapchaPopup*>(manager->AddPopup(PopupType::CapchaPopup, true, false, false));
    ui.driver.Step(30);
  }
  // The hooks capture `this`, so they must be replaced before the fixture goes away.
  ~CapchaPopupTest() override { CapchaPopup::SetHooks({}); }

  Vector2 CellAt(int cell) const { return NavigationCanvas::Centre(popup->_points[cell]->gameObject()); }
  std::vector<int> Path() const {
    std::vector<int> cells;
    // Runs from the bottom row up, the order a drag must follow: marks 1, 5, 9 and 13 give 13, 9,
    // 5, 1.
    for (int row = CapchaBoard::Size - 1; row >= 0; --row) {
      for (int c = 0; c < CapchaBoard::Size; ++c) {
        if (popup->board.IsMarked(row * CapchaBoard::Size + c)) cells.push_back(row * CapchaBoard::Size + c);
      }
    }
    return cells;
  }
  // Presses on the ball and moves in small steps through `cells`, then lets go.
  void DragThrough(const std::vector<int>& cells) {
    Vector2 at = NavigationCanvas::Centre(popup->_ball->gameObject());
    engine::Input::FeedPointerDown(at);
    ui.driver.Step();
    for (int cell : cells) {
      const Vector2 to = CellAt(cell);
      // A copy is needed because `at` changes inside the loop; the eighth step lands on the cell's
      // centre.
      const Vector2 from = at;
      for (int i = 1; i <= 8; ++i) {
        at = from + (to - from) * (i / 8.0f);
        engine::Input::FeedPointerMove(at);
        ui.driver.Step();
      }
    }
    engine::Input::FeedPointerUp(at);
    ui.driver.Step();
  }
  bool PopupOpen() const {
    // Searches the manager's stack instead of using `popup`, so it can also be asked after the
    // popup has closed.
    for (auto* open : manager->Stack()) {
      if (open->Type() == PopupType::CapchaPopup) return true;
    }
    return false;
  }

  NavigationCanvas ui;
  PopupsManager* manager = nullptr;
  CapchaPopup* popup = nullptr;
  // Unanswered requests; the popup goes on awaiting its reward until the test calls the stored
  // callback.
  std::vector<CapchaPopup::ResetDone> resets;
  // Coins first, gold second, in the order the hook receives them.
  std::vector<std::pair<int, int>> credits;
};

TEST_F(CapchaPopupTest, ACorrectDragAsksOnceAndTheGoldArrivesBeforeThePopupCloses) {
  ASSERT_NE(popup, nullptr);
  DragThrough(Path());
  ASSERT_EQ(resets.size(), 1u);
  EXPECT_TRUE(popup->IsAwaitingReward());

  DragThrough(Path());
  EXPECT_EQ(resets.size(), 1u) << "a second drag before the answer claims nothing";

  resets[0](true, Currency::CurrencyGold, 5);
  ui.driver.Step(45 * 2);
  EXPECT_TRUE(credits.empty()) << "the wallet is credited when the reward has flown";
  ui.driver.Step(45 * 4);
  // Five gold is recorded as {0, 5}, and the single entry shows that it was credited once.
  EXPECT_EQ(credits, (std::vector<std::pair<int, int>>{{0, 5}}));
  EXPECT_FALSE(PopupOpen());
}

TEST_F(CapchaPopupTest, AWrongCellShakesAndClearsAndAFailedResetLetsThePlayerTryAgain) {
  const std::vector<int> path = Path();
  // path[0] is in the bottom row: 13 % 4 is 1, so 14 is the wrong cell; for 14 the remainder is 2
  // and 13 is chosen.
  int wrong = path[0] % 4 == 1 ? 14 : 13;  // the other middle cell next to the ball
  DragThrough({wrong});
  EXPECT_TRUE(ui.driver.LogContains("FAIL ["));
  EXPECT_EQ(popup->LineCount(), 0);
  EXPECT_TRUE(resets.empty());

  // Uses the path read before the mistake, so it also shows that a wrong cell leaves the marked
  // path as it was.
  DragThrough(path);
  ASSERT_EQ(resets.size(), 1u);
  resets[0](false, {}, 0);
  ui.driver.Step();
  EXPECT_FALSE(popup->IsAwaitingReward());
  EXPECT_TRUE(PopupOpen());

  DragThrough(path);
  EXPECT_EQ(resets.size(), 2u) << "the refused check is asked again";
}

// A reward in another currency plays its flight like the others and then
// closes, crediting nothing.
TEST_F(CapchaPopupTest, ARewardInAnotherCurrencyFliesAndClosesWithoutCredit) {
  DragThrough(Path());
  ASSERT_EQ(resets.size(), 1u);
  resets[0](true, Currency::CaptainExp, 10);
  ui.driver.Step(5);
  EXPECT_TRUE(PopupOpen()) << "the flight runs first";
  ui.driver.Step(45 * 4);
  // The credit hook still runs once, with zero for both amounts.
  EXPECT_EQ(credits, (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_FALSE(PopupOpen());
}

}  // namespace
}  // namespace shell_test

#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Toggle.h"
#include "game/matches/MatchBattleController.h"
#include "matches/pages/PVPHistoryPage.h"
#include "tests/matches/rooms/RoomsTestSupport.h"
#include "toolkit/events/EventsManager.h"

namespace matches_test {
namespace {

using Tamvire::Game::Controllers::MatchBattleController;
using Tamvire::Game::Views::Pages::PVPHistoryPage;
using ZRTools::EventsSystem::EventsManager;

class PVPHistoryPageTest : public RoomsClientTest {
 protected:
  engine::GameObject* Tab(int number) const { return history->_navBar->gameObject().Find("button_" + std::to_string(number)); }
  // A row left in the list, as one from an earlier showing would be.
  void AddStaleRow() {
    engine::GameObject::Create("StaleRow", &history->_historyList->gameObject());
    ASSERT_EQ(RowCount(), 1);
  }
  int RowCount() const {
    int rows = 0;
    for (engine::GameObject* child : history->_historyList->gameObject().Children()) rows += !child->IsDestroyed();
    return rows;
  }

  PVPHistoryPage* history = nullptr;
};

// The controller never fills a history model, so the page shows an empty
// list each time, whatever the list held, and again after every result.
TEST_F(PVPHistoryPageTest, StaysEmptyOnShowingAndAfterEachResult) {
  Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::MatchesHistory);
  ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::MatchesHistory; }, 120));
  history = engine::GameObject::FindObjectOfType<PVPHistoryPage>(false);
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(RowCount(), 0);
  ASSERT_NE(Tab(4), nullptr);
  EXPECT_TRUE(Tab(4)->GetComponent<engine::Toggle>()->isOn()) << "the history tab";
  // The first ask only clears the controller's pending match-info update;
  // the next one calls back and, with no match of the older modes running,
  // hides the matches tab.
  EXPECT_TRUE(Tab(1)->activeSelf());

  using Result = std::shared_ptr<MatchBattleController::CompleteMatchResultModel>;
  auto& bus = EventsManager::Instance();
  const auto result = std::make_shared<MatchBattleController::CompleteMatchResultModel>();
  for (const std::string_view event : {MatchBattleController::MatchYouWinnerEvent, MatchBattleController::MatchYouLooseEvent,
                                       MatchBattleController::MatchCanceledEvent}) {
    SCOPED_TRACE(event);
    AddStaleRow();
    if (event == MatchBattleController::MatchCanceledEvent) {
      bus.Call(event);
    } else {
      bus.Call<Result>(event, result);
    }
    EXPECT_EQ(RowCount(), 0);
    EXPECT_FALSE(Tab(1)->activeSelf());
  }

  AddStaleRow();
  Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::Matches);
  ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::Matches; }, 120));
  EXPECT_EQ(RowCount(), 0) << "hiding empties the list";
}

}  // namespace
}  // namespace matches_test

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Toggle.h"
#include "matches/pages/PvpMatchPage.h"
#include "shell/popups/BasePopup.h"
#include "tests/matches/rooms/RoomsTestSupport.h"

namespace matches_test {
namespace {

using Tamvire::Game::PopupType;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Views::Pages::PvpMatchPage;

// The "match-shootout" scenario, played solo: the result that arrives while
// the live page still shows the shootout waits for the shootout's end.
class ShootoutResultTest : public RoomsClientTest {
 protected:
  ShootoutResultTest() : RoomsClientTest("match-shootout") {}
};

TEST_F(ShootoutResultTest, ASoloMatchsResultDuringTheShootoutShowsWhenTheShootoutEnds) {
  ASSERT_TRUE(PlaySoloRoom(6)) << "the solo match's preparation";
  const auto solo = client.Peer().Requests("Matches/PlaySingleMatch");
  ASSERT_EQ(solo.size(), 1u);
  EXPECT_EQ(solo[0].body, "{\"roomNumber\":6}");
  ASSERT_TRUE(RunWithin([&] { return Shown() == NavigationPageTypes::Match; })) << "the match begins";
  auto* live = engine::GameObject::FindObjectOfType<PvpMatchPage>(true);
  ASSERT_NE(live, nullptr);
  ASSERT_NE(live->CurrentMatch(), nullptr);
  const std::int64_t start = live->CurrentMatch()->StartTime;
  // The script's own result would come at the shootout's end; this one comes during it.
  client.Peer().Match().Stop();
  ASSERT_TRUE(Run([&] { return live->IsBullites(); }, 20000, 0.1)) << "the shootout";
  ASSERT_TRUE(client.Peer().Hub().Push(
      "CompleteMatchMessage",
      R"([{"FirstPlayerId":"5d6e7f80-91a2-4b3c-8d4e-5f60718293a4","IsFirstPlayerWin":true,"FirstPlayerGoals":3,)"
      R"("SecondPlayerGoals":2,"IsBullites":true}])"));
  ASSERT_TRUE(Run([&] { return Front() != nullptr; }, 600, 0.1));
  EXPECT_GE(GameTimer::TimeStamp(), start + 184) << "not before the shootout window ends";
  EXPECT_EQ(Front()->Type(), PopupType::MatchWinLoosePopup);
  auto* popup = dynamic_cast<BasePopup*>(Front());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Text(popup->_basePopupControls.winTextField.Get()), "3:2Б");
  EXPECT_EQ(Shown(), NavigationPageTypes::Matches);
}

}  // namespace
}  // namespace matches_test

#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "matches/pages/PvpMatchPage.h"
#include "matches/renderers/RoomRenderer.h"
#include "shell/popups/BasePopup.h"
#include "tests/matches/rooms/RoomsTestSupport.h"

namespace matches_test {
namespace {

using Tamvire::Game::PopupType;
using Tamvire::Game::Views::Pages::PvpMatchPage;
using Tamvire::Game::Views::Renderers::RoomRenderer;

// The "match-late" scenario begins the pushed match 150 s into regulation,
// so a solo match reaches its end and its result within a minute.
class LateMatchTest : public RoomsClientTest {
 protected:
  LateMatchTest() : RoomsClientTest("match-late") {}
};

TEST_F(LateMatchTest, ASoloMatchJoinedLateEndsWithItsResultBackOnTheRooms) {
  OpenMatches();
  Click(page->_soloTab->gameObject());
  RunSeconds(0.5);
  RoomRenderer* card = nullptr;
  for (RoomRenderer* room : page->RoomCards()) {
    if (room->Data().RoomNumber == 6) card = room;
  }
  ASSERT_NE(card, nullptr);
  Click(card->gameObject());
  ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::MatchPrepare; }, 600)) << "the preparation";
  ASSERT_TRUE(RunWithin([&] { return Shown() == NavigationPageTypes::Match; })) << "the match begins";
  auto* live = engine::GameObject::FindObjectOfType<PvpMatchPage>(true);
  ASSERT_NE(live, nullptr);
  ASSERT_NE(live->CurrentMatch(), nullptr);
  const std::int64_t begun = GameTimer::TimeStamp();
  EXPECT_LE(live->CurrentMatch()->EndBattleTime - begun, 31) << "a late begin leaves at most half a minute";
  EXPECT_FALSE(live->CreatedPoints().empty()) << "the events before the late begin are drawn at once";

  ASSERT_TRUE(Run([&] { return Front() != nullptr && Front()->Type() == PopupType::MatchWinLoosePopup; }, 700, 0.1))
      << "the result within a minute";
  EXPECT_LE(GameTimer::TimeStamp() - begun, 60);
  EXPECT_EQ(Shown(), NavigationPageTypes::Matches);
  EXPECT_EQ(page->HeldMatch(), nullptr);
}

}  // namespace
}  // namespace matches_test

#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "matches/pages/PvpMatchPage.h"
#include "net/realtime/hub/WSChat.h"
#include "shell/popups/BasePopup.h"
#include "tests/matches/rooms/RoomsTestSupport.h"

namespace matches_test {
namespace {

using Network::Hub::HubConnectionState;
using Tamvire::Game::PopupType;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Views::Pages::PvpMatchPage;

// The "match-late" scenario begins the pushed match 150 s into regulation,
// so a solo match reaches its end and its result within a minute.
class LateMatchTest : public RoomsClientTest {
 protected:
  LateMatchTest() : RoomsClientTest("match-late") {}

  // Plays room 6 solo until the live page shows the late-begun match.
  PvpMatchPage* BeginSoloMatch() {
    if (!PlaySoloRoom(6)) return nullptr;
    if (!RunWithin([&] { return Shown() == NavigationPageTypes::Match; })) return nullptr;
    auto* live = engine::GameObject::FindObjectOfType<PvpMatchPage>(true);
    return live != nullptr && live->CurrentMatch() != nullptr ? live : nullptr;
  }
};

TEST_F(LateMatchTest, ASoloMatchJoinedLateEndsWithItsResultBackOnTheRooms) {
  PvpMatchPage* live = BeginSoloMatch();
  ASSERT_NE(live, nullptr) << "the match begins";
  const std::int64_t begun = GameTimer::TimeStamp();
  EXPECT_LE(live->CurrentMatch()->EndBattleTime - begun, 31) << "a late begin leaves at most half a minute";
  EXPECT_FALSE(live->CreatedPoints().empty()) << "the events before the late begin are drawn at once";

  ASSERT_TRUE(Run([&] { return Front() != nullptr && Front()->Type() == PopupType::MatchWinLoosePopup; }, 700, 0.1))
      << "the result within a minute";
  EXPECT_LE(GameTimer::TimeStamp() - begun, 60);
  EXPECT_EQ(Shown(), NavigationPageTypes::Matches);
  EXPECT_EQ(page->HeldMatch(), nullptr);
}

// The hub falls silent before the end, so its result push is lost, and the
// connection drops: once the hub is back, the client asks for the current
// match, finds it finished and shows its result.
TEST_F(LateMatchTest, AResultTheHubLostIsReadFromTheFinishedMatchOnceTheHubIsBack) {
  PvpMatchPage* live = BeginSoloMatch();
  ASSERT_NE(live, nullptr) << "the match begins";
  const std::int64_t end = live->CurrentMatch()->EndBattleTime;
  client.Peer().Hub().Silence();
  ASSERT_TRUE(Run([&] { return GameTimer::TimeStamp() > end; }, 700, 0.1)) << "the match's end";
  ASSERT_TRUE(RunWithin([&] { return !client.Peer().Match().Running(); })) << "the result pushed into the silence";
  EXPECT_EQ(Shown(), NavigationPageTypes::Matches);
  EXPECT_EQ(Front(), nullptr) << "no result yet";
  const std::size_t asked = client.Peer().Requests("Matches/GetCurrentMatch").size();

  ASSERT_TRUE(client.Peer().Hub().Drop());
  ASSERT_TRUE(RunWithin([] { return WSChat::State() != HubConnectionState::Connected; })) << "the drop is seen";
  ASSERT_TRUE(RunWithin([] { return WSChat::State() == HubConnectionState::Connected; })) << "the hub is back";
  ASSERT_TRUE(Run([&] { return Front() != nullptr; }, 300, 0.1)) << "the result after the reconnection";
  EXPECT_GT(client.Peer().Requests("Matches/GetCurrentMatch").size(), asked);
  EXPECT_EQ(Front()->Type(), PopupType::MatchWinLoosePopup);
  auto* popup = dynamic_cast<BasePopup*>(Front());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Text(popup->_basePopupControls.winTextField.Get()), "3 : 2") << "the finished match's last score";
  EXPECT_EQ(Shown(), NavigationPageTypes::Matches);
}

}  // namespace
}  // namespace matches_test

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/matches/MatchBattleController.h"
#include "game/team/TeamController.h"
#include "matches/renderers/RoomRenderer.h"
#include "net/realtime/hub/WSChat.h"
#include "shell/popups/BasePopup.h"
#include "tests/matches/rooms/RoomsTestSupport.h"
#include "toolkit/events/EventsManager.h"

namespace matches_test {
namespace {

using Tamvire::Game::PopupType;
using Tamvire::Game::Controllers::TeamController;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Views::Renderers::RoomRenderer;

constexpr const char* kMe = "5d6e7f80-91a2-4b3c-8d4e-5f60718293a4";

// The scenario `match-errors`: the first "Matches/FindMatch" fails with an
// empty error map and the next ones succeed; "Matches/PlaySingleMatch"
// answers "already_queue" and "match_already_exist" together.
class MatchErrorsTest : public RoomsClientTest {
 protected:
  MatchErrorsTest() : RoomsClientTest("match-errors") {}

  RoomRenderer* Card(int roomNumber) const {
    for (RoomRenderer* room : page->RoomCards()) {
      if (room->Data().RoomNumber == roomNumber) return room;
    }
    return nullptr;
  }
  BasePopup* FrontPopup() const { return dynamic_cast<BasePopup*>(Front()); }
  std::string Title() const {
    BasePopup* popup = FrontPopup();
    return popup ? Text(popup->_basePopupControls.title.Get()) : "<no popup>";
  }
  void WaitForRoomsFree() {
    ASSERT_TRUE(Run([&] {
      return Front() == nullptr && !page->_rooms.lobby->activeSelf() && page->_rooms.tabs->activeInHierarchy() &&
             !Tamvire::Game::Popups::PopupsManager::Instance()->PreloaderShowing();
    }, 600));
    RunSeconds(0.3);
  }
  // Steps until the search under way is sent (the lobby's spinner shows
  // again), bounded by frames: the drawn wait, up to 10.5 s, runs in the
  // client's time, which a loaded machine makes slow in real time.
  // Steps until the search has begun (the energy answered), bounded by real
  // time only: a loaded machine can hold the energy's answer for long.
  bool RunUntilSearching() {
    return client.StepUntilWithin([] { return PvpRoomPage::IsInSearch(); }, kRealTimeBound,
                                  [this] { SyncClock(); });
  }
  bool RunUntilSearchSent() {
    if (page->_rooms.lobbySpinner == nullptr) return false;
    page->_rooms.lobbySpinner->SetActive(false);
    return Run([&] { return page->_rooms.lobbySpinner->activeSelf(); }, 900);
  }
  static std::string RunningMatch(const std::string& state) {
    const std::int64_t now = GameTimer::TimeStamp();
    return R"({"Id":"3c1d0001-0000-4000-8000-0000000000cc",)" + state + R"("StartTime":)" + std::to_string(now) +
           R"(,"EndBattleTime":)" + std::to_string(now + 180) + R"(,"EndPeriods":[)" + std::to_string(now + 60) +
           "," + std::to_string(now + 120) + "," + std::to_string(now + 180) + "]}";
  }
};

// A search answered with an empty error map leaves the lobby and offers a
// retry; the retry checks the energy again, waits the drawn time and searches
// again, and this time the match comes.
TEST_F(MatchErrorsTest, AnEmptyErrorMapTakesTheRetryWhichAsksTheEnergyAgain) {
  OpenMatches();
  Click(page->_rooms.onlineTab->gameObject());
  RunSeconds(0.5);
  // The seeded wait runs in the client's time from the search's start (the
  // energy answered, the hub up) to the search's send, when the lobby's
  // spinner shows; the request's way to the stand-in server, which takes
  // frames on a loaded machine, is not part of it.
  ASSERT_TRUE(RunWithin([] { return WSChat::State() == Network::Hub::HubConnectionState::Connected; }));
  Click(Card(6)->gameObject());
  ASSERT_TRUE(RunUntilSearching());
  const float joined = engine::Time::realtimeSinceStartup();
  ASSERT_TRUE(RunUntilSearchSent());
  const float waited = engine::Time::realtimeSinceStartup() - joined;
  EXPECT_GE(waited, 5.5f) << "the seeded wait";
  EXPECT_LE(waited, 10.6f);
  ASSERT_TRUE(AwaitAnswered("Matches/FindMatch"));
  ASSERT_TRUE(Run([&] { return FrontPopup() != nullptr; }, 600));
  RunSeconds(0.5);
  EXPECT_EQ(Front()->Type(), PopupType::AlertPopup);
  EXPECT_EQ(Title(), "Network error");
  EXPECT_FALSE(page->_rooms.lobby->activeSelf()) << "the lobby left";
  EXPECT_FALSE(PvpRoomPage::IsInSearch());

  // The rooms that come back with the lobby's leave ask for the match
  // history with the preloader up, which takes a press until the answer is
  // in: the repeat is pressed once everything is answered and it is gone.
  WaitForPreloaderGone();

  // Low energy: the repeat asks the server for it before searching.
  auto* team = client.Root()->GetController<TeamController>();
  ASSERT_NE(team, nullptr);
  team->UpdateEnergyValue(1);
  client.Peer().ClearRequests();
  Click(FrontPopup()->_basePopupControls.yesButton->gameObject());
  ASSERT_TRUE(AwaitAnswered("Energy/UpdateEnergy"));
  EXPECT_TRUE(client.Peer().Requests("Matches/FindMatch").empty()) << "the energy comes first";
  ASSERT_TRUE(RunUntilSent("Matches/FindMatch"));
  ASSERT_TRUE(RunWithin([&] { return Shown() == NavigationPageTypes::MatchPrepare; })) << "the match comes";
}

// Both codes at once: the search takes "already_queue" (the running match
// begins), the solo play "match_already_exist" (the running match is
// re-entered) and shows no queue alert either way; "match_already_exist"
// alone leaves the search's lobby at once and holds what the server has.
TEST_F(MatchErrorsTest, TheSearchAndTheSoloPlayReadTwoCodesInTheirOwnOrder) {
  OpenMatches();
  ASSERT_TRUE(RunWithin([] { return WSChat::State() == Network::Hub::HubConnectionState::Connected; }));
  client.Peer().Route("Matches/GetCurrentMatch", peer::ScriptedAnswer::Json(200, RunningMatch(R"("State":1,)")));
  SCOPED_TRACE("solo");
  Click(page->_rooms.soloTab->gameObject());
  RunSeconds(0.5);
  const std::size_t asked = client.Peer().Requests("Matches/GetCurrentMatch").size();
  Click(Card(6)->gameObject());
  ASSERT_TRUE(AwaitAnswered("Matches/PlaySingleMatch"));
  ASSERT_TRUE(AnswerThenAwait("Matches/GetCurrentMatch", asked + 1));
  ASSERT_TRUE(RunWithin([&] { return Shown() == NavigationPageTypes::Match; })) << "the running match";
  EXPECT_EQ(FrontPopup(), nullptr) << "no queue alert";
  ASSERT_NE(page->HeldMatch(), nullptr);
  EXPECT_EQ(page->HeldMatch()->Id.ToString(), "3c1d0001-0000-4000-8000-0000000000cc");
}

TEST_F(MatchErrorsTest, ASearchAnsweredWithBothCodesBeginsTheRunningMatch) {
  OpenMatches();
  client.Peer().Route("Matches/FindMatch",
                      peer::ScriptedAnswer::BadRequest({{"", {"match_already_exist", "already_queue"}}}));
  client.Peer().Route("Matches/GetCurrentMatch", peer::ScriptedAnswer::Json(200, RunningMatch(R"("State":1,)")));
  Click(page->_rooms.onlineTab->gameObject());
  RunSeconds(0.5);
  const std::size_t asked = client.Peer().Requests("Matches/GetCurrentMatch").size();
  Click(Card(6)->gameObject());
  ASSERT_TRUE(RunUntilSent("Matches/FindMatch"));
  ASSERT_TRUE(AnswerThenAwait("Matches/GetCurrentMatch", asked + 1));
  ASSERT_TRUE(RunWithin([&] { return Shown() == NavigationPageTypes::Match; })) << "the match begin";
  EXPECT_EQ(FrontPopup(), nullptr);
}

TEST_F(MatchErrorsTest, AnExistingMatchOnASearchLeavesTheLobbyAtOnceAndHoldsTheAnswer) {
  OpenMatches();
  client.Peer().Route("Matches/FindMatch", peer::ScriptedAnswer::BadRequest({{"", {"match_already_exist"}}}));
  // The current match answers late: the lobby leaves before it comes.
  auto late = peer::ScriptedAnswer::Json(200, "null");
  late.hold = "current";
  client.Peer().Route("Matches/GetCurrentMatch", late);
  Click(page->_rooms.onlineTab->gameObject());
  RunSeconds(0.5);
  Click(Card(6)->gameObject());
  ASSERT_TRUE(RunUntilSent("Matches/FindMatch"));
  ASSERT_TRUE(RunUntilSent("Matches/GetCurrentMatch"));
  ASSERT_TRUE(Run([&] { return !page->_rooms.lobby->activeSelf(); }, 300)) << "the lobby leaves before the answer";
  client.Peer().Release("current");
  Settle();
  EXPECT_EQ(page->HeldMatch(), nullptr) << "no match held";
  EXPECT_EQ(FrontPopup(), nullptr);
  EXPECT_EQ(Shown(), NavigationPageTypes::Matches);
}

// The current match on entering the page: without a state it begins (the
// live page), a preparing one is prepared, one that has no end is ignored.
TEST_F(MatchErrorsTest, TheCurrentMatchGoesByItsStateAndItsEnd) {
  OpenMatches();
  const std::int64_t now = GameTimer::TimeStamp();
  const struct {
    const char* name;
    std::string json;
    NavigationPageTypes shown;
  } rows[] = {
      {"no state", RunningMatch(""), NavigationPageTypes::Match},
      {"preparing", RunningMatch(R"("State":0,)"), NavigationPageTypes::MatchPrepare},
      {"preparing without an end",
       R"({"Id":"3c1d0001-0000-4000-8000-0000000000dd","State":0,"StartTime":)" + std::to_string(now + 60) +
           R"(,"EndBattleTime":0})",
       NavigationPageTypes::Matches},
  };
  auto& navigator = *Tamvire::Game::Navigation::PageNavigatorManager::Instance();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    client.Peer().Route("Matches/GetCurrentMatch", peer::ScriptedAnswer::Json(200, row.json));
    const std::size_t asked = client.Peer().Requests("Matches/GetCurrentMatch").size();
    ZRTools::EventsSystem::EventsManager::Instance().Call("gameUnpaused");
    ASSERT_TRUE(AwaitAnswered("Matches/GetCurrentMatch", asked + 1));
    Settle();
    RunSeconds(0.3);
    EXPECT_EQ(Shown(), row.shown);
    // Back to the rooms with nothing running: a hidden result ends the match.
    client.Peer().Route("Matches/GetCurrentMatch", peer::ScriptedAnswer::Json(200, "null"));
    if (row.shown == NavigationPageTypes::Matches) {
      EXPECT_EQ(page->HeldMatch(), nullptr);
      continue;
    }
    ASSERT_TRUE(client.Peer().Hub().Push("CompleteMatchMessage", std::string(R"([{"FirstPlayerId":")") + kMe +
                                                                     R"(","IsFirstPlayerWin":true,"Hidden":true}])"));
    ASSERT_TRUE(AwaitPushed());
    ASSERT_TRUE(Run([&] { return page->HeldMatch() == nullptr && Shown() == NavigationPageTypes::Matches; }, 600));
    navigator.GotoPage(NavigationPageTypes::Matches);
    RunSeconds(0.5);
  }
}

// Two results pushed 0.3 s apart show one result popup, the second's.
TEST_F(MatchErrorsTest, TwoQuickResultsShowOneResultPopup) {
  OpenMatches();
  const std::string win = R"([{"FirstPlayerId":")" + std::string(kMe) +
                          R"(","IsFirstPlayerWin":true,"IsSecondPlayerWIn":false,"FirstPlayerGoals":3,"SecondPlayerGoals":1}])";
  const std::string loss = R"([{"FirstPlayerId":")" + std::string(kMe) +
                           R"(","IsFirstPlayerWin":false,"IsSecondPlayerWIn":true,"FirstPlayerGoals":1,"SecondPlayerGoals":4}])";
  auto* controller = client.Root()->GetController<Tamvire::Game::Controllers::MatchBattleController>();
  ASSERT_TRUE(client.Peer().Hub().Push("CompleteMatchMessage", win));
  ASSERT_TRUE(AwaitPushed());
  ASSERT_TRUE(Run([&] { return controller->LastWinLoosePopupNum() == 1; }, 300));
  RunSeconds(0.3);
  ASSERT_TRUE(client.Peer().Hub().Push("CompleteMatchMessage", loss));
  ASSERT_TRUE(AwaitPushed());
  ASSERT_TRUE(Run([&] { return controller->LastWinLoosePopupNum() == 2; }, 300));
  ASSERT_TRUE(Run([&] { return Front() != nullptr; }, 300));
  RunSeconds(1);
  int results = 0;
  for (auto* popup : Tamvire::Game::Popups::PopupsManager::Instance()->Stack()) {
    if (popup->Type() == PopupType::MatchWinLoosePopup) ++results;
  }
  EXPECT_EQ(results, 1);
  EXPECT_EQ(Front()->Type(), PopupType::MatchWinLoosePopup);
}

}  // namespace
}  // namespace matches_test

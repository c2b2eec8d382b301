/*
 * Feeds the client match records whose participant and event lists are null, empty or absent, and
 * checks that the match still begins, is re-entered and can be readied. Each row of the case table
 * is a JSON fragment that a fixture helper wraps into a full record. The record then reaches the
 * client either as a hub push or as the scripted answer to the current-match request. The rows of
 * a test share one client and one page, so each ends with a hidden result that brings the rooms
 * back before the next begins. The last test instead holds back the server's reply to see what
 * repeated presses send.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "matches/pages/PvpMatchPage.h"
#include "tests/matches/rooms/RoomsTestSupport.h"

namespace matches_test {
namespace {

using Tamvire::Game::Views::Pages::PvpMatchPage;

// Used both as the participant's UserId and as FirstPlayerId in the pushed result, so the two must
// stay the same id.
constexpr const char* kMe = "5d6e7f80-91a2-4b3c-8d4e-5f60718293a4";
constexpr const char* kMatchId = "3c1d0001-0000-4000-8000-0000000000aa";

// The lists of a match record as the server may send them: null, empty or
// left out, for the match and for one participant.
struct ListCase {
  const char* name;
  // Raw JSON members without a leading comma; an empty string leaves the lists out of the record
  // altogether.
  std::string fields;
};

std::vector<ListCase> ListCases() {
  const std::string me = kMe;
  return {
      {"participants null", R"("Players":null)"},
      {"participants empty", R"("Players":[])"},
      {"participants left out", ""},
      {"a null participant", R"("Players":[null])"},
      {"a participant with null players and tactic",
       R"("Players":[{"UserId":")" + me + R"(","Players":null,"Tactic":null}])"},
      {"a participant with empty players", R"("Players":[{"UserId":")" + me + R"(","Players":[]}])"},
      {"null events", R"("Players":[{"UserId":")" + me + R"("}],"VisualAreaGoals":null,"VisualGoals":null)"},
      {"empty events", R"("Players":[{"UserId":")" + me + R"("}],"VisualAreaGoals":[],"VisualGoals":[])"},
  };
}

class NullListsTest : public RoomsClientTest {
 protected:
  // Times count from the client's clock at the call, so a record should be built just before use.
  // With now = 1000, state 1 gives StartTime 1000, EndPeriods 1060, 1120 and 1180, and
  // EndBattleTime 1180; state 0 moves only StartTime, to 1100.
  std::string MatchJson(int state, const std::string& fields) const {
    const std::int64_t now = GameTimer::TimeStamp();
    std::string json = std::string(R"({"Id":")") + kMatchId + R"(","State":)" + std::to_string(state) +
                       R"(,"StartTime":)" + std::to_string(state == 0 ? now + 100 : now) + R"(,"EndBattleTime":)" +
                       std::to_string(now + 180) + R"(,"EndPeriods":[)" + std::to_string(now + 60) + "," +
                       std::to_string(now + 120) + "," + std::to_string(now + 180) + "]";
    // The comma goes in only with a fragment, since a trailing one would make the record invalid
    // JSON.
    if (!fields.empty()) json += "," + fields;
    return json + "}";
  }

  // Ends the held match without a popup, back on the rooms.
  void EndQuietly() {
    ASSERT_TRUE(client.Peer().Hub().Push("CompleteMatchMessage", std::string(R"([{"FirstPlayerId":")") + kMe +
                                                                     R"(","IsFirstPlayerWin":true,"Hidden":true}])"));
    // Waits for the rooms as well as the dropped match: a page left open would satisfy the next
    // row's wait before its own match had arrived.
    ASSERT_TRUE(Run([&] { return page->HeldMatch() == nullptr && Shown() == NavigationPageTypes::Matches; }, 600));
    RunSeconds(0.3);
  }
};

TEST_F(NullListsTest, AMatchBeginsWhateverListsTheServerLeavesOut) {
  OpenMatches();
  for (const ListCase& c : ListCases()) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(client.Peer().Hub().Push("BeginMatchMessage", "[" + MatchJson(1, c.fields) + "]"));
    ASSERT_TRUE(RunWithin([&] { return Shown() == NavigationPageTypes::Match; })) << "the live page";
    auto* live = engine::GameObject::FindObjectOfType<PvpMatchPage>(true);
    ASSERT_NE(live, nullptr);
    ASSERT_NE(live->CurrentMatch(), nullptr);
    // Keeps the live page running on these lists past the moment it first shows.
    RunSeconds(1.5);
    EndQuietly();
  }
}

TEST_F(NullListsTest, ARunningMatchFromTheServerReentersWhateverListsItLeavesOut) {
  OpenMatches();
  auto& navigator = *Tamvire::Game::Navigation::PageNavigatorManager::Instance();
  for (const ListCase& c : ListCases()) {
    SCOPED_TRACE(c.name);
    // Routed before the navigation, because entering the matches page is what asks for the current
    // match; the detour through Home makes it a fresh entry.
    client.Peer().Route("Matches/GetCurrentMatch", peer::ScriptedAnswer::Json(200, MatchJson(1, c.fields)));
    navigator.GotoPage(NavigationPageTypes::Home);
    RunSeconds(0.3);
    navigator.GotoPage(NavigationPageTypes::Matches);
    ASSERT_TRUE(RunWithin([&] { return Shown() == NavigationPageTypes::Match; })) << "the re-entry";
    RunSeconds(1);
    // From here the server reports no match, so the return to the rooms cannot re-enter the one
    // being ended.
    client.Peer().Route("Matches/GetCurrentMatch", peer::ScriptedAnswer::Json(200, "null"));
    EndQuietly();
  }
}

TEST_F(NullListsTest, ReadyOnAPreparationWhateverListsTheServerLeavesOut) {
  OpenMatches();
  for (const ListCase& c : ListCases()) {
    SCOPED_TRACE(c.name);
    // Drops the previous row's requests, so the count of one below belongs to this row alone.
    client.Peer().ClearRequests();
    ASSERT_TRUE(client.Peer().Hub().Push("BeginMatchPreparingMessage", "[" + MatchJson(0, c.fields) + "]"));
    ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::MatchPrepare; }, 600)) << "the preparation";
    MatchPreparePage* prepare = page->Prepare();
    ASSERT_NE(prepare, nullptr);
    // Enabled by hand, so the press does not depend on the state the page gave the button for
    // these lists.
    prepare->_prepareReady->interactable(true);
    Click(prepare->_prepareReady->gameObject());
    ASSERT_TRUE(RunUntilSent("Matches/ReadyToBattle"));
    Settle();
    EXPECT_EQ(client.Peer().Requests("Matches/ReadyToBattle").size(), 1u);
    EXPECT_EQ(Shown(), NavigationPageTypes::MatchPrepare);
    EndQuietly();
  }
}

// Ready is sent once while its reply is on the way, however often it is pressed.
TEST_F(NullListsTest, ReadyIsSentOnceWhileItsReplyIsSlow) {
  OpenMatches();
  client.Peer().ClearRequests();
  const std::string me = kMe;
  ASSERT_TRUE(client.Peer().Hub().Push("BeginMatchPreparingMessage",
                                       "[" + MatchJson(0, R"("Players":[{"UserId":")" + me + R"("}])") + "]"));
  ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::MatchPrepare; }, 600));
  MatchPreparePage* prepare = page->Prepare();
  ASSERT_NE(prepare, nullptr);
  peer::ScriptedAnswer held = peer::ScriptedAnswer::Json(200, "null");
  // The answer waits under this key until Release, which keeps the request pending during the
  // further presses.
  held.hold = "ready";
  client.Peer().Route("Matches/ReadyToBattle", held);
  Click(prepare->_prepareReady->gameObject());
  ASSERT_TRUE(RunUntilSent("Matches/ReadyToBattle"));
  // Both extra presses fall while the reply is held, each with half a second in which a second
  // request would show.
  Click(prepare->_prepareReady->gameObject());
  RunSeconds(0.5);
  Click(prepare->_prepareReady->gameObject());
  RunSeconds(0.5);
  EXPECT_EQ(client.Peer().Requests("Matches/ReadyToBattle").size(), 1u);
  client.Peer().Release("ready");
  ASSERT_TRUE(Run([&] { return !prepare->_prepareReady->interactable(); }, 600)) << "the reply marks the club ready";
  // Counted again after the reply, to catch a press that was kept and sent late.
  EXPECT_EQ(client.Peer().Requests("Matches/ReadyToBattle").size(), 1u);
  EXPECT_TRUE(page->IsReadyClicked());
}

}  // namespace
}  // namespace matches_test

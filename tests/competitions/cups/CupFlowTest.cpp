#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "competitions/cups/history/CupHistoryItemRenderer.h"
#include "competitions/cups/history/CupHistoryView.h"
#include "competitions/cups/live/NewCupsPage.h"
#include "competitions/cups/pages/CupPreparePage.h"
#include "competitions/cups/pages/CupsRoomPage.h"
#include "competitions/cups/renderers/CupTeamItemRendererCalendar.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/fakes/FakeAnalyticsService.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "team/renderers/EcheloneRenderer.h"
#include "team/renderers/EchelonePlayerRenderer.h"
#include "engine/ui/Label.h"
#include "shell/popups/BasePopup.h"
#include "tests/matches/rooms/RoomsTestSupport.h"
#include "toolkit/events/EventsManager.h"

namespace competitions_test {
namespace {

using BrelloqDraskel::Data::Enums::TournamentStateEnum;
using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Views::CupHistoryView;
using Tamvire::Game::Views::Pages::CupsRoomPage;
using Tamvire::Game::Views::Pages::NewCupsPage;
using Tamvire::Game::Views::Renderers::RoomRenderer;

// The signed-in client against the stand-in's cup script, the clocks moved together.
class CupFlowTest : public matches_test::RoomsClientTest {
 protected:
  void SetUp() override {
    RoomsClientTest::SetUp();
    cups = CupsRoomPage::Instance();
    live = NewCupsPage::Instance();
    ASSERT_NE(cups, nullptr);
    ASSERT_NE(live, nullptr);
    analytics = std::make_shared<engine::FakeAnalyticsService>();
    engine::PlatformServices::Analytics(analytics);
  }

  void OpenCupRooms() {
    Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::CupRooms);
    ASSERT_TRUE(Run([&] { return cups->RoomCards().size() == 10; }, 600)) << "the cup room list";
    RunSeconds(0.5);
  }

  RoomRenderer* Card(int roomNumber) const {
    for (RoomRenderer* room : cups->RoomCards()) {
      if (room->Data().RoomNumber == roomNumber) return room;
    }
    return nullptr;
  }

  static std::string Fixture(const std::string& path) {
    std::ifstream file(HOCKEY_PEER_FIXTURES "/" + path);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  }

  // Waits in real time, running no frame, until the stand-in has read a request to `path`.
  bool AwaitSent(const std::string& path) {
    const auto deadline = std::chrono::steady_clock::now() + kRealTimeBound;
    while (client.Peer().Requests(path).empty()) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      client.Peer().WaitForRequests(client.Peer().Requests().size() + 1, std::chrono::milliseconds(50));
    }
    return true;
  }

  std::vector<std::string> CupEvents() const {
    std::vector<std::string> names;
    for (const auto& [name, parameters] : analytics->events) {
      if (name != "Cup") continue;
      std::string line = name;
      for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
      names.push_back(line);
    }
    return names;
  }

  CupsRoomPage* cups = nullptr;
  NewCupsPage* live = nullptr;
  std::shared_ptr<engine::FakeAnalyticsService> analytics;
};

// From the room card to the end of the cup and back to the rooms: the
// search, the preparation with its ready button, three steps (the second a
// shoot-out) and the end shown in the live view.
TEST_F(CupFlowTest, ACupIsPlayedFromTheRoomCardToTheEndAndBack) {
  OpenCupRooms();
  RoomRenderer* card = Card(6);  // the stand-in's club fits room 6 only
  ASSERT_NE(card, nullptr);
  Click(card->gameObject());
  ASSERT_TRUE(Run([&] { return CupsRoomPage::IsInSearch(); }, 300)) << "the energy check passed";
  EXPECT_TRUE(cups->_rooms.lobby->activeSelf()) << "the lobby grew out of the card";
  ASSERT_TRUE(RunUntilSent("Tournaments/FindTournament"));
  const auto find = client.Peer().Requests("Tournaments/FindTournament").front();
  EXPECT_EQ(find.body, R"({"roomNumber":6})");

  // The hub's preparing message opens the preparation.
  ASSERT_TRUE(RunWithin([&] { return Shown() == NavigationPageTypes::CupPrepare; })) << "the preparation";
  auto* prepare = cups->Prepare();
  ASSERT_NE(prepare, nullptr);
  EXPECT_EQ(Text(prepare->_prepareFootballPower), "813");
  EXPECT_FALSE(cups->_rooms.lobby->activeInHierarchy());
  ASSERT_TRUE(Run([&] { return !Text(prepare->_prepareButtonText).empty(); }, 200));
  EXPECT_TRUE(prepare->_prepareReady->interactable());
  EXPECT_FALSE(cups->IsReadyClicked());
  Click(prepare->_prepareReady->gameObject());
  ASSERT_TRUE(RunUntilSent("Tournaments/ReadyToBattle"));
  ASSERT_TRUE(Run([&] { return !prepare->_prepareReady->interactable(); }, 300));
  EXPECT_TRUE(cups->IsReadyClicked());
  // After ready the tactic chooser stays closed.
  Click(prepare->_prepareTacticButton->gameObject());
  EXPECT_FALSE(prepare->_tacticsView->activeSelf());

  // Play begins at the prepared start.
  ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::Tournament; }, 400, 0.1)) << "the live view";
  ASSERT_NE(live->Cup(), nullptr);
  EXPECT_EQ(live->Cup()->Steps, 1);
  EXPECT_EQ(Text(live->_leftName), "Ice Wolves");
  EXPECT_TRUE(live->_battleInfo->activeSelf());
  RunSeconds(5, 0.1);
  // The steps of the stand-in's cup last 30 real seconds: regular time is
  // already in its last period.
  EXPECT_EQ(Text(live->_period), "Period 3");
  EXPECT_NE(Text(live->_clock), "");

  // Each step end brings the next record; the second step went to a shoot-out.
  ASSERT_TRUE(Run([&] { return live->Cup()->Steps == 2; }, 600, 0.1));
  ASSERT_TRUE(Run([&] { return live->IsBullites(); }, 600, 0.1)) << "the shoot-out display";
  const std::int64_t displayEnd = live->BullitesEnd();
  ASSERT_TRUE(Run([&] { return live->Cup()->Steps == 3; }, 600, 0.1));
  EXPECT_GE(GameTimer::TimeStamp(), displayEnd) << "the step end waited for the shoot-out display";
  ASSERT_GE(live->_calendar.size(), 2u);
  EXPECT_NE(Text(live->_calendar[1]->_score.Get()).find("2:1Б"), std::string::npos)
      << Text(live->_calendar[1]->_score.Get());

  // The completion is shown by the live view itself: no popup, no report.
  ASSERT_TRUE(Run([&] { return live->Cup()->State == TournamentStateEnum::Completed; }, 900, 0.1));
  EXPECT_TRUE(live->_battleDone->activeSelf());
  EXPECT_EQ(cups->FollowedCup(), nullptr);
  RunSeconds(1);
  EXPECT_EQ(Front(), nullptr);
  EXPECT_TRUE(CupEvents().empty());

  // Closing goes home; the rooms page lists the rooms again.
  Click(live->_closeButton->gameObject());
  ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::Home; }, 100));
  Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::CupRooms);
  RunSeconds(1);
  EXPECT_EQ(Shown(), NavigationPageTypes::CupRooms);
  EXPECT_TRUE(cups->_rooms.roomsBlock->activeInHierarchy());
  EXPECT_EQ(cups->RoomCards().size(), 10u);
}

// A completion pushed while the home page shows: the popup half a second
// later, and its yes button opens the cup in the history.
TEST_F(CupFlowTest, ACompletionAwayFromTheLiveViewOpensThePopupAndItsYesTheHistory) {
  ASSERT_EQ(Shown(), NavigationPageTypes::Home);
  const std::string fixture = Fixture("Tournaments/Pushes/CompleteTournamentMessage.json");
  ASSERT_FALSE(fixture.empty());
  ASSERT_TRUE(client.Peer().Hub().Push("CompleteTournamentMessage",
                                       peer::PeerClock::Stamp(fixture, GameTimer::TimeStamp())));
  ASSERT_TRUE(Run([&] { return cups->CompletionCounter() == 1; }, 300));
  EXPECT_EQ(Front(), nullptr) << "the popup waits half a second";
  // The fixture's standings put the club second: a loss, place 2.
  EXPECT_EQ(CupEvents(), std::vector<std::string>{"Cup IsWin=0 Place=2"});
  ASSERT_TRUE(Run([&] { return Front() != nullptr; }, 100));
  EXPECT_EQ(Front()->Type(), PopupType::TournamentWonNotificationPopup);
  auto* popup = dynamic_cast<BasePopup*>(Front());
  ASSERT_NE(popup, nullptr);
  RunSeconds(0.5);
  Click(popup->_basePopupControls.yesButton->gameObject());
  ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::CupRooms && live->IsHistory(); }, 300));
  EXPECT_TRUE(cups->_historyTab->isOn());
  EXPECT_FALSE(cups->_roomsRoot->activeSelf()) << "the live view stands over the rooms";
  EXPECT_TRUE(live->_content->activeInHierarchy());
  EXPECT_EQ(live->Cup()->State, TournamentStateEnum::Completed);
  // Closing the history shows the rooms page again.
  // The room list loads meanwhile, under its preloader.
  ASSERT_TRUE(RunWithin([&] { return !Tamvire::Game::Popups::PopupsManager::Instance()->PreloaderShowing(); }));
  Click(live->_closeButton->gameObject());
  RunSeconds(0.3);
  EXPECT_FALSE(live->IsHistory());
  EXPECT_TRUE(cups->_roomsRoot->activeSelf());
  EXPECT_EQ(Shown(), NavigationPageTypes::CupRooms);
  EXPECT_TRUE(cups->_historyView->activeInHierarchy()) << "with the history tab's list";
  EXPECT_FALSE(cups->_rooms.onlineTab->isOn());
}

// The room list the yes button loads may answer once the history tab is on:
// before the live view's history opens over the rooms (the tabs showing) or
// after (the tabs hidden under it). Either way the history stays chosen and
// shown, no room tab comes on, and the list is there for the next room tab.
TEST_F(CupFlowTest, ARoomListAnsweringAfterTheHistoryCameOnLeavesTheHistoryChosen) {
  const std::string completion = Fixture("Tournaments/Pushes/CompleteTournamentMessage.json");
  const std::string rooms = Fixture("Matches/GetRoomsList.json");
  ASSERT_FALSE(completion.empty());
  ASSERT_FALSE(rooms.empty());
  struct Case {
    const char* when;
    bool underTheLiveHistory;
  };
  for (const Case& c : {Case{"before the live history opens", false}, Case{"under the live history", true}}) {
    SCOPED_TRACE(c.when);
    ASSERT_EQ(Shown(), NavigationPageTypes::Home);
    matches_test::FacadeAccess::ClearRoomsCache();
    peer::ScriptedAnswer held = peer::ScriptedAnswer::Json(200, rooms);
    held.hold = c.when;  // a released tag stays released
    client.Peer().Route("Matches/GetRoomsList", held);
    ASSERT_TRUE(client.Peer().Hub().Push("CompleteTournamentMessage",
                                         peer::PeerClock::Stamp(completion, GameTimer::TimeStamp())));
    ASSERT_TRUE(RunWithin([&] { return Front() != nullptr; })) << "the result popup";
    auto* popup = dynamic_cast<BasePopup*>(Front());
    ASSERT_NE(popup, nullptr);
    RunSeconds(0.5);
    client.Peer().ClearRequests();
    // The yes opens the rooms page, which asks for its list, and turns the
    // history tab on a frame later; the live history opens on the frame after.
    Click(popup->_basePopupControls.yesButton->gameObject());
    ASSERT_TRUE(cups->_historyTab->isOn());
    ASSERT_FALSE(live->IsHistory());
    ASSERT_TRUE(AwaitSent("Matches/GetRoomsList"));
    if (c.underTheLiveHistory) {
      ASSERT_TRUE(Run([&] { return live->IsHistory(); }, 10));
    }
    client.Peer().Release(c.when);
    // Every answer handed to the main thread, the next frame applies the list first.
    ASSERT_TRUE(client.AwaitAnswers());
    Settle();
    ASSERT_TRUE(live->IsHistory());
    EXPECT_TRUE(cups->_historyTab->isOn());
    EXPECT_FALSE(cups->_rooms.onlineTab->isOn());
    EXPECT_FALSE(cups->_rooms.soloTab->isOn());
    EXPECT_TRUE(cups->_historyView->activeSelf());

    // Shown again, the history asks for its list under the preloader.
    Click(live->_closeButton->gameObject());
    Settle();
    EXPECT_TRUE(cups->_roomsRoot->activeSelf());
    EXPECT_TRUE(cups->_historyView->activeInHierarchy()) << "the history list again";
    EXPECT_FALSE(Tamvire::Game::Popups::PopupsManager::Instance()->PreloaderShowing());
    Click(cups->_rooms.onlineTab->gameObject());
    RunSeconds(0.5);
    EXPECT_FALSE(cups->_historyView->activeSelf());
    EXPECT_FALSE(cups->_historyTab->isOn());
    EXPECT_EQ(cups->RoomCards().size(), 10u) << "the list that answered under the history";

    Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::Home);
    ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::Home; }, 100));
    RunSeconds(0.5);
  }
}

// Two completions within half a second: one popup, for the second; a hidden
// cup opens none but is still reported.
TEST_F(CupFlowTest, OnlyTheNewestOfTwoQuickCompletionsShowsAndAHiddenOneOnlyReports) {
  const std::string me = "5d6e7f80-91a2-4b3c-8d4e-5f60718293a4";
  const std::string won = R"([{"State":2,"Participants":[{"UserId":")" + me + R"("}]}])";
  const std::string lost = R"([{"State":2,"Participants":[{"UserId":"7a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d"},{"UserId":")" +
                           me + R"("}]}])";
  ASSERT_TRUE(client.Peer().Hub().Push("CompleteTournamentMessage", lost));
  ASSERT_TRUE(Run([&] { return cups->CompletionCounter() == 1; }, 300));
  ASSERT_TRUE(client.Peer().Hub().Push("CompleteTournamentMessage", won));
  ASSERT_TRUE(Run([&] { return cups->CompletionCounter() == 2; }, 300));
  RunSeconds(1);
  ASSERT_NE(Front(), nullptr);
  auto* popup = dynamic_cast<BasePopup*>(Front());
  ASSERT_NE(popup, nullptr);
  auto holder = [&](const std::string& name) {
    for (const auto& each : popup->_basePopupControls.holders) {
      if (each && each->gameObject().name() == name) return each->gameObject().activeSelf();
    }
    ADD_FAILURE() << "no holder " << name;
    return false;
  };
  EXPECT_TRUE(holder("Win")) << "the second cup, won";
  EXPECT_FALSE(holder("Lose"));
  Tamvire::Game::Popups::PopupsManager::Instance()->RemovePopup(Front(), true);
  RunSeconds(0.3);
  EXPECT_EQ(Front(), nullptr) << "one popup only";
  EXPECT_EQ(CupEvents(), (std::vector<std::string>{"Cup IsWin=0 Place=2", "Cup IsWin=1 Place=1"}));

  const std::string hidden = R"([{"State":2,"Hidden":true,"Participants":[{"UserId":")" + me + R"("}]}])";
  ASSERT_TRUE(client.Peer().Hub().Push("CompleteTournamentMessage", hidden));
  ASSERT_TRUE(Run([&] { return cups->CompletionCounter() == 3; }, 300));
  RunSeconds(1);
  EXPECT_EQ(Front(), nullptr);
  EXPECT_EQ(CupEvents().size(), 3u);
}

// The history tab asks for the list on every showing and a row opens its cup.
TEST_F(CupFlowTest, TheHistoryListsNewestFirstAndARowOpensItsCup) {
  OpenCupRooms();
  Click(cups->_historyTab->gameObject());
  auto* history = cups->_historyView->GetComponent<CupHistoryView>();
  ASSERT_NE(history, nullptr);
  ASSERT_TRUE(Run([&] { return history->Rows().size() == 3; }, 300));
  EXPECT_EQ(history->Rows()[0]->Data().RoomNumber, 5) << "an hour ago";
  EXPECT_EQ(history->Rows()[2]->Data().RoomNumber, 6) << "undated last";
  EXPECT_EQ(Text(history->Rows()[2]->_time), "");
  EXPECT_EQ(Text(history->Rows()[0]->_score), "<color='#36E045'>Victory</color>");
  EXPECT_EQ(Text(history->Rows()[1]->_score), "Participation");
  client.Peer().ClearRequests();
  Click(history->Rows()[0]->gameObject());
  ASSERT_TRUE(RunUntilSent("Tournaments/GetTournamentHistoryDetails"));
  EXPECT_EQ(client.Peer().Requests("Tournaments/GetTournamentHistoryDetails").front().body,
            "\"4c2d0001-0000-4000-8000-0000000000a3\"");
  ASSERT_TRUE(Run([&] { return live->IsHistory(); }, 300));
  EXPECT_EQ(live->Cup()->State, TournamentStateEnum::Finished);
  RunSeconds(1);
  EXPECT_TRUE(live->IsHistory()) << "no expiry while a history cup is shown";
  EXPECT_EQ(Shown(), NavigationPageTypes::CupRooms);
}

// Refresh: one request in flight, however often it is asked for.
TEST_F(CupFlowTest, OneCurrentCupRefreshIsInFlightAtATime) {
  ASSERT_TRUE(client.AwaitAnswers());
  RunSeconds(0.5);
  peer::ScriptedAnswer held = peer::ScriptedAnswer::Json(200, "null");
  held.hold = "cup";
  client.Peer().Route("Tournaments/GetCurrentTournament", held);
  client.Peer().ClearRequests();
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
  for (int i = 0; i < 3; ++i) bus.Call("gameUnpaused");
  ASSERT_TRUE(RunUntilSent("Tournaments/GetCurrentTournament"));
  RunSeconds(1);
  EXPECT_EQ(client.Peer().Requests("Tournaments/GetCurrentTournament").size(), 1u);
  EXPECT_TRUE(cups->RefreshInFlight());
  client.Peer().Release("cup");
  ASSERT_TRUE(Run([&] { return !cups->RefreshInFlight(); }, 300));
}


// Each failed request ends in its reaction; the retry and break buttons send what they name.
TEST_F(CupFlowTest, ErrorCodesEndInTheirReactions) {
  struct Row {
    const char* route;
    const char* code;
    bool popup;
    PopupType type;
    const char* title;
    const char* yes;
    const char* no;
    const char* yesSends;  // after a press on the yes button; empty: nothing pressed
    bool leavesLobby;
    bool refreshes;  // asks for the current cup
  };
  const Row rows[] = {
      {"Tournaments/FindTournament", "not_enough_media_power", true, PopupType::NotEnoughFansCoinsPopup,
       "Your club's power does not fit this room", "<hidden>", nullptr, "", false, false},
      {"Tournaments/FindTournament", "server_busy", true, PopupType::AlertPopup, "Network error", "REPEAT", "CLOSE",
       "", true, false},
      {"Tournaments/FindTournament", "cup_already_exist", false, PopupType::None, "", "", nullptr, "", true, true},
      {"Tournaments/PlaySingleTournamentQueued", "wrong_queue", true, PopupType::AlertPopup,
       "Another queue is running", "Stop the queue", "Close", "Tournaments/BreakTournamentQueued", true, false},
      {"Tournaments/PlaySingleTournamentQueued", "not_enough_coins", true, PopupType::AlertPopup,
       "Not enough solo tokens", "<hidden>", "CLOSE", "", true, false},
      {"Tournaments/PlaySingleTournamentQueued", "server_busy", true, PopupType::AlertPopup, "Network error",
       "REPEAT", "CLOSE", "Tournaments/PlaySingleTournamentQueued", true, true},
  };
  OpenCupRooms();
  auto label = [&](bool yes) -> std::string {
    auto* popup = dynamic_cast<BasePopup*>(Front());
    if (!popup) return "<no popup>";
    auto button = yes ? popup->_basePopupControls.yesButton : popup->_basePopupControls.noButton;
    if (!button || !button->gameObject().activeSelf()) return "<hidden>";
    return Text(button->gameObject().GetComponentInChildren<engine::Label>(true));
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.route) + " " + row.code);
    // Nothing of the previous row is still under way (a refresh in flight
    // would hold back the one this row looks for).
    Settle();
    ASSERT_FALSE(cups->RefreshInFlight());
    client.Peer().Route(row.route, peer::ScriptedAnswer::BadRequest({{"", {row.code}}}));
    client.Peer().ClearRequests();
    if (std::string(row.route) == "Tournaments/FindTournament") {
      Click(Card(6)->gameObject());
      ASSERT_TRUE(RunUntilSent(row.route));
    } else {
      ZRTools::EventsSystem::EventsManager::Instance().Call(CupsRoomPage::PlaySoloRoomQueueEvent, 9);
      ASSERT_TRUE(RunUntilSent(row.route));
      EXPECT_EQ(client.Peer().Requests(row.route).front().body, R"({"roomNumber":0,"queue":9})");
    }
    ASSERT_TRUE(Run([&] { return !CupsRoomPage::IsInSearch(); }, 300));
    RunSeconds(1);
    if (row.popup) {
      ASSERT_NE(Front(), nullptr);
      EXPECT_EQ(Front()->Type(), row.type);
      auto* popup = dynamic_cast<BasePopup*>(Front());
      ASSERT_NE(popup, nullptr);
      EXPECT_EQ(Text(popup->_basePopupControls.title.Get()), row.title);
      EXPECT_EQ(label(true), row.yes);
      if (row.no) {
        EXPECT_EQ(label(false), row.no);
      }
    } else {
      EXPECT_EQ(Front(), nullptr);
    }
    EXPECT_EQ(!cups->_rooms.lobby->activeSelf(), row.leavesLobby);
    if (row.refreshes) {
      EXPECT_TRUE(RunUntilSent("Tournaments/GetCurrentTournament"));
    } else {
      Settle();
      EXPECT_TRUE(client.Peer().Requests("Tournaments/GetCurrentTournament").empty());
    }
    if (*row.yesSends) {
      client.Peer().ClearRequests();
      Click(dynamic_cast<BasePopup*>(Front())->_basePopupControls.yesButton->gameObject());
      ASSERT_TRUE(RunUntilSent(row.yesSends)) << row.yesSends;
      ASSERT_TRUE(Run([&] { return client.Answered(); }, 600));
      RunSeconds(0.5);
    }
    client.Peer().Script(row.route, {});
    while (Front()) Tamvire::Game::Popups::PopupsManager::Instance()->RemovePopup(Front(), true);
    RunSeconds(0.5);
    if (cups->_rooms.lobby->activeSelf()) {
      Click(cups->_lobbyCancel->gameObject());
      ASSERT_TRUE(RunUntilSent("Tournaments/CancelSearchingTournament"));
      ASSERT_TRUE(Run([&] { return !cups->_rooms.lobby->activeSelf(); }, 300));
    }
    ASSERT_TRUE(RunWithin([&] { return !Tamvire::Game::Popups::PopupsManager::Instance()->PreloaderShowing(); }));
    RunSeconds(0.5);
  }
}

// A solo start with fewer tokens than the room asks sends nothing.
TEST_F(CupFlowTest, ASoloStartWithoutTokensOnlyExplains) {
  OpenCupRooms();
  Click(cups->_rooms.soloTab->gameObject());
  RunSeconds(0.5);
  EXPECT_TRUE(cups->_rooms.soloTokens->activeSelf());
  Click(Card(6)->gameObject());
  ASSERT_TRUE(Run([&] { return Front() != nullptr; }, 300));
  auto* popup = dynamic_cast<BasePopup*>(Front());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Text(popup->_basePopupControls.title.Get()), "Not enough solo tokens");
  EXPECT_FALSE(CupsRoomPage::IsInSearch());
  RunSeconds(1);
  EXPECT_TRUE(client.Peer().Requests("Tournaments/PlaySingleTournament").empty());
}


// The preparation's tactic and replacement requests, each answered with the
// whole cup: the power follows the answer.
TEST_F(CupFlowTest, TheTacticAndAReplacementAreAnsweredWithTheWholeCup) {
  OpenCupRooms();
  Click(Card(6)->gameObject());
  ASSERT_TRUE(RunUntilSent("Tournaments/FindTournament"));
  ASSERT_TRUE(RunWithin([&] { return Shown() == NavigationPageTypes::CupPrepare; }));
  auto* prepare = cups->Prepare();
  RunSeconds(0.5);
  Click(prepare->_prepareTacticButton->gameObject());
  ASSERT_TRUE(prepare->_tacticsView->activeSelf());
  Click(*prepare->_tacticsView->Find("Tactic_t2"));
  ASSERT_TRUE(RunUntilSent("Tournaments/SetTempTactic"));
  const std::string id = cups->FollowedCup()->Id.ToString();
  EXPECT_EQ(client.Peer().Requests("Tournaments/SetTempTactic").front().body,
            R"({"tournamentId":")" + id + R"(","tacticId":"t2"})");
  ASSERT_TRUE(Run([&] { return Text(prepare->_prepareFootballPower) == "830"; }, 300));
  EXPECT_FALSE(prepare->_tacticsView->activeSelf());
  EXPECT_EQ(cups->Tactic(), "t2");

  // A replacement: the swap starts from a line player and ends on a reserve player.
  ASSERT_NE(prepare->echelonRenderer, nullptr);
  ASSERT_FALSE(prepare->ReserveCards.empty());
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
  const auto line = prepare->echelonRenderer->_playerRenderers[0]->Model();
  const auto reserve = prepare->ReserveCards[0]->Model();
  ASSERT_TRUE(line && reserve);
  bus.Call(CupsRoomPage::ShowPlayerReplaceEvent, line->Role(), line->Id());
  EXPECT_TRUE(cups->IsCastling());
  bus.Call(CupsRoomPage::SelectPlayerForChange, line);
  RunSeconds(0.3);
  EXPECT_TRUE(client.Peer().Requests("Tournaments/TempReplacement").empty()) << "the target itself sends nothing";
  bus.Call(CupsRoomPage::ShowPlayerReplaceEvent, line->Role(), line->Id());
  bus.Call(CupsRoomPage::SelectPlayerForChange, reserve);
  ASSERT_TRUE(RunUntilSent("Tournaments/TempReplacement"));
  EXPECT_EQ(client.Peer().Requests("Tournaments/TempReplacement").front().body,
            R"({"tournamentId":")" + id + R"(","newPlayerId":")" + reserve->Id().ToString() +
                R"(","oldPlayerId":")" + line->Id().ToString() + R"("})");
  ASSERT_TRUE(Run([&] { return Text(prepare->_prepareFootballPower) == "805"; }, 300));
  EXPECT_FALSE(cups->IsCastling());
}

// A current cup whose step ends in a second is not followed; with more left it is.
TEST_F(CupFlowTest, ACurrentCupIsFollowedOnlyWithTwoSecondsOrMoreToItsStepEnd) {
  ASSERT_TRUE(client.AwaitAnswers());
  auto cup = [](int left) {
    return R"({"Id":"4c2d0001-0000-4000-8000-0000000000f1","State":1,"Steps":1,"EndStepTime":"@now+)" +
           std::to_string(left) + R"(","Participants":[]})";
  };
  client.Peer().Route("Tournaments/GetCurrentTournament", peer::ScriptedAnswer::Json(200, cup(1)));
  OpenCupRooms();
  Settle();
  RunSeconds(0.5);
  EXPECT_EQ(cups->FollowedCup(), nullptr);
  EXPECT_EQ(Shown(), NavigationPageTypes::CupRooms);
  client.Peer().Route("Tournaments/GetCurrentTournament", peer::ScriptedAnswer::Json(200, cup(3)));
  ZRTools::EventsSystem::EventsManager::Instance().Call("gameUnpaused");
  ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::Tournament; }, 300));
  ASSERT_NE(cups->FollowedCup(), nullptr);
  EXPECT_EQ(live->Cup(), cups->FollowedCup());
}

// The search's timing is the match rooms' own: the request R + 0.5 s after
// the join's hub step, the give-up 45 + R s after it; then the cancel.
TEST_F(CupFlowTest, TheFindRequestFollowsTheDrawnDelayAndTheSearchGivesUpAfterwards) {
  OpenCupRooms();
  client.Peer().Route("Tournaments/FindTournament", peer::ScriptedAnswer::Json(200, "null"));
  const float joined = engine::Time::realtimeSinceStartup();
  Click(Card(6)->gameObject());
  ASSERT_TRUE(RunUntilSent("Tournaments/FindTournament"));
  const float sent = engine::Time::realtimeSinceStartup() - joined;
  EXPECT_GE(sent, 5.5f);
  EXPECT_LE(sent, 10.6f);
  ASSERT_TRUE(cups->GiveUpTime().has_value());
  const float r = sent - 0.5f;
  EXPECT_LE(*cups->GiveUpTime() - joined, 45 + r + 0.02f);
  EXPECT_GE(*cups->GiveUpTime() - joined, 45 + r - 0.5f);
  ASSERT_TRUE(Run([&] { return !client.Peer().Requests("Tournaments/CancelSearchingTournament").empty(); }, 3000, 0.1));
  EXPECT_NEAR(engine::Time::realtimeSinceStartup() - joined, 45 + r, 1.2f);
  EXPECT_TRUE(Run([&] { return !cups->_rooms.lobby->activeInHierarchy(); }, 300)) << "the lobby leaves on the reply";
  EXPECT_FALSE(CupsRoomPage::IsInSearch());
}

}  // namespace

// Start-up with a cup in its second step: the live view holds it, and the
// home bar's cups button shows it running.
class CupRunningScenarioTest : public matches_test::RoomsClientTest {
 protected:
  CupRunningScenarioTest() : RoomsClientTest("cup-running") {}
};

namespace {

TEST_F(CupRunningScenarioTest, StartUpResumesTheRunningCupInTheLiveView) {
  auto* live = NewCupsPage::Instance();
  ASSERT_NE(live, nullptr);
  ASSERT_TRUE(Run([&] { return live->Cup() != nullptr; }, 600));
  EXPECT_EQ(live->Cup()->Steps, 2);
  EXPECT_EQ(Shown(), NavigationPageTypes::Home) << "away from the cup pages nothing moves";
  auto* bar = engine::GameObject::FindObjectOfType<Tamvire::Game::Views::MainHomeNavBar>(false);
  ASSERT_NE(bar, nullptr);
  Click(*bar->gameObject().Find("CupsButton"));
  ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::Tournament; }, 120));
  RunSeconds(1, 0.1);
  EXPECT_TRUE(live->_battleInfo->activeSelf());
  EXPECT_EQ(Text(live->_leftName), "Ice Wolves");
  EXPECT_EQ(Text(live->_period), "Period 3");
}

}  // namespace
}  // namespace competitions_test

/*
 * Drives the rooms page through the whole client against a scripted server: searching for a match,
 * solo play, the room list, the history and the ways into a running match. Tests tap cards and
 * buttons or push hub messages, then check the requests the server recorded, the popup in front
 * and the page shown. Server answers are replaced per route, and a test that goes on to other
 * cases takes its answer back. Because popups, the lobby and a preloader can cover the rooms,
 * helpers wait until the rooms are clear before tapping. Search timing is measured on the engine's
 * clock from the moment of the tap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "game/matches/MatchBattleController.h"
#include "matches/pages/PvpMatchPage.h"
#include "matches/renderers/RoomRenderer.h"
#include "matches/views/MatchesHistoryView.h"
#include "matches/views/PrepareCard.h"
#include "shell/popups/BasePopup.h"
#include "tests/matches/rooms/RoomsTestSupport.h"
#include "toolkit/events/EventsManager.h"
#include "net/realtime/hub/WSChat.h"

namespace matches_test {
namespace {

using Tamvire::Game::PopupType;
using Tamvire::Game::Controllers::MatchBattleController;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Views::MatchesHistoryView;
using Tamvire::Game::Views::Pages::PvpMatchPage;
using Tamvire::Game::Views::Renderers::RoomRenderer;

class RoomSearchTest : public RoomsClientTest {
 protected:
  // Looks a card up by its room number, since its place in the list is a different thing. Gives
  // null when the list has no such room, so the list must have arrived before a test uses the
  // result.
  RoomRenderer* Card(int roomNumber) const {
    for (RoomRenderer* room : page->RoomCards()) {
      if (room->Data().RoomNumber == roomNumber) return room;
    }
    return nullptr;
  }
  // Null both when no popup is open and when the front one is not a BasePopup; Title and Label
  // turn that into a readable marker.
  BasePopup* FrontPopup() const { return dynamic_cast<BasePopup*>(Front()); }
  std::string Title() const {
    BasePopup* popup = FrontPopup();
    return popup ? Text(popup->_basePopupControls.title.Get()) : "<no popup>";
  }
  // A missing button and an inactive one both read as "<hidden>", so a table row can expect a
  // button's absence in the same way as its text.
  std::string Label(bool yes) const {
    BasePopup* popup = FrontPopup();
    if (!popup) return "<no popup>";
    auto button = yes ? popup->_basePopupControls.yesButton : popup->_basePopupControls.noButton;
    if (!button || !button->gameObject().activeSelf()) return "<hidden>";
    auto* label = button->gameObject().GetComponentInChildren<engine::Label>(true);
    return Text(label);
  }
  // Waits until nothing covers the rooms: no popup, no lobby, no overlay,
  // no preloader of a request still under way.
  void WaitForRooms() {
    ASSERT_TRUE(Run([&] {
      return Front() == nullptr && !page->_rooms.lobby->activeSelf() && !page->_rooms.mainCloseOverlay->activeSelf() &&
             page->_rooms.tabs->activeInHierarchy() && !Tamvire::Game::Popups::PopupsManager::Instance()->PreloaderShowing();
    }, 600));
    // The extra wait gives the page time to settle after the last cover has gone, before a tap
    // follows.
    RunSeconds(0.3);
  }
  // Waits for clear rooms first, as a tap on the tab would otherwise land on whatever covers it.
  void SoloTab() {
    WaitForRooms();
    Click(page->_rooms.soloTab->gameObject());
    RunSeconds(0.5);
  }
};

// Room 1 has no minimum power and is therefore closed to every club. Tapping it must end in the
// popup under both tabs, without starting a search or sending a request.
TEST_F(RoomSearchTest, ARoomOutsideTheBandOpensTheMediaPopupForJoinAndSolo) {
  OpenMatches();
  for (bool solo : {false, true}) {
    SCOPED_TRACE(solo ? "solo" : "online");
    if (solo) SoloTab();
    // Position 0 is the bottom of the list. The card has to be inside the view for the tap to
    // reach it.
    page->_rooms.roomsScroll->verticalNormalizedPosition(0);  // room 1 is the last card
    RunSeconds(0.1);
    Click(Card(1)->gameObject());  // no minimum power
    RunSeconds(0.3);
    ASSERT_NE(Front(), nullptr);
    EXPECT_EQ(Front()->Type(), PopupType::NotEnoughFansCoinsPopup);
    EXPECT_EQ(Title(), "Your club's power does not fit this room");
    EXPECT_EQ(Label(true), "<hidden>");
    // Removed within the loop, so that the solo round starts with nothing in front of the rooms.
    Tamvire::Game::Popups::PopupsManager::Instance()->RemovePopup(Front(), true);
    RunSeconds(0.3);
  }
  EXPECT_FALSE(PvpRoomPage::IsInSearch());
  EXPECT_TRUE(client.Peer().Requests("Matches/FindMatch").empty());
  EXPECT_TRUE(client.Peer().Requests("Matches/PlaySingleMatch").empty());
}

TEST_F(RoomSearchTest, TheFindRequestFollowsTheDrawnDelayAndTheSearchGivesUpAfterwards) {
  OpenMatches();
  // A reply of null names no match, so the search goes on until its own time runs out.
  client.Peer().Route("Matches/FindMatch", peer::ScriptedAnswer::Json(200, "null"));
  const float joined = engine::Time::realtimeSinceStartup();
  Click(Card(6)->gameObject());
  ASSERT_TRUE(RunUntilSent("Matches/FindMatch"));
  const float sent = engine::Time::realtimeSinceStartup() - joined;
  // The request goes out half a second after the tap plus a drawn delay of about 5 to 10 seconds,
  // which gives 5.5 to 10.5; the rest is slack for the frames until it is recorded.
  EXPECT_GE(sent, 5.5f);
  EXPECT_LE(sent, 10.6f);
  ASSERT_TRUE(page->GiveUpTime().has_value());
  // The stand-in records the request a few frames after it went out, so the
  // delay drawn is at most what the test saw, by the time the request took.
  const float r = sent - 0.5f;
  // The search gives up 45 seconds plus the drawn delay after the tap. If the request was seen
  // after 7.5 s, r is 7 and the time to give up must lie between 51.5 and 52.02 s.
  EXPECT_LE(*page->GiveUpTime() - joined, 45 + r + 0.02f);
  EXPECT_GE(*page->GiveUpTime() - joined, 45 + r - 0.5f);
  EXPECT_TRUE(page->_rooms.lobby->activeInHierarchy()) << "the lobby waits for the hub";
  ASSERT_TRUE(Run([&] { return !client.Peer().Requests("Matches/CancelSearchingMatch").empty(); }, 3000, 0.1));
  const float cancelled = engine::Time::realtimeSinceStartup() - joined;
  // The cancel request must come at the announced time, so GiveUpTime is what really ends the
  // search and not just a figure. The wider tolerance allows for the coarser steps of the long
  // wait.
  EXPECT_NEAR(cancelled, 45 + r, 1.2f);
  EXPECT_TRUE(Run([&] { return !page->_rooms.lobby->activeInHierarchy(); }, 300)) << "the lobby leaves on the reply";
  EXPECT_FALSE(PvpRoomPage::IsInSearch());
}

TEST_F(RoomSearchTest, WithTheHubGoneForGoodTheLobbyGivesUpAfterFiftyFiveSecondsAndFindsNothing) {
  OpenMatches();
  // The hub drops and never answers a handshake again.
  client.Peer().Hub().Silence(true);
  // The silence is set before the socket closes; the other way round, a quick reconnect could
  // still be answered.
  client.Peer().Hub().CloseWebSocket();
  // The tap must wait until the client has noticed the loss, because the 55 second limit belongs
  // to a search begun without a hub.
  ASSERT_TRUE(Run([] { return WSChat::State() != Network::Hub::HubConnectionState::Connected; }, 600));
  const float joined = engine::Time::realtimeSinceStartup();
  Click(Card(6)->gameObject());
  ASSERT_TRUE(Run([&] { return PvpRoomPage::IsInSearch(); }, 200));
  // A fixed 55 seconds here, with no drawn delay added as there is in a search with the hub
  // connected.
  EXPECT_NEAR(*page->GiveUpTime() - joined, 55, 0.2f);
  ASSERT_TRUE(Run([&] { return !client.Peer().Requests("Matches/CancelSearchingMatch").empty(); }, 3000, 0.1));
  EXPECT_NEAR(engine::Time::realtimeSinceStartup() - joined, 55, 1.2f);
  // Runs well past the end of the search to catch a request that might still go out late.
  RunSeconds(20, 0.1);
  EXPECT_TRUE(client.Peer().Requests("Matches/FindMatch").empty());
}

// Each failed request ends in its popup; the retry or break buttons send what they name.
TEST_F(RoomSearchTest, ErrorCodesEndInTheirPopups) {
  // One case: the route that fails, the code it fails with, and what the player must see
  // afterwards. A null text for the no button means that it is not checked.
  struct Row {
    const char* route;
    const char* code;
    PopupType popup;
    const char* title;
    const char* yes;
    const char* no;
    const char* yesSends;  // after a press on the yes button; empty: nothing pressed
    // False just for the media power error, where the lobby stays open behind the popup and the
    // test has to close it itself.
    bool leavesLobby;
  };
  const Row rows[] = {
      {"Matches/FindMatch", "not_enough_media_power", PopupType::NotEnoughFansCoinsPopup,
       "Your club's power does not fit this room", "<hidden>", nullptr, "", false},
      {"Matches/FindMatch", "server_busy", PopupType::AlertPopup, "Network error", "REPEAT", "CLOSE", "", true},
      {"Matches/PlaySingleMatch", "already_queue", PopupType::AlertPopup, "Your matches are queued", "STOP THE QUEUE",
       "CLOSE", "Matches/BreakMatchQueued", true},
      {"Matches/PlaySingleMatch", "server_busy", PopupType::AlertPopup, "Network error", "REPEAT", "CLOSE",
       "Matches/PlaySingleMatch", true},
      {"Matches/PlaySingleMatchQueued", "wrong_queue", PopupType::AlertPopup, "Another queue is running",
       "Stop the queue", "Close", "Matches/BreakMatchQueued", true},
      {"Matches/PlaySingleMatchQueued", "not_enough_coins", PopupType::AlertPopup, "Not enough solo tokens",
       "<hidden>", "CLOSE", "", true},
  };
  // The page is opened once for all rows, so each row must leave it as it found it: no popup, no
  // lobby and the default answer back on the route.
  OpenMatches();
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.route) + " " + row.code);
    // Set before the tap that triggers the request, so that the first answer is already the
    // failing one.
    client.Peer().Route(row.route, peer::ScriptedAnswer::BadRequest({{"", {row.code}}}));
    client.Peer().ClearRequests();
    const std::string route = row.route;
    // Each route has its own way in: the online tab, the solo tab, or the queue event raised
    // straight on the bus with the value 3 and no tap on a card.
    if (route == "Matches/FindMatch") {
      WaitForRooms();
      Click(page->_rooms.onlineTab->gameObject());
      RunSeconds(0.5);
      Click(Card(6)->gameObject());
    } else if (route == "Matches/PlaySingleMatch") {
      SoloTab();
      ASSERT_TRUE(page->_rooms.soloTokens->activeSelf()) << "the solo tab";
      Click(Card(6)->gameObject());
    } else {
      ZRTools::EventsSystem::EventsManager::Instance().Call(PvpRoomPage::PlaySoloRoomQueueEvent, 3);
    }
    // This wait needs the longer limit because the find request leaves only after the drawn delay
    // of several seconds.
    ASSERT_TRUE(Run([&] { return Front() != nullptr; }, 1000));
    // The popup may appear before the search flag is cleared, so the flag is awaited separately.
    ASSERT_TRUE(Run([&] { return !PvpRoomPage::IsInSearch(); }, 300));
    RunSeconds(0.5);
    EXPECT_EQ(Front()->Type(), row.popup);
    EXPECT_EQ(Title(), row.title);
    EXPECT_EQ(Label(true), row.yes);
    if (row.no) {
      EXPECT_EQ(Label(false), row.no);
    }
    EXPECT_FALSE(PvpRoomPage::IsInSearch());
    EXPECT_EQ(!page->_rooms.lobby->activeSelf(), row.leavesLobby);
    if (*row.yesSends) {
      // Cleared again because the failed request may have the same route as the one the button
      // sends: for a repeated PlaySingleMatch the old entry would pass as the new one.
      client.Peer().ClearRequests();
      Click(FrontPopup()->_basePopupControls.yesButton->gameObject());
      ASSERT_TRUE(Run([&] { return !client.Peer().Requests(row.yesSends).empty(); }, 600)) << row.yesSends;
      // A repeated request fails again; its popup goes with the others.
      ASSERT_TRUE(Run([&] { return client.Answered(); }, 600));
      RunSeconds(0.5);
    }
    // Takes the failing answer back, so that the route behaves normally again in later rows.
    client.Peer().Script(row.route, {});
    while (Front()) Tamvire::Game::Popups::PopupsManager::Instance()->RemovePopup(Front(), true);
    RunSeconds(0.5);
    // Applies to the row whose popup leaves the lobby open. The next row's WaitForRooms would
    // never finish with the lobby still there.
    if (page->_rooms.lobby->activeSelf()) {
      Click(page->_lobbyCancel->gameObject());
      ASSERT_TRUE(Run([&] { return !page->_rooms.lobby->activeSelf(); }, 300));
    }
    RunSeconds(0.5);
  }
}

// A search answered "already_queue", under whatever key, takes the running
// match straight to its begin, a preparing one too.
TEST_F(RoomSearchTest, AnAlreadyQueuedSearchGoesStraightToTheMatchBegin) {
  OpenMatches();
  // State 0 with a start 60 seconds ahead describes a match that is still preparing, and it must
  // open the match page all the same.
  const std::int64_t now = GameTimer::TimeStamp();
  client.Peer().Route("Matches/FindMatch", peer::ScriptedAnswer::BadRequest({{"room", {"already_queue"}}}));
  client.Peer().Route("Matches/GetCurrentMatch",
                      peer::ScriptedAnswer::Json(200, R"({"Id":"3c1d0001-0000-4000-8000-0000000000bb","State":0,"StartTime":)" +
                                                          std::to_string(now + 60) + R"(,"EndBattleTime":)" +
                                                          std::to_string(now + 240) + "}"));
  Click(page->_rooms.onlineTab->gameObject());
  RunSeconds(0.5);
  Click(Card(6)->gameObject());
  ASSERT_TRUE(RunUntilSent("Matches/FindMatch"));
  ASSERT_TRUE(RunWithin([&] { return Shown() == NavigationPageTypes::Match; })) << "the match begin";
  ASSERT_NE(page->HeldMatch(), nullptr);
  // The refused search carries only a code, so this id can have come only from the GetCurrentMatch
  // answer.
  EXPECT_EQ(page->HeldMatch()->Id.ToString(), "3c1d0001-0000-4000-8000-0000000000bb");
}

// Ten rooms make a full list. With nine the page asks again at each entry; once ten have arrived
// it keeps them and sends nothing more.
TEST_F(RoomSearchTest, AFullRoomListIsKeptAndAShortOneIsAskedAgain) {
  auto& navigator = *Tamvire::Game::Navigation::PageNavigatorManager::Instance();
  std::string nine = "[";
  // Builds rooms 1 to 9 with nothing but their numbers, one short of the full list.
  for (int i = 1; i <= 9; ++i) nine += (i > 1 ? "," : "") + std::string("{\"RoomNumber\":") + std::to_string(i) + "}";
  client.Peer().Route("Matches/GetRoomsList", peer::ScriptedAnswer::Json(200, nine + "]"));
  navigator.GotoPage(NavigationPageTypes::Matches);
  ASSERT_TRUE(Run([&] { return page->RoomCards().size() == 9; }, 600));
  for (int visit = 0; visit < 2; ++visit) {
    navigator.GotoPage(NavigationPageTypes::Home);
    RunSeconds(0.3);
    navigator.GotoPage(NavigationPageTypes::Matches);
    RunSeconds(0.5);
  }
  // The first entry and the two visits of the loop make three requests. Leaving for Home adds
  // none.
  EXPECT_TRUE(Run([&] { return client.Peer().Requests("Matches/GetRoomsList").size() == 3u; }, 300))
      << "asked on each of the three entries";
  client.Peer().Script("Matches/GetRoomsList", {});
  navigator.GotoPage(NavigationPageTypes::Home);
  RunSeconds(0.3);
  navigator.GotoPage(NavigationPageTypes::Matches);
  ASSERT_TRUE(Run([&] { return page->RoomCards().size() == 10; }, 600));
  // Cleared after the full list has come, so that any request found below was sent by the two
  // later visits.
  client.Peer().ClearRequests();
  for (int visit = 0; visit < 2; ++visit) {
    navigator.GotoPage(NavigationPageTypes::Home);
    RunSeconds(0.3);
    navigator.GotoPage(NavigationPageTypes::Matches);
    RunSeconds(0.5);
  }
  // Lets pending requests finish first, so that a late one is not overlooked by the check.
  ASSERT_TRUE(Run([&] { return client.Answered(); }, 300));
  EXPECT_TRUE(client.Peer().Requests("Matches/GetRoomsList").empty());
}

TEST_F(RoomSearchTest, AMatchBegunOnAnotherPageIsHeldAndOpensOneFrameAfterTheMatchesPage) {
  // A running match, State 1, that ends 180 seconds from now with its three periods ending 60
  // seconds apart. It arrives while the home page is showing.
  ASSERT_TRUE(client.Peer().Hub().Push("BeginMatchMessage", "[" + std::string(R"({"Id":"3c1d0001-0000-4000-8000-000000000001","State":1,"StartTime":)") +
                                       std::to_string(GameTimer::TimeStamp()) + R"(,"EndBattleTime":)" +
                                       std::to_string(GameTimer::TimeStamp() + 180) + R"(,"EndPeriods":[)" +
                                       std::to_string(GameTimer::TimeStamp() + 60) + "," +
                                       std::to_string(GameTimer::TimeStamp() + 120) + "," +
                                       std::to_string(GameTimer::TimeStamp() + 180) + "]}]"));
  ASSERT_TRUE(Run([&] { return page->HeldMatch() != nullptr; }, 300));
  // Holding the match must not pull the player away from the page they are on.
  EXPECT_EQ(Shown(), NavigationPageTypes::Home);
  Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::Matches);
  // Checked without a step in between: the matches page really is shown first, and the live page
  // replaces it on the next frame.
  EXPECT_EQ(Shown(), NavigationPageTypes::Matches) << "the re-entry waits one frame";
  client.Driver().Step(1);
  EXPECT_EQ(Shown(), NavigationPageTypes::Match);
}

// Two results arrive within the half second each of them waits. Only the second may reach the
// listeners, so the player does not see an outdated outcome.
TEST_F(RoomSearchTest, OnlyTheNewestOfTwoQuickResultsIsDelivered) {
  auto* controller = client.Root()->GetController<MatchBattleController>();
  ASSERT_NE(controller, nullptr);
  std::vector<std::string> events;
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
  using Result = std::shared_ptr<MatchBattleController::CompleteMatchResultModel>;
  bus.Add<Result>(MatchBattleController::MatchYouWinnerEvent, [&](const Result& r) {
    // The goals serve as a mark, 1 for the first result and 2 for the second, so the text shows
    // which of them was delivered.
    events.push_back("win " + std::to_string(r->FirstPlayerGoals.value_or(-1)));
  });
  bus.Add<Result>(MatchBattleController::MatchYouLooseEvent, [&](const Result& r) {
    events.push_back("loss " + std::to_string(r->FirstPlayerGoals.value_or(-1)));
  });
  const std::string me = "5d6e7f80-91a2-4b3c-8d4e-5f60718293a4";
  ASSERT_TRUE(client.Peer().Hub().Push("CompleteMatchMessage",
                                       R"([{"FirstPlayerId":")" + me + R"(","IsFirstPlayerWin":true,"FirstPlayerGoals":1,"Hidden":true}])"));
  // Waits until the first result has been counted before pushing the next; this fixes the order in
  // which the two are taken in.
  ASSERT_TRUE(Run([&] { return controller->LastWinLoosePopupNum() == 1; }, 300));
  ASSERT_TRUE(client.Peer().Hub().Push("CompleteMatchMessage",
                                       R"([{"FirstPlayerId":")" + me + R"(","IsFirstPlayerWin":false,"IsSecondPlayerWIn":true,"FirstPlayerGoals":2,"Hidden":true}])"));
  ASSERT_TRUE(Run([&] { return controller->LastWinLoosePopupNum() == 2; }, 300));
  EXPECT_TRUE(events.empty()) << "both wait half a second";
  // Longer than the half second both results wait, so a wrongly kept first one would show up in
  // the list too.
  RunSeconds(1);
  EXPECT_EQ(events, std::vector<std::string>{"loss 2"});
  EXPECT_EQ(controller->CurrentMatchBattleState(), Tamvire::Game::Controllers::MatchBattleStates::Selection);
  EXPECT_EQ(controller->LastWinLoosePopupNum(), 2);
}

// The history is loaded anew whenever the matches page is shown, its rows run from newest to
// oldest with undated ones at the end, and a failed reload must not empty the list.
TEST_F(RoomSearchTest, HistoryIsAskedOnEachShowingNewestFirst) {
  OpenMatches();
  auto* history = engine::GameObject::FindObjectOfType<MatchesHistoryView>(true);
  ASSERT_NE(history, nullptr);
  // Seven records, one of them with a single club, which gets no row.
  ASSERT_TRUE(Run([&] { return history->Rows().size() == 6; }, 300));
  EXPECT_EQ(history->Rows()[0]->Data().Players[0].TeamName, "Polar Bears") << "half an hour ago";
  EXPECT_EQ(history->Rows()[1]->Data().Players[1].TeamName, "Harbour Seals") << "an hour ago";
  EXPECT_EQ(history->Rows()[5]->Data().Players[0].TeamName, "Night Owls") << "undated last";
  // Compared as a difference, because opening the page has already sent at least one request.
  const std::size_t asked = client.Peer().Requests("Matches/GetHistory").size();
  client.Peer().Route("Matches/GetHistory", peer::ScriptedAnswer::Json(500, ""));
  auto& navigator = *Tamvire::Game::Navigation::PageNavigatorManager::Instance();
  navigator.GotoPage(NavigationPageTypes::Home);
  RunSeconds(0.3);
  navigator.GotoPage(NavigationPageTypes::Matches);
  ASSERT_TRUE(Run([&] { return client.Peer().Requests("Matches/GetHistory").size() == asked + 1; }, 300));
  // Gives the failed answer time to be handled; checking at once could pass before the page had
  // reacted to it.
  RunSeconds(0.5);
  EXPECT_EQ(history->Rows().size(), 6u) << "a failed answer keeps the rows";
}

// The stand-in's club (power 15830) fits room 6 only, the fifth card from
// the top: 0.2 s after the list comes it stands in the middle of the view.
TEST_F(RoomSearchTest, TheListScrollsTheFirstAvailableCardToTheMiddle) {
  OpenMatches();
  RoomRenderer* available = nullptr;
  // Goes through all the cards: every available one must be room 6, and the first found is the one
  // the list should have centred.
  for (RoomRenderer* room : page->RoomCards()) {
    if (room->IsAvailableVal()) {
      EXPECT_EQ(room->Data().RoomNumber, 6);
      if (available == nullptr) available = room;
    }
  }
  ASSERT_NE(available, nullptr);
  auto* view = engine::RectTransform::Of(&page->_rooms.roomsScroll->gameObject());
  // Both rectangles are taken in screen coordinates, so their centres can be compared although the
  // card moves with the list's content.
  const engine::Rect card = engine::RectTransformUtility::GetScreenRect(*engine::RectTransform::Of(&available->gameObject()));
  const engine::Rect frame = engine::RectTransformUtility::GetScreenRect(*view);
  // Position 1 is the top of the list. Without this check, a list that never moved could pass if
  // the card happened to stand in the middle already.
  EXPECT_LT(page->_rooms.roomsScroll->verticalNormalizedPosition(), 1.0f) << "the list left its top";
  EXPECT_NEAR(card.center().y, frame.center().y, 2.0f);
}

// A history row opens the team card of the club that is not the viewer's.
TEST_F(RoomSearchTest, AHistoryRowsTapLoadsTheOtherClubsCard) {
  OpenMatches();
  auto* history = engine::GameObject::FindObjectOfType<MatchesHistoryView>(true);
  ASSERT_NE(history, nullptr);
  ASSERT_TRUE(Run([&] { return history->Rows().size() == 6; }, 300));
  // The history rows can be covered just as the cards can, so the tap waits for a clear page.
  WaitForRooms();
  client.Peer().ClearRequests();
  Click(history->Rows()[1]->gameObject());
  ASSERT_TRUE(RunUntilSent("Club/GetEnemyTeamDetails"));
  const auto asked = client.Peer().Requests("Club/GetEnemyTeamDetails").front();
  // In this row the other club is the second player, so its user id is the one the request must
  // carry.
  const std::string rival = history->Rows()[1]->Data().Players[1].UserId.ToString();
  // The id is looked for in body and query together, so the test does not depend on how the
  // request passes it.
  EXPECT_NE((asked.body + asked.query).find(rival), std::string::npos) << asked.body << asked.query;
}

// After a pause the page asks for the current match; a running one is held
// and re-entered on the live page.
TEST_F(RoomSearchTest, ResumingFromAPauseReentersTheRunningMatch) {
  OpenMatches();
  // The page's own check on entering is answered first, with no match.
  ASSERT_FALSE(client.Peer().Requests("Matches/GetCurrentMatch").empty());
  // The check made on entering must be finished before the route changes, or its late answer could
  // bring in the running match without any pause.
  ASSERT_TRUE(client.AwaitAnswers());
  RunSeconds(0.2);
  ASSERT_EQ(page->HeldMatch(), nullptr);
  client.Peer().Route("Matches/GetCurrentMatch",
                      peer::ScriptedAnswer::Json(200, R"({"Id":"3c1d0001-0000-4000-8000-000000000001","State":1,)"
                                                      R"("StartTime":"@now","EndBattleTime":"@now+180",)"
                                                      R"("EndPeriods":["@now+60","@now+120","@now+180"]})"));
  // Taken after the entry check has been answered, so exactly one more request must come from the
  // resume.
  const std::size_t asked = client.Peer().Requests("Matches/GetCurrentMatch").size();
  // Raises the resume event by hand in place of a real pause of the application.
  ZRTools::EventsSystem::EventsManager::Instance().Call("gameUnpaused");
  ASSERT_TRUE(Run([&] { return client.Peer().Requests("Matches/GetCurrentMatch").size() == asked + 1; }, 300));
  ASSERT_TRUE(RunWithin([&] { return Shown() == NavigationPageTypes::Match; }));
  ASSERT_NE(page->HeldMatch(), nullptr);
  EXPECT_EQ(page->HeldMatch()->Id.ToString(), "3c1d0001-0000-4000-8000-000000000001");
}

}  // namespace
}  // namespace matches_test

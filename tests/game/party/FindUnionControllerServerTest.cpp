/*
 * Runs the board controller's load, add, remove and invite operations against a scripted server
 * peer and compares the request sent, the alerts raised, the callback and the resulting board.
 * Most cases are rows of one table: a shared loop refills the board, routes the row's answer, runs
 * the operation and checks the outcome. The rows share one controller, client and popup stack, so
 * the loop resets these between rows. Two flows that need more than one step have their own tests:
 * the reload after an entry that already exists, and the penalty countdown, which is driven by
 * setting the game clock and firing the tick event by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/types/Guid.h"
#include "engine/ui/RichText.h"
#include "game/party/FindUnionController.h"
#include "tests/game/team/EPSServerFixture.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"

// The find-union board's controller against the stand-in server: the request
// of each operation, what a success changes, and the alert of each error code
// by the kind of the entry it concerns.
namespace union_test {
namespace {

using namespace team_test;
using Tamvire::Game::Controllers::FindUnionController;
using GlobalInvite = FindUnionController::GlobalInvite;
using Kind = FindUnionController::GlobalInviteTypes;
using Errors = std::vector<std::pair<std::string, std::vector<std::string>>>;
using ZRTools::Localization::LocaleManager;

// The fixed part ends in ten digits of the last group, which needs twelve, so 10 + n must have
// exactly two digits: n may run from 0 to 89. Id(0) ends in 10 and Id(9) in 19.
engine::Guid Id(int n) { return engine::Guid::Parse("4f000000-0000-4000-8000-0000000000" + std::to_string(10 + n)); }

// The number sets both the id and the name, so Entry(1, Kind::Party) is "Club 1" under Id(1). The
// remaining fields keep their defaults.
GlobalInvite Entry(int n, Kind kind) {
  GlobalInvite entry;
  entry.Id = Id(n);
  entry.UnionType = kind;
  entry.TeamName = "Club " + std::to_string(n);
  return entry;
}

// The members are public because the table's lambdas take the fixture by reference to this class,
// not to the class TEST_F derives from it. Protected members could not be reached through such a
// reference.
class FindUnionControllerServerTest : public EPSServerTest {
 public:
  using EPSServerTest::client;
  using EPSServerTest::popups;
  void TearDown() override {
    // Popups left open by a test go first, while the client and the popup stack of the base
    // fixture still exist; the base teardown has to stay last.
    for (IPopup* popup : popups->Stack()) popups->RemovePopup(popup, true);
    EPSServerTest::TearDown();
  }
  // A board with one entry of each kind.
  void Board() {
    // Replaces the whole list, so it also undoes what an earlier row added or removed. Numbers and
    // kinds are fixed together: 0 is the league entry, 1 the party, 2 the captain party. The rows
    // rely on this when they pick an id to get the alert of a certain kind.
    board.Invites->assign({Entry(0, Kind::League), Entry(1, Kind::Party), Entry(2, Kind::CaptainParty)});
  }
  FindUnionController board;
};

struct Row {
  const char* name;
  // Must hand done on to the controller, since the called flag is set from nowhere else.
  std::function<void(FindUnionControllerServerTest&, std::function<void()> done)> run;
  const char* path;
  // The exact request body expected; an empty string means that the body is not compared.
  std::string body;
  // Field names with their messages. The code stands under the empty name, while details stand
  // under their own, such as "penalty" or "league". A non-empty list makes the server answer with
  // a bad request.
  Errors error;
  // A plain answer instead of the fixture.
  std::string answer;
  bool called;
  // Compared as a whole and in order, so an empty list requires that no alert appears.
  std::vector<Alert> alerts;
  // Extra checks on the board after the operation; nullptr where the common checks are enough.
  std::function<void(FindUnionControllerServerTest&)> check;
};

// The kind goes out as a bare number when adding or removing (League 0, Party 1, CaptainParty 2),
// whereas an invite sends only the entry's id and the message flag. The kind that selects an
// invite's alert therefore has to come from the board's own entry with that id.
TEST_F(FindUnionControllerServerTest, EachOperationSendsItsRequestAndShowsItsErrors) {
  // The expected fallback for codes without a text of their own and for details that are absent or
  // cannot be parsed, such as a penalty of "12.5". Loading differs: there an unknown code shows
  // nothing.
  const Alert network{Text("jqw.popups.rooms.networkError"), true, false};
  const auto alert = [](std::string_view key) { return Alert{Text(key), true, false}; };
  const auto addMe = [](auto& t, auto done) { t.board.AddMe(Kind::Party, done); };
  // Copies n into the returned lambda, which runs long after this call has ended. Id(9) is never
  // on the board and so stands for an entry that is no longer listed.
  const auto invite = [](int n) {
    return [n](FindUnionControllerServerTest& t, std::function<void()> done) { t.board.Invite(Id(n), true, done); };
  };
  // For level_need on an invite, entry 1 gives the party text and entry 2 the captain party text,
  // while entry 0 and the unlisted 9 fall back to the network alert. For already_invited the
  // league entry has its own text too, so only 9 falls back. A league name is expected in its
  // escaped form, because the alert shows rich text.
  const Row rows[] = {
      {"load", [](auto& t, auto done) { t.board.LoadInvites(done); }, "FindUnion/GetInvites", "", {}, "", true, {},
       [](auto& t) { EXPECT_TRUE(t.board.Invites->empty()); }},
      {"load: user_not_found keeps the board", [](auto& t, auto done) { t.board.LoadInvites(done); },
       "FindUnion/GetInvites", "", Errors{{"", {"user_not_found"}}}, "", false, {network},
       [](auto& t) { EXPECT_EQ(t.board.Invites->size(), 3u); }},
      {"load: another code shows nothing", [](auto& t, auto done) { t.board.LoadInvites(done); },
       "FindUnion/GetInvites", "", Errors{{"", {"whatever"}}}, "", false, {}, nullptr},
      {"add me appends the new entry", addMe, "FindUnion/AddMeToQueue", "1", {}, "", true, {},
       [](auto& t) {
         // Three entries plus the new one. The assertion leaves only this lambda when it fails,
         // which keeps back() from reading a list of the wrong size.
         ASSERT_EQ(t.board.Invites->size(), 4u);
         EXPECT_EQ(t.board.Invites->back().TeamName, "Ice Wolves");
       }},
      {"add me on the league tab", [](auto& t, auto done) { t.board.AddMe(Kind::League, done); },
       "FindUnion/AddMeToQueue", "0", {}, "", true, {}, nullptr},
      {"add me: level_need", addMe, "FindUnion/AddMeToQueue", "1", Errors{{"", {"level_need"}}}, "", false,
       {alert("unions.errors.level_need")}, [](auto& t) { EXPECT_EQ(t.board.Invites->size(), 3u); }},
      {"add me: already_in_cap_party", addMe, "FindUnion/AddMeToQueue", "1", Errors{{"", {"already_in_cap_party"}}},
       "", false, {alert("unions.errors.already_in_cap_party")}, nullptr},
      {"add me: not_available offers the olymp", addMe, "FindUnion/AddMeToQueue", "1",
       Errors{{"", {"not_available"}}}, "", false,
       {{LocaleManager::Instance().GetText("leagues.popups.notAvailable2", {5}), true, true}}, nullptr},
      {"add me: exit_penalty without a time is a network error", addMe, "FindUnion/AddMeToQueue", "1",
       Errors{{"", {"exit_penalty"}}}, "", false, {network}, nullptr},
      {"add me: exit_penalty with a garbage time", addMe, "FindUnion/AddMeToQueue", "1",
       Errors{{"", {"exit_penalty"}}, {"penalty", {"12.5"}}}, "", false, {network}, nullptr},
      {"add me: an unknown code", addMe, "FindUnion/AddMeToQueue", "1", Errors{{"", {"whatever"}}}, "", false,
       {network}, nullptr},
      {"add me: no code", addMe, "FindUnion/AddMeToQueue", "1", Errors{{"other", {"x"}}}, "", false, {network},
       nullptr},
      {"remove me drops the entry", [](auto& t, auto done) { t.board.RemoveMe(Id(1), Kind::Party, done); },
       "FindUnion/CancelInvite", "1", {}, "", true, {},
       [](auto& t) {
         // Dropping entry 1 from 0, 1, 2 leaves 0 and 2, so the last one is Id(2).
         ASSERT_EQ(t.board.Invites->size(), 2u);
         EXPECT_EQ(t.board.Invites->back().Id, Id(2));
       }},
      {"remove me: false keeps it", [](auto& t, auto done) { t.board.RemoveMe(Id(1), Kind::Party, done); },
       "FindUnion/CancelInvite", "1", {}, "false", false, {},
       [](auto& t) { EXPECT_EQ(t.board.Invites->size(), 3u); }},
      {"remove me: any code", [](auto& t, auto done) { t.board.RemoveMe(Id(2), Kind::CaptainParty, done); },
       "FindUnion/CancelInvite", "2", Errors{{"", {"whatever"}}}, "", false, {network}, nullptr},
      {"invite keeps the entry", invite(1), "FindUnion/UseInvite",
       R"({"unionId":")" + Id(1).ToString() + R"(","sendPM":true})", {}, "", true, {},
       [](auto& t) { EXPECT_EQ(t.board.Invites->size(), 3u); }},
      {"invite without a message", [](auto& t, auto done) { t.board.Invite(Id(0), false, done); },
       "FindUnion/UseInvite", R"({"unionId":")" + Id(0).ToString() + R"(","sendPM":false})", {}, "", true, {},
       nullptr},
      {"invite: null calls nothing", invite(1), "FindUnion/UseInvite", "", {}, "null", false, {}, nullptr},
      {"invite: not_leader", invite(1), "FindUnion/UseInvite", "", Errors{{"", {"not_leader"}}}, "", false,
       {alert("party.errors.not_leader")}, nullptr},
      {"invite: no_party", invite(0), "FindUnion/UseInvite", "", Errors{{"", {"no_party"}}}, "", false,
       {alert("party.errors.no_party")}, nullptr},
      {"invite: level_need of a league entry", invite(0), "FindUnion/UseInvite", "", Errors{{"", {"level_need"}}},
       "", false, {network}, nullptr},
      {"invite: level_need of a party entry", invite(1), "FindUnion/UseInvite", "", Errors{{"", {"level_need"}}},
       "", false, {alert("party.errors.level_need")}, nullptr},
      {"invite: level_need of a captain party entry", invite(2), "FindUnion/UseInvite", "",
       Errors{{"", {"level_need"}}}, "", false, {alert("captain.party.errors.level_need")}, nullptr},
      {"invite: level_need of an entry no longer listed", invite(9), "FindUnion/UseInvite", "",
       Errors{{"", {"level_need"}}}, "", false, {network}, nullptr},
      {"invite: already_invited of a league entry", invite(0), "FindUnion/UseInvite", "",
       Errors{{"", {"already_invited"}}}, "", false, {alert("league.errors.already_invited")}, nullptr},
      {"invite: already_invited of a party entry", invite(1), "FindUnion/UseInvite", "",
       Errors{{"", {"already_invited"}}}, "", false, {alert("party.errors.already_invited")}, nullptr},
      {"invite: already_invited of a captain party entry", invite(2), "FindUnion/UseInvite", "",
       Errors{{"", {"already_invited"}}}, "", false, {alert("captain.party.errors.already_invited")}, nullptr},
      {"invite: already_invited of an entry no longer listed", invite(9), "FindUnion/UseInvite", "",
       Errors{{"", {"already_invited"}}}, "", false, {network}, nullptr},
      {"invite: you_not_staff", invite(0), "FindUnion/UseInvite", "", Errors{{"", {"you_not_staff"}}}, "", false,
       {alert("leagues.popups.invite.notStaff")}, nullptr},
      {"invite: limit_seats", invite(0), "FindUnion/UseInvite", "", Errors{{"", {"limit_seats"}}}, "", false,
       {alert("leagues.popups.limitSeats")}, nullptr},
      {"invite: already_in_league names the league", invite(0), "FindUnion/UseInvite", "",
       Errors{{"", {"already_in_league"}}, {"league", {"Polar <b>Union</b>"}}}, "", false,
       {{LocaleManager::Instance().GetText("leagues.popups.invite.alreadyInLeague",
                                          {engine::EscapeRichText("Polar <b>Union</b>")}),
         false, false}},
       nullptr},
      {"invite: already_in_league without a league", invite(0), "FindUnion/UseInvite", "",
       Errors{{"", {"already_in_league"}}}, "", false,
       {{LocaleManager::Instance().GetText("leagues.popups.invite.alreadyInLeague", {std::string()}), false, false}},
       nullptr},
      {"invite: an unknown code", invite(0), "FindUnion/UseInvite", "", Errors{{"", {"whatever"}}}, "", false,
       {network}, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Board();
    if (!row.error.empty()) client.Peer().Route(row.path, ScriptedAnswer::BadRequest(row.error));
    if (!row.answer.empty()) client.Peer().Route(row.path, ScriptedAnswer::Json(200, row.answer));
    // The peer's record outlives a row; without this the count below would include requests of
    // earlier rows on the same path.
    client.Peer().ClearRequests();
    bool called = false;
    // The flag is a local captured by reference, and it is read as soon as AlertsOf returns, so
    // the answer has to be handled within that call.
    const auto alerts = AlertsOf([&] { row.run(*this, [&called] { called = true; }); });
    const auto requests = client.Peer().Requests(row.path);
    // Exactly one request also makes front() below valid. A failure here ends the whole test, and
    // the remaining rows do not run.
    ASSERT_EQ(requests.size(), 1u);
    if (!row.body.empty()) {
      EXPECT_EQ(requests.front().body, row.body);
    }
    EXPECT_EQ(called, row.called);
    EXPECT_EQ(alerts, row.alerts);
    if (row.check) row.check(*this);
    // Alerts of this row must not stay on the stack for the next one.
    for (IPopup* popup : popups->Stack()) popups->RemovePopup(popup, true);
    // Rows share paths, so the path gets an empty script before the next row sets its own answer.
    client.Peer().Script(row.path, {});
  }
}

// The invite_exists code is no error to the player: no alert is shown, and the controller asks for
// the list again. The callback has to wait for that second answer.
TEST_F(FindUnionControllerServerTest, AnExistingEntryReloadsTheBoardBeforeCallingBack) {
  Board();
  client.Peer().Route("FindUnion/AddMeToQueue", ScriptedAnswer::BadRequest({{"", {"invite_exists"}}}));
  client.Peer().ClearRequests();
  bool called = false;
  const auto alerts = AlertsOf([&] {
    board.AddMe(Kind::CaptainParty, [&] {
      // The board held three entries before the call and the server's list is empty, so an empty
      // board here proves that the reload was applied before the callback.
      EXPECT_TRUE(board.Invites->empty()) << "the reloaded board";
      called = true;
    });
  });
  EXPECT_TRUE(alerts.empty());
  // The reload is a second round trip, so the client is stepped until the callback has run, with
  // 400 as the limit.
  ASSERT_TRUE(client.StepUntil([&] { return called; }, 400));
  EXPECT_EQ(client.Peer().Requests("FindUnion/AddMeToQueue").front().body, "2");
  EXPECT_EQ(client.Peer().Requests("FindUnion/GetInvites").size(), 1u);
}

TEST_F(FindUnionControllerServerTest, ThePenaltyCountdownClosesItselfAtItsEnd) {
  ::GameTimer::TimeStamp(100000);
  // The penalty is the moment it ends, not a duration: with the clock at 100000, an end of 100003
  // leaves 3 seconds.
  client.Peer().Route("FindUnion/UseInvite",
                      ScriptedAnswer::BadRequest({{"", {"exit_penalty"}}, {"penalty", {"100003"}}}));
  Board();
  const auto alerts = AlertsOf([&] { board.Invite(Id(1), true, [] {}); });
  const auto text = [](std::int64_t left) {
    return LocaleManager::Instance().GetText("leagues.popups.invite.exitPenalty",
                                             {::GameTimer::GetGameTimeString(left)});
  };
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts.front().title, text(3));
  IPopup* alert = popups->Stack().front();
  EXPECT_EQ(alert->Type(), Tamvire::Game::PopupType::AlertLeaguesPopup);
  ::GameTimer::TimeStamp(100002);
  // The clock moved by two seconds but only one tick is fired. Expecting 100003 - 100002 = 1 shows
  // that the time left is worked out from the clock; counting down by one per tick would show 2.
  Bus::Instance().Call(::GameTimer::TikTakSecondEvent);
  EXPECT_EQ(alert->As<BasePopup>()->_basePopupControls.title->text(), text(1));
  ::GameTimer::TimeStamp(100003);
  // Nothing is left now (100003 - 100003 = 0), so this tick closes the popup. The alert pointer
  // must not be used from here on.
  Bus::Instance().Call(::GameTimer::TikTakSecondEvent);
  client.Driver().Step(60);
  EXPECT_EQ(popups->Stack().size(), 1u) << "only the blocker is left";
}

}  // namespace
}  // namespace union_test

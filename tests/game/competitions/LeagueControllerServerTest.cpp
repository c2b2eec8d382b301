/*
 * Runs league operations against scripted or default answers and compares the request body, the
 * callback, the alerts and the records the controller is left with. One table holds the cases that
 * fit a single operation: its loop builds a new controller, prepares it, scripts the row's error,
 * runs the operation, checks the outcome and then takes the popups and the script away again.
 * Cases that need several calls, moving time or no request at all have tests of their own. The
 * name prefix rule is checked last, without a server.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/types/Guid.h"
#include "game/competitions/LeagueController.h"
#include "tests/game/team/EPSServerFixture.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/timer/GameTimer.h"

// The league controller against the stand-in server: what each operation
// sends, what a success stores and calls back, and which alert each error
// code opens.
namespace league_test {
namespace {

using namespace team_test;
using Tamvire::Game::GameData;
using Tamvire::Game::Controllers::LeagueController;
using LeagueDto = LeagueController::LeagueDto;
using LeagueInviteDto = LeagueController::LeagueInviteDto;
using State = Network::Data::Enums::UserLeagueState;

// The row with the one-member league repeats this id as text in its JSON, so the two must change
// together; otherwise the user would not be found among the teams.
const engine::Guid kMe = engine::Guid::Parse("5d6e7f80-91a2-4b3c-8d4e-5f60718293a4");
// Adding 10 keeps the tail at two digits, so the last group has its twelve: Id(1) ends in 11 and
// Id(9) in 19. This holds for n from 0 to 89. One answer in the table writes Id(1) out as text.
engine::Guid Id(int n) { return engine::Guid::Parse("4d000000-0000-4000-8000-0000000000" + std::to_string(10 + n)); }
// An id as a JSON string, quotes included, which is the whole body of the requests that carry only
// an id.
std::string Quoted(const engine::Guid& id) { return "\"" + id.ToString() + "\""; }

::UserLeagueDto Member(const engine::Guid& id, const std::string& name, State state) {
  ::UserLeagueDto team;
  // Goals, tokens and the lists keep their defaults. The battle row relies on this when it expects
  // 0 goals for a member who gets no entry.
  team.UserId = id;
  team.UserName = name;
  team.State = state;
  return team;
}
// The id is enough, because declining finds the invitation by its id.
LeagueInviteDto Invite(const engine::Guid& id) {
  LeagueInviteDto invite;
  invite.Id = id;
  return invite;
}

// The base members are made public because the table's lambdas reach the fixture through a
// reference from outside the class.
class LeagueControllerServerTest : public EPSServerTest {
 public:
  using EPSServerTest::client;
  using EPSServerTest::navigator;
  using EPSServerTest::popups;
  void SetUp() override {
    EPSServerTest::SetUp();
    // The user id is global state and outlives the fixture, so the old one is kept for TearDown to
    // put back.
    previousUser_ = GameData::UserID();
    GameData::SetUserID(kMe, false);
    leagues = std::make_unique<LeagueController>();
    leagues->Initialize(&root);
  }
  void TearDown() override {
    for (IPopup* popup : popups->Stack()) popups->RemovePopup(popup, true);
    // With kMe as the previous id there is nothing to put back.
    if (previousUser_ != kMe) GameData::SetUserID(previousUser_, false);
    EPSServerTest::TearDown();
  }
  // A captain's league of three with one sent invitation.
  void CaptainOfThree() {
    auto league = std::make_shared<LeagueDto>();
    league->Name = "North Stars";
    league->Prefix = "NS";
    league->Teams = std::make_shared<std::vector<::UserLeagueDto>>(std::vector<::UserLeagueDto>{
        Member(kMe, "Ice Wolves", State::Captain), Member(Id(1), "Bay Sharks", State::Assistant),
        Member(Id(2), "Cold Foxes", State::Participant)});
    league->Invites = std::make_shared<std::vector<LeagueInviteDto>>(std::vector<LeagueInviteDto>{Invite(Id(7))});
    leagues->League(league);
    // The user record is a copy of the first team and not the same object, so a change to one does
    // not show in the other. A row that expects both to change has to check both.
    leagues->UserLeague(std::make_shared<::UserLeagueDto>(league->Teams->front()));
    // The same invitation id now sits in two lists, the league's and the user's, so a row can show
    // which of them a decline touches.
    leagues->UserLeague()->Invites =
        std::make_shared<std::vector<LeagueInviteDto>>(std::vector<LeagueInviteDto>{Invite(Id(7))});
  }
  // A club in no league with one received invitation.
  void FreeWithInvite() {
    // No league together with a record in state Available is also what GetLeague leaves for a club
    // in no league.
    leagues->League(nullptr);
    leagues->UserLeague(std::make_shared<::UserLeagueDto>(Member(kMe, "Ice Wolves", State::Available)));
    leagues->UserLeague()->Invites =
        std::make_shared<std::vector<LeagueInviteDto>>(std::vector<LeagueInviteDto>{Invite(Id(7))});
  }
  std::size_t Sent(const std::string& path) { return client.Peer().Requests(path).size(); }

  std::unique_ptr<LeagueController> leagues;

 private:
  engine::Guid previousUser_;
};

// One case: a starting state, an operation with its answer, and what it leaves.
struct Row {
  const char* name;
  // Null where the new controller and the default answers are enough.
  std::function<void(LeagueControllerServerTest&)> prepare;
  // The operation gets done as its callback or calls it from a wrapper; the loop uses it to see
  // whether the controller called back.
  std::function<void(LeagueControllerServerTest&, std::function<void()> done)> run;
  // Serves both as the route for the scripted error and as the filter for counting, so requests on
  // other paths are not looked at.
  const char* path;
  // An empty text switches the comparison off; it does not demand an empty body.
  std::string body;
  // Error codes answered instead of the fixture; empty: the fixture.
  std::vector<std::pair<std::string, std::vector<std::string>>> error;
  // False demands that the callback never ran. Two refused operations still expect true, the call
  // mode and the attack with is_busy, because they report the failure through the callback.
  bool called;
  // The whole list is compared, so an empty one demands that no alert opens.
  std::vector<Alert> alerts;
  // Null where the row makes no claim about the stored state.
  std::function<void(LeagueControllerServerTest&)> check;
};

// The defaults describe an alert on top without a confirmation; the create rows pass false because
// their alerts do not open on top.
Alert Titled(std::string_view key, bool onTop = true, bool confirm = false) { return {Text(key), onTop, confirm}; }

using AcademySkillDto = LeagueController::AcademySkillDto;
using Role = JQW::Domain::Models::Enums::Role;
using Skills = JQW::Domain::Models::Enums::Skills;
// Takes the numbers the JSON carries. The row for a later upgrade shows what they match: 16 and
// 32768 hit the entry held under GoalKeeper and StickPlay.
LeagueController::UpgradeAcademySkillRequest Upgrade(int role, int skill) {
  LeagueController::UpgradeAcademySkillRequest request;
  request.Role = static_cast<Role>(role);
  request.Skill = static_cast<Skills>(skill);
  return request;
}

TEST_F(LeagueControllerServerTest, EachOperationSendsItsRequestAndAppliesItsAnswer) {
  using Errors = std::vector<std::pair<std::string, std::vector<std::string>>>;
  // The general alert, on top, shared by the rows whose code has no text of its own.
  const auto network = Titled(LeagueController::kNetworkError);
  const Row rows[] = {
      {"get league: in no league", nullptr, [](auto& t, auto done) { t.leagues->GetLeague(done); },
       "League/GetLeague", "", {}, true, {},
       [](auto& t) {
         // A user record is set even without a league, so the two must be tested separately: a
         // null league does not mean a null record.
         EXPECT_EQ(t.leagues->League(), nullptr);
         ASSERT_NE(t.leagues->UserLeague(), nullptr);
         EXPECT_EQ(t.leagues->UserLeague()->State, State::Available);
       }},
      {"get league: a one-member league with a name",
       [](auto& t) {
         // The team in the answer carries the user's id, and its state of 32 reads back as Captain
         // in the user record.
         t.client.Peer().Route("League/GetLeague", ScriptedAnswer::Json(200, R"({"Name": "Solo", "Prefix": "SO",
           "Teams": [{"UserId": "5d6e7f80-91a2-4b3c-8d4e-5f60718293a4", "State": 32}]})"));
       },
       [](auto& t, auto done) { t.leagues->GetLeague(done); }, "League/GetLeague", "", {}, true, {},
       [](auto& t) {
         ASSERT_NE(t.leagues->League(), nullptr);
         EXPECT_EQ(t.leagues->League()->Name, "Solo");
         ASSERT_NE(t.leagues->UserLeague(), nullptr);
         EXPECT_EQ(t.leagues->UserLeague()->State, State::Captain);
       }},
      {"get league: user_not_found", [](auto& t) { t.CaptainOfThree(); },
       [](auto& t, auto done) { t.leagues->GetLeague(done); }, "League/GetLeague", "", Errors{{"", {"user_not_found"}}},
       false, {}, [](auto& t) { EXPECT_EQ(t.leagues->League()->Name, "North Stars"); }},
      {"league info keeps nothing", nullptr,
       [](auto& t, auto done) {
         // The requested league reaches the caller through the callback argument alone, so looking
         // at another league cannot replace the user's own.
         t.leagues->GetLeagueInfo(Id(9), [done](auto league) {
           EXPECT_EQ(league->Name, "Harbour League");
           done();
         });
       },
       "League/GetLeagueInfo", Quoted(Id(9)), {}, true, {}, [](auto& t) { EXPECT_EQ(t.leagues->League(), nullptr); }},
      {"create", nullptr, [](auto& t, auto done) { t.leagues->CreateLeague("Frost", "FC", done); },
       "League/CreateLeague", R"({"Name":"Frost","Prefix":"FC"})", {}, true, {},
       [](auto& t) {
         // Storing the league also sets the user record: the own-team rule looks for the user
         // among the league's teams.
         EXPECT_EQ(t.leagues->League()->Prefix, "FC");
         EXPECT_EQ(t.leagues->UserLeague()->State, State::Captain) << "the own-team rule";
       }},
      {"create: league_exist", nullptr, [](auto& t, auto done) { t.leagues->CreateLeague("Frost", "FC", done); },
       "League/CreateLeague", R"({"Name":"Frost","Prefix":"FC"})", Errors{{"", {"league_exist"}}}, false,
       {Titled("leagues.popups.exists", false)}, [](auto& t) { EXPECT_EQ(t.leagues->League(), nullptr); }},
      {"create: not_available", nullptr, [](auto& t, auto done) { t.leagues->CreateLeague("Frost", "FC", done); },
       "League/CreateLeague", R"({"Name":"Frost","Prefix":"FC"})", Errors{{"", {"not_available"}}}, false,
       {Titled(LeagueController::kNetworkError, false)}, nullptr},
      {"create: not_enough_money", nullptr, [](auto& t, auto done) { t.leagues->CreateLeague("Frost", "FC", done); },
       "League/CreateLeague", R"({"Name":"Frost","Prefix":"FC"})", Errors{{"", {"not_enough_money"}}}, false,
       {Titled("game.main.popup.title.notenoughgold", false)}, nullptr},
      {"invite", nullptr, [](auto& t, auto done) { t.leagues->InviteUser(Id(3), done); }, "League/InviteUser",
       Quoted(Id(3)), {}, true, {}, [](auto& t) { EXPECT_EQ(t.leagues->League(), nullptr); }},
      {"invite: you_not_staff", nullptr, [](auto& t, auto done) { t.leagues->InviteUser(Id(3), done); },
       "League/InviteUser", Quoted(Id(3)), Errors{{"", {"you_not_staff"}}}, false,
       {Titled("leagues.popups.invite.notStaff")}, nullptr},
      {"invite: not_available offers the olymp", nullptr,
       [](auto& t, auto done) { t.leagues->InviteUser(Id(3), done); }, "League/InviteUser", Quoted(Id(3)),
       Errors{{"", {"not_available"}}}, false,
       {{ZRTools::Localization::LocaleManager::Instance().GetText("leagues.popups.notAvailable2", {5}), true, true}},
       nullptr},
      {"invite: already_in_league names the league", nullptr,
       [](auto& t, auto done) { t.leagues->InviteUser(Id(3), done); }, "League/InviteUser", Quoted(Id(3)),
       Errors{{"", {"already_in_league"}}, {"league", {"Polar Union"}}}, false,
       {{ZRTools::Localization::LocaleManager::Instance().GetText("leagues.popups.invite.alreadyInLeague",
                                                                  {std::string("Polar Union")}),
         false, false}},
       nullptr},
      {"invite: exit_penalty with a garbage entry", nullptr,
       [](auto& t, auto done) { t.leagues->InviteUser(Id(3), done); }, "League/InviteUser", Quoted(Id(3)),
       Errors{{"", {"exit_penalty"}}, {"penalty", {"soon"}}}, false, {network}, nullptr},
      {"invite: limit_seats", nullptr, [](auto& t, auto done) { t.leagues->InviteUser(Id(3), done); },
       "League/InviteUser", Quoted(Id(3)), Errors{{"", {"limit_seats"}}}, false,
       {Titled("leagues.popups.limitSeats")}, nullptr},
      {"invite: an unknown code shows nothing", nullptr,
       [](auto& t, auto done) { t.leagues->InviteUser(Id(3), done); }, "League/InviteUser", Quoted(Id(3)),
       Errors{{"", {"whatever"}}}, false, {}, nullptr},
      {"accept", [](auto& t) { t.FreeWithInvite(); }, [](auto& t, auto done) { t.leagues->AcceptInvite(Id(7), done); },
       "League/AcceptInvite", Quoted(Id(7)), {}, true, {},
       [](auto& t) {
         // Prefix, state and currency all come with the answer; the prepared record was Available
         // and had no currency set.
         EXPECT_EQ(t.leagues->League()->Prefix, "PU");
         EXPECT_EQ(t.leagues->UserLeague()->State, State::Participant);
         EXPECT_EQ(t.leagues->UserLeague()->Currency(), 15);
       }},
      {"accept: wrong_id", [](auto& t) { t.FreeWithInvite(); },
       [](auto& t, auto done) { t.leagues->AcceptInvite(Id(7), done); }, "League/AcceptInvite", Quoted(Id(7)),
       Errors{{"", {"wrong_id"}}}, false, {network},
       [](auto& t) { EXPECT_EQ(t.leagues->UserLeague()->State, State::Available); }},
      {"decline by a member withdraws a sent invitation", [](auto& t) { t.CaptainOfThree(); },
       [](auto& t, auto done) { t.leagues->DeclineInvite(Id(7), done); }, "League/CancelInvite", Quoted(Id(7)), {},
       true, {},
       [](auto& t) {
         // For a member only the league's list loses the invitation. The user's own list was
         // prepared with the same id and keeps its one entry.
         EXPECT_TRUE(t.leagues->League()->Invites->empty());
         EXPECT_EQ(t.leagues->UserLeague()->Invites->size(), 1u);
       }},
      {"decline by a free club drops a received invitation", [](auto& t) { t.FreeWithInvite(); },
       [](auto& t, auto done) { t.leagues->DeclineInvite(Id(7), done); }, "League/CancelInvite", Quoted(Id(7)), {},
       true, {}, [](auto& t) { EXPECT_TRUE(t.leagues->UserLeague()->Invites->empty()); }},
      {"decline: you_not_staff", [](auto& t) { t.CaptainOfThree(); },
       [](auto& t, auto done) { t.leagues->DeclineInvite(Id(7), done); }, "League/CancelInvite", Quoted(Id(7)),
       Errors{{"", {"you_not_staff"}}}, false, {Titled("leagues.popups.invite.notStaff2")},
       [](auto& t) { EXPECT_EQ(t.leagues->League()->Invites->size(), 1u); }},
      {"leave: a league without the user empties the user record",
       [](auto& t) {
         t.CaptainOfThree();
         // The one team in this answer is Id(1) and not the user, so the own-team rule finds
         // nothing.
         t.client.Peer().Route("League/ExcludeFromLeague", ScriptedAnswer::Json(200, R"({"Name": "North Stars",
           "Prefix": "NS", "Teams": [{"UserId": "4d000000-0000-4000-8000-000000000011", "State": 32}]})"));
       },
       [](auto& t, auto done) { t.leagues->ExcludeFromLeague(kMe, done); }, "League/ExcludeFromLeague", Quoted(kMe),
       {}, true, {},
       [](auto& t) {
         // The record becomes null instead of keeping the old captain, so code that runs after a
         // leave has to test it before reading. The league from the answer is still stored, with
         // its one remaining team.
         EXPECT_EQ(t.leagues->UserLeague(), nullptr);
         EXPECT_EQ(t.leagues->League()->Teams->size(), 1u);
       }},
      {"exclude another member: the user stays", [](auto& t) { t.CaptainOfThree(); },
       [](auto& t, auto done) { t.leagues->ExcludeFromLeague(Id(2), done); }, "League/ExcludeFromLeague",
       Quoted(Id(2)), {}, true, {},
       [](auto& t) { EXPECT_EQ(t.leagues->UserLeague()->State, State::Captain); }},
      {"leave: a deleted league goes home and keeps the user record",
       [](auto& t) {
         t.CaptainOfThree();
         // The loop puts each row on Home first, so the row must move away or the return to Home
         // would prove nothing.
         t.navigator->GotoPage(NavigationPageTypes::Leagues);
         t.client.Peer().Route("League/ExcludeFromLeague", ScriptedAnswer::Json(200, R"({"IsDeleted": true})"));
       },
       [](auto& t, auto done) { t.leagues->ExcludeFromLeague(kMe, done); }, "League/ExcludeFromLeague", Quoted(kMe),
       {}, true, {},
       [](auto& t) {
         EXPECT_EQ(t.navigator->SelectedPage(), NavigationPageTypes::Home);
         // A deleted league leaves the record untouched, unlike the earlier leave, whose answer
         // was a league without the user.
         ASSERT_NE(t.leagues->UserLeague(), nullptr);
         EXPECT_EQ(t.leagues->UserLeague()->State, State::Captain);
       }},
      {"exclude: no_assistant", [](auto& t) { t.CaptainOfThree(); },
       [](auto& t, auto done) { t.leagues->ExcludeFromLeague(Id(2), done); }, "League/ExcludeFromLeague",
       Quoted(Id(2)), Errors{{"", {"no_assistant"}}}, false, {Titled("game.popups.league.noDuputy")},
       [](auto& t) { EXPECT_EQ(t.leagues->League()->Teams->size(), 3u); }},
      {"set assistant leaves one assistant", [](auto& t) { t.CaptainOfThree(); },
       [](auto& t, auto done) { t.leagues->SetAssistant(Id(2), done); }, "League/SetAssistant", Quoted(Id(2)), {},
       true, {},
       [](auto& t) {
         // The team at index 1 was the assistant in the prepared league and steps down to
         // participant when index 2 is appointed, so the league never ends up with two.
         const auto& teams = *t.leagues->League()->Teams;
         EXPECT_EQ(teams[1].State, State::Participant);
         EXPECT_EQ(teams[2].State, State::Assistant);
       }},
      {"set assistant: you_not_staff", [](auto& t) { t.CaptainOfThree(); },
       [](auto& t, auto done) { t.leagues->SetAssistant(Id(2), done); }, "League/SetAssistant", Quoted(Id(2)),
       Errors{{"", {"you_not_staff"}}}, false, {Titled("leagues.popups.invite.notStaff4")},
       [](auto& t) { EXPECT_EQ((*t.leagues->League()->Teams)[1].State, State::Assistant); }},
      {"call mode", nullptr,
       [](auto& t, auto done) {
         // The callback takes a flag, so done is wrapped to check the flag first; true comes with
         // a stored call.
         t.leagues->GetCallMode([done](bool ok) {
           EXPECT_TRUE(ok);
           done();
         });
       },
       "League/GetCall", "", {}, true, {},
       [](auto& t) {
         ASSERT_NE(t.leagues->LeagueCall(), nullptr);
         EXPECT_EQ(t.leagues->LeagueCall()->TableTeamsTop->size(), 1u) << "the ranking is built";
       }},
      {"call mode: a failure calls back with false", nullptr,
       [](auto& t, auto done) {
         // A refusal also calls back, so the caller learns that the read has ended. No alert opens
         // and no call is stored.
         t.leagues->GetCallMode([done](bool ok) {
           EXPECT_FALSE(ok);
           done();
         });
       },
       "League/GetCall", "", Errors{{"", {"no_call"}}}, true, {},
       [](auto& t) { EXPECT_EQ(t.leagues->LeagueCall(), nullptr); }},
      {"buy tokens: no value, no callback", [](auto& t) {
         // A successful status with a null body: the callback does not run and no alert opens.
         t.client.Peer().Route("League/BuyCallTokens", ScriptedAnswer::Json(200, "null"));
       },
       [](auto& t, auto done) { t.leagues->BuyTokens(2, done); }, "League/BuyCallTokens", "2", {}, false, {}, nullptr},
      {"attack", nullptr,
       [](auto& t, auto done) {
         // An attack can end in three ways: true on success, false plus an alert for is_busy, and
         // an alert without a callback for the other codes tested, no_call and call_over.
         t.leagues->Attack(Id(4), [done](bool ok) {
           EXPECT_TRUE(ok);
           done();
         });
       },
       "League/AttackTeamOnCall", Quoted(Id(4)), {}, true, {}, nullptr},
      {"attack: is_busy calls back with false, then alerts", nullptr,
       [](auto& t, auto done) {
         t.leagues->Attack(Id(4), [done, &t](bool ok) {
           EXPECT_FALSE(ok);
           // One popup is on the stack at this moment even though the alert has not been added, so
           // the test is for 1 and not for an empty stack.
           EXPECT_TRUE(t.popups->Stack().size() == 1u) << "the callback runs before the alert";
           done();
         });
       },
       "League/AttackTeamOnCall", Quoted(Id(4)), Errors{{"", {"is_busy"}}}, true,
       {Titled("league.call.errors.is_busy")}, nullptr},
      {"attack: no_call", nullptr, [](auto& t, auto done) { t.leagues->Attack(Id(4), [done](bool) { done(); }); },
       "League/AttackTeamOnCall", Quoted(Id(4)), Errors{{"", {"no_call"}}}, false, {network}, nullptr},
      {"attack: another code", nullptr, [](auto& t, auto done) { t.leagues->Attack(Id(4), [done](bool) { done(); }); },
       "League/AttackTeamOnCall", Quoted(Id(4)), Errors{{"", {"call_over"}}}, false,
       {Titled("league.call.errors.call_over")}, nullptr},
      {"call history clears the flag", [](auto& t) { t.leagues->NeedUpdateMatchHistory = true; },
       [](auto& t, auto done) {
         // The list goes to the callback, and the flag raised in the preparation must be down
         // afterwards.
         t.leagues->GetCallHistory([done](auto list) {
           EXPECT_NE(list, nullptr);
           done();
         });
       },
       "League/GetMatchesHistory", "", {}, true, {},
       [](auto& t) { EXPECT_FALSE(t.leagues->NeedUpdateMatchHistory); }},
      {"battle: the members take their week goals and the list is emptied",
       [](auto& t) {
         t.CaptainOfThree();
         // Entries are matched to members by id. The user gets 21 and Id(2) gets 8, Id(1) has no
         // entry, and the 99 of Id(9), who is not in the league, shows on no member.
         t.client.Peer().Route("League/GetBattle", ScriptedAnswer::Json(200, R"({"LastBotPassed": 4,
           "GoalsCurrent": 60, "EndOfBattle": "@utc+120", "Bot": {"Id": 5, "GoalsTarget": 100},
           "TeamsGoals": [{"UserId": ")" + kMe.ToString() + R"(", "Goals": 21},
                          {"UserId": ")" + Id(2).ToString() + R"(", "Goals": 8},
                          {"UserId": ")" + Id(9).ToString() + R"(", "Goals": 99}]})"));
       },
       [](auto& t, auto done) { t.leagues->GetBattle(done); }, "League/GetBattle", "", {}, true, {},
       [](auto& t) {
         ASSERT_NE(t.leagues->Battle(), nullptr);
         EXPECT_EQ(t.leagues->Battle()->LastBotPassed, 4);
         // The list must exist but hold nothing: after a read the goals are to be found on the
         // league's members, not in the battle.
         ASSERT_NE(t.leagues->Battle()->TeamsGoals, nullptr);
         EXPECT_TRUE(t.leagues->Battle()->TeamsGoals->empty());
         const auto& teams = *t.leagues->League()->Teams;
         EXPECT_EQ(teams[0].Goals, 21);
         EXPECT_EQ(teams[1].Goals, 0) << "a member without an entry keeps its goals";
         EXPECT_EQ(teams[2].Goals, 8);
       }},
      {"battle: user_not_found", [](auto& t) { t.CaptainOfThree(); },
       [](auto& t, auto done) { t.leagues->GetBattle(done); }, "League/GetBattle", "",
       Errors{{"", {"user_not_found"}}}, false, {network},
       [](auto& t) { EXPECT_EQ(t.leagues->Battle(), nullptr); }},
      {"battle: not_enough_tokens shows nothing outside an attack", [](auto& t) { t.CaptainOfThree(); },
       [](auto& t, auto done) { t.leagues->GetBattle(done); }, "League/GetBattle", "",
       Errors{{"", {"not_enough_tokens"}}}, false, {}, nullptr},
      {"leaderboard", [](auto& t) {
         t.client.Peer().Route("League/GetBattleLeaderboard", ScriptedAnswer::Json(200,
           R"([{"Name": "Polar Lights", "LastBotPassed": 9}, {"Name": "North Stars", "LastBotPassed": 4}])"));
       },
       [](auto& t, auto done) { t.leagues->GetBattleLeaderboard(done); }, "League/GetBattleLeaderboard", "", {},
       true, {},
       [](auto& t) {
         ASSERT_NE(t.leagues->BattleLeaderboard(), nullptr);
         ASSERT_EQ(t.leagues->BattleLeaderboard()->size(), 2u);
         EXPECT_EQ(t.leagues->BattleLeaderboard()->front().Name, "Polar Lights") << "the server's order";
       }},
      {"leaderboard: user_not_found", nullptr,
       [](auto& t, auto done) { t.leagues->GetBattleLeaderboard(done); }, "League/GetBattleLeaderboard", "",
       Errors{{"", {"user_not_found"}}}, false, {network}, nullptr},
      {"attack bot: the battle, the user's goals and next token follow the result",
       [](auto& t) {
         t.CaptainOfThree();
         auto battle = std::make_shared<LeagueController::LeagueBattleDto>();
         // The battle starts with 4 bots passed and 95 current goals, values that differ from
         // those in the answer, so each field that is taken over shows.
         battle->LastBotPassed = 4;
         battle->GoalsCurrent = 95;
         t.leagues->Battle(battle);
         // The totals replace what is held and are not added up: TotalGoalsSelf puts 24 on the
         // user's team and TotalGoalsCurrentSelf sets the battle's current goals to 0. The 3 goals
         // of this match go only to the caller.
         t.client.Peer().Route("League/AttackBot", ScriptedAnswer::Json(200, R"({"IsWin": true, "Goals": 3,
           "GoalsPassed": 2, "IsBullites": true, "TotalGoalsSelf": 24, "TotalGoalsCurrentSelf": 0,
           "LastBotPassed": 5, "NextTokenTime": "@utc+30", "BotDto": {"Id": 6, "GoalsTarget": 120}})"));
       },
       [](auto& t, auto done) {
         t.leagues->AttackBot([done](auto info) {
           // A failing assertion leaves only the lambda, so done is not reached and the row also
           // fails on its callback flag.
           ASSERT_NE(info, nullptr);
           EXPECT_TRUE(info->IsBullites);
           done();
         });
       },
       "League/AttackBot", "", {}, true, {},
       [](auto& t) {
         const auto& battle = *t.leagues->Battle();
         EXPECT_EQ(battle.LastBotPassed, 5);
         EXPECT_EQ(battle.GoalsCurrent, 0);
         ASSERT_NE(battle.Bot, nullptr);
         EXPECT_EQ(battle.Bot->Id, 6);
         // The goals go to the user's entry in the league, while the next token time goes to the
         // separate user record.
         EXPECT_EQ(t.leagues->League()->Teams->front().Goals, 24);
         EXPECT_TRUE(t.leagues->UserLeague()->NextTokenTime.has_value());
       }},
      {"attack bot: not_enough_tokens", [](auto& t) { t.CaptainOfThree(); },
       [](auto& t, auto done) { t.leagues->AttackBot([done](auto) { done(); }); }, "League/AttackBot", "",
       Errors{{"", {"not_enough_tokens"}}}, false, {Titled(LeagueController::kNotEnoughTokens)}, nullptr},
      {"attack bot: user_not_found", [](auto& t) { t.CaptainOfThree(); },
       [](auto& t, auto done) { t.leagues->AttackBot([done](auto) { done(); }); }, "League/AttackBot", "",
       Errors{{"", {"user_not_found"}}}, false, {network}, nullptr},
      {"user info: currency, goals, tokens and next token",
       [](auto& t) {
         t.CaptainOfThree();
         // A maximum of 5 against the 9 in the answer shows whether the held value survives; the
         // other fields are expected to change.
         t.leagues->UserLeague()->MaxTokensCount = 5;
         t.client.Peer().Route("League/GetUserInfo", ScriptedAnswer::Json(200,
           R"({"Currency": 120, "Goals": 21, "Tokens": 3, "MaxTokensCount": 9, "NextTokenTime": "@utc+30"})"));
       },
       [](auto& t, auto done) { t.leagues->GetUserInfo(done); }, "League/GetUserInfo", "", {}, true, {},
       [](auto& t) {
         const auto& user = *t.leagues->UserLeague();
         EXPECT_EQ(user.Currency(), 120);
         EXPECT_EQ(user.Goals, 21);
         EXPECT_EQ(user.Tokens, 3);
         EXPECT_EQ(user.MaxTokensCount, 5) << "the maximum is not taken";
         EXPECT_TRUE(user.NextTokenTime.has_value());
       }},
      {"user info: user_not_found", [](auto& t) { t.CaptainOfThree(); },
       [](auto& t, auto done) { t.leagues->GetUserInfo(done); }, "League/GetUserInfo", "",
       Errors{{"", {"user_not_found"}}}, false, {network}, nullptr},
      {"academy: the first upgrade adds the entry",
       [](auto& t) {
         // The prepared user has no academy list at all, so the first upgrade must create the list
         // as well as its entry.
         t.CaptainOfThree();
         t.client.Peer().Route("League/UpgradeAcademySkill",
                               ScriptedAnswer::Json(200, R"({"Role": 16, "Skill": 32768, "Level": 1,
                                 "TotalBonusPercent": 0.5})"));
       },
       [](auto& t, auto done) { t.leagues->UpgradeAcademySkill(Upgrade(16, 32768), [done](auto) { done(); }); },
       "League/UpgradeAcademySkill", R"({"Role":16,"Skill":32768})", {}, true, {},
       [](auto& t) {
         const auto& skills = t.leagues->UserLeague()->AcademySkills;
         ASSERT_NE(skills, nullptr);
         ASSERT_EQ(skills->size(), 1u);
         EXPECT_EQ(skills->front().Level, 1);
       }},
      {"academy: a later upgrade changes the entry",
       [](auto& t) {
         t.CaptainOfThree();
         AcademySkillDto held;
         held.Role = Role::GoalKeeper;
         held.Skill = Skills::StickPlay;
         held.Level = 1;
         // The two entries share skill and level and differ only in role, and the wanted one is
         // put second. A search by skill alone, or one that took the first entry, would change the
         // wrong one.
         AcademySkillDto other = held;
         other.Role = Role::LeftAttacker;
         t.leagues->UserLeague()->AcademySkills =
             std::make_shared<std::vector<AcademySkillDto>>(std::vector<AcademySkillDto>{other, held});
         t.client.Peer().Route("League/UpgradeAcademySkill",
                               ScriptedAnswer::Json(200, R"({"Role": 16, "Skill": 32768, "Level": 2,
                                 "TotalBonusPercent": 1.25})"));
       },
       [](auto& t, auto done) { t.leagues->UpgradeAcademySkill(Upgrade(16, 32768), [done](auto) { done(); }); },
       "League/UpgradeAcademySkill", "", {}, true, {},
       [](auto& t) {
         const auto& skills = *t.leagues->UserLeague()->AcademySkills;
         ASSERT_EQ(skills.size(), 2u);
         EXPECT_EQ(skills[0].Level, 1) << "another role's entry stays";
         EXPECT_EQ(skills[1].Level, 2);
         // The bonus is taken from the answer together with the level.
         EXPECT_DOUBLE_EQ(skills[1].TotalBonusPercent, 1.25);
       }},
      {"academy: user_not_found", [](auto& t) { t.CaptainOfThree(); },
       [](auto& t, auto done) { t.leagues->UpgradeAcademySkill(Upgrade(16, 32768), [done](auto) { done(); }); },
       "League/UpgradeAcademySkill", "", Errors{{"", {"user_not_found"}}}, false, {network}, nullptr},
      {"academy: max_upgrade", [](auto& t) { t.CaptainOfThree(); },
       [](auto& t, auto done) { t.leagues->UpgradeAcademySkill(Upgrade(16, 32768), [done](auto) { done(); }); },
       "League/UpgradeAcademySkill", "", Errors{{"", {"max_upgrade"}}}, false,
       {Titled(LeagueController::kMaxAcademyLevel)},
       [](auto& t) { EXPECT_EQ(t.leagues->UserLeague()->AcademySkills, nullptr) << "nothing is added"; }},
      {"academy: not_enough_currency", [](auto& t) { t.CaptainOfThree(); },
       [](auto& t, auto done) { t.leagues->UpgradeAcademySkill(Upgrade(16, 32768), [done](auto) { done(); }); },
       "League/UpgradeAcademySkill", "", Errors{{"", {"not_enough_currency"}}}, false,
       {Titled(LeagueController::kNotEnoughCurrency)}, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new controller for each row, so no league or user record left by one row can decide the
    // outcome of the next.
    leagues = std::make_unique<LeagueController>();
    leagues->Initialize(&root);
    navigator->GotoPage(NavigationPageTypes::Home);
    if (row.prepare) row.prepare(*this);
    // Scripted after the preparation, so the error is what answers even if the preparation set a
    // route on the same path.
    if (!row.error.empty()) client.Peer().Route(row.path, ScriptedAnswer::BadRequest(row.error));
    // Cleared last, so that nothing sent during the preparation counts towards the one request
    // expected below.
    client.Peer().ClearRequests();
    bool called = false;
    // The answer has been handled by the time this returns; the checks below read the outcome
    // without stepping the client again.
    const auto alerts = AlertsOf([&] { row.run(*this, [&called] { called = true; }); });
    const auto requests = client.Peer().Requests(row.path);
    // Exactly one, so neither a dropped nor a repeated request passes. A failure here ends the
    // whole table, because the next check reads the first request.
    ASSERT_EQ(requests.size(), 1u);
    if (!row.body.empty()) {
      EXPECT_EQ(requests.front().body, row.body);
    }
    EXPECT_EQ(called, row.called);
    EXPECT_EQ(alerts, row.alerts);
    if (row.check) row.check(*this);
    // An alert left open would count in a later row, such as the is_busy one, which expects
    // exactly one popup before its alert.
    for (IPopup* popup : popups->Stack()) popups->RemovePopup(popup, true);
    // An empty script takes the row's answer off the path, so the next row on it gets the default
    // answer again.
    client.Peer().Script(row.path, {});
  }
}

// The battle reads drop a call within a second of real time of their last
// accepted one: nothing is sent and its callback never runs.
TEST_F(LeagueControllerServerTest, BattleReadsWithinASecondOfTheLastAreDropped) {
  // Both answers stay the same throughout, because only the numbers of requests and callbacks are
  // checked.
  client.Peer().Route("League/GetBattle", ScriptedAnswer::Json(200, R"({"Bot": {"Id": 5}})"));
  client.Peer().Route("League/GetBattleLeaderboard", ScriptedAnswer::Json(200, "[]"));
  struct Read {
    const char* path;
    std::function<void(LeagueController&, std::function<void()>)> run;
  };
  const Read reads[] = {
      {"League/GetBattle", [](LeagueController& c, std::function<void()> done) { c.GetBattle(done); }},
      {"League/GetBattleLeaderboard",
       [](LeagueController& c, std::function<void()> done) { c.GetBattleLeaderboard(done); }},
  };
  for (const Read& read : reads) {
    SCOPED_TRACE(read.path);
    client.Peer().ClearRequests();
    leagues = std::make_unique<LeagueController>();
    leagues->Initialize(&root);
    // One counter for each call, so the test can tell which of the three called back and not just
    // how many did.
    int first = 0, second = 0, third = 0;
    // No frame runs between the calls: only the advanced real time separates them.
    read.run(*leagues, [&first] { ++first; });
    client.Driver().AdvanceRealTime(0.5);
    read.run(*leagues, [&second] { ++second; });
    // The calls fall at 0, 0.5 and 1.0 s. The third is measured from the first, which was the last
    // one accepted. If the dropped call restarted the wait, the third would be only 0.5 s behind
    // it and would be dropped too. A gap of exactly one second is enough.
    client.Driver().AdvanceRealTime(0.5);
    read.run(*leagues, [&third] { ++third; });
    // Waits for the first and third only, since the second callback never comes.
    ASSERT_TRUE(client.StepUntil([&] { return first == 1 && third == 1; }));
    Settle();
    EXPECT_EQ(Sent(read.path), 2u) << "0.5 s after the first: dropped; 1.0 s after it: sent";
    EXPECT_EQ(second, 0) << "the dropped call never calls back";
  }
}

TEST_F(LeagueControllerServerTest, AShortNameIsRefusedBeforeSending) {
  // Two UTF-16 units, though four bytes.
  leagues->CreateLeague("Жё", "AB", [] { ADD_FAILURE() << "no callback"; });
  // A few frames are run so that a request sent after all would show in the count.
  client.Driver().Step(5);
  EXPECT_EQ(Sent("League/CreateLeague"), 0u);
  // The alert must be the only popup, and the check guards the read of the first one that follows.
  ASSERT_EQ(popups->Stack().size(), 1u);
  EXPECT_EQ(popups->Stack().front()->As<BasePopup>()->_basePopupControls.title->text(),
            Text(LeagueController::kTooShortName));
}

TEST_F(LeagueControllerServerTest, TheExitPenaltyAlertCountsDownAndClosesItself) {
  ::GameTimer::TimeStamp(100000);
  // The penalty is the end time as text, not a duration: at game time 100000 an end of 100003
  // leaves 3. An entry that is not a number gives the network alert instead, as the garbage row in
  // the table shows.
  client.Peer().Route("League/InviteUser",
                      ScriptedAnswer::BadRequest({{"", {"exit_penalty"}}, {"penalty", {"100003"}}}));
  const auto alerts = AlertsOf([&] { leagues->InviteUser(Id(3), [] {}); });
  // Builds the expected title through the same localisation and time format as the alert, so the
  // test does not depend on the wording.
  const auto text = [](std::int64_t left) {
    return ZRTools::Localization::LocaleManager::Instance().GetText(
        "leagues.popups.invite.exitPenalty", {::GameTimer::GetGameTimeString(left)});
  };
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts.front().title, text(3));
  // Kept so that the next title is read from this very popup and not from a new one put in its
  // place.
  IPopup* alert = popups->Stack().front();
  ::GameTimer::TimeStamp(100002);
  // The tick makes the alert work out the time left again from the game time: 100003 less 100002
  // is 1. Counting down by one for each tick would show 2 here, because two units passed with a
  // single tick.
  Bus::Instance().Call(::GameTimer::TikTakSecondEvent);
  EXPECT_EQ(alert->As<BasePopup>()->_basePopupControls.title->text(), text(1));
  ::GameTimer::TimeStamp(100003);
  // The time left is now 0, and this tick makes the alert close itself.
  Bus::Instance().Call(::GameTimer::TikTakSecondEvent);
  // Closing takes some frames, so the stack is read only after them. The alert pointer must not be
  // used from here on.
  client.Driver().Step(60);
  EXPECT_EQ(popups->Stack().size(), 1u) << "only the blocker is left";
}

TEST_F(LeagueControllerServerTest, TheSignInSeedsTheUserRecordAndCurrencyNeverReadsNegative) {
  auto signIn = SignIn(100, 1000);
  signIn.UserLeague = std::make_shared<::UserLeagueDto>(Member(kMe, "Ice Wolves", State::Participant));
  leagues->UpdateFromGSResponce(signIn);
  ASSERT_NE(leagues->UserLeague(), nullptr);
  EXPECT_EQ(leagues->UserLeague()->State, State::Participant);
  // Pairs of the value set and the value read back: -5 comes back as 0, while 0 and 7 are
  // unchanged.
  for (const auto& [stored, read] : std::vector<std::pair<int, int>>{{-5, 0}, {0, 0}, {7, 7}}) {
    leagues->UserLeague()->Currency(stored);
    EXPECT_EQ(leagues->UserLeague()->Currency(), read) << stored;
  }
  // A missing record means no news about the league and not that the user has left it.
  signIn.UserLeague = nullptr;
  leagues->UpdateFromGSResponce(signIn);
  EXPECT_NE(leagues->UserLeague(), nullptr) << "a sign-in without the record keeps the one held";
}

TEST(LeagueNameRule, ThePrefixIsAddedOnceAndCutOnlyWhenPresent) {
  struct Case {
    const char* name;
    const char* prefix;
    // The two expected results start from the same name: with is the name after adding the prefix,
    // without is the name after cutting it.
    const char* with;
    const char* without;
  };
  // Only the exact bracketed prefix counts as present. For ABC the name "[AB] Club" has none, so
  // it becomes "[ABC] [AB] Club", and cutting leaves it whole. An empty name still gets the prefix
  // and its trailing space.
  const Case cases[] = {
      {"[ABC] Club", "ABC", "[ABC] Club", "Club"},
      {"Club", "ABC", "[ABC] Club", "Club"},
      {"[AB] Club", "ABC", "[ABC] [AB] Club", "[AB] Club"},
      {"", "NS", "[NS] ", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LeagueController::WithPrefix(c.name, c.prefix), c.with) << c.name;
    EXPECT_EQ(LeagueController::WithoutPrefix(c.name, c.prefix), c.without) << c.name;
    // Adding the prefix to a name that already has it changes nothing, so callers may apply it
    // without first checking.
    EXPECT_EQ(LeagueController::WithPrefix(LeagueController::WithPrefix(c.name, c.prefix), c.prefix), c.with);
  }
}

}  // namespace
}  // namespace league_test

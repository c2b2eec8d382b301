/*
 * Feeds a battle controller with match results, older message codes, operations and reads, and
 * checks what comes out: bus events, callbacks, states and requests sent to a scripted peer. The
 * fixture subscribes a handler to seven bus keys before a test acts, and those handlers append to
 * one log that tests compare as a whole, so both content and order count. The bus and the
 * signed-in user's id are reached through static calls and are not part of the fixture. Controller
 * lifetime is tested apart, on the plain server fixture. The last test needs no controller and
 * turns finished match records straight into results.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/json/ValueRecord.h"
#include "data/models/SignedInUser.h"
#include "game/matches/MatchBattleController.h"
#include "tests/game/team/EPSServerFixture.h"
#include "toolkit/timer/GameTimer.h"

namespace team_test {
namespace {

using Tamvire::Game::Controllers::MatchBattleController;
using Tamvire::Game::Controllers::MatchBattleStates;
using Result = std::shared_ptr<MatchBattleController::CompleteMatchResultModel>;

// The battle controller on the root of the squad tests, with a log of the
// bus events it raises.
class MatchBattleControllerTest : public EPSServerTest {
 protected:
  // The base fixture goes first because Initialize is handed the address of root. The handlers are
  // added before a test body runs, so its first action is already logged.
  void SetUp() override {
    EPSServerTest::SetUp();
    battle = std::make_unique<MatchBattleController>();
    battle->Initialize(&root);
    auto& bus = Bus::Instance();
    bus.Add<Result>(MatchBattleController::MatchYouWinnerEvent, [this](const Result&) { events.push_back("win"); });
    bus.Add<Result>(MatchBattleController::MatchYouLooseEvent, [this](const Result&) { events.push_back("loss"); });
    // These three events carry no payload, so the log entry comes from the key: the text after its
    // first dot, which keeps "matchStartedEvent" of a key ending in ".matchStartedEvent". A key
    // without a dot is logged whole, because npos + 1 wraps to 0. The key is captured by value,
    // since the loop variable ends with its pass.
    for (std::string_view key : {MatchBattleController::MatchStateChangedEvent, MatchBattleController::MatchStartedEvent,
                                 MatchBattleController::MatchCanceledEvent}) {
      bus.Add(key, [this, key] { events.push_back(std::string(key.substr(key.find('.') + 1))); });
    }
    bus.Add<std::shared_ptr<Tamvire::Game::Models::MatchPlayerModel>>(
        MatchBattleController::MatchYouChallengedEvent,
        [this](const std::shared_ptr<Tamvire::Game::Models::MatchPlayerModel>&) { events.push_back("challenged"); });
    // The place is part of the entry, so a wrong payload fails the comparison and not just a
    // missing event: place 2 logs "place 2".
    bus.Add<int>(MatchBattleController::BattleWinEvent,
                 [this](const int& place) { events.push_back("place " + std::to_string(place)); });
  }
  // The handlers hold this, while the bus is not owned by the fixture, so a handler left behind
  // could write into a destroyed log. The list has to name the same seven keys as SetUp; a
  // subscription added there needs its key here too.
  void TearDown() override {
    auto& bus = Bus::Instance();
    for (std::string_view key :
         {MatchBattleController::MatchYouWinnerEvent, MatchBattleController::MatchYouLooseEvent,
          MatchBattleController::MatchStateChangedEvent, MatchBattleController::MatchStartedEvent,
          MatchBattleController::MatchCanceledEvent, MatchBattleController::MatchYouChallengedEvent,
          MatchBattleController::BattleWinEvent}) {
      bus.RemoveType(key);
    }
    // Destroyed while root still exists, because the controller was initialized with a pointer to
    // it.
    battle.reset();
    EPSServerTest::TearDown();
  }
  // Turns seconds into driver steps at 45 a second. Adding 0.5 before the cut rounds to the
  // nearest step, so 0.8 gives 36.5 and then 36, and a product that lands just under a whole
  // number does not lose a step.
  void Frames(double seconds) { client.Driver().Step(static_cast<int>(seconds * 45 + 0.5)); }
  // Dereferences the parse result unchecked, so the text must be valid JSON.
  static data::json::ValueRecord Record(const std::string& json) { return *data::json::ValueRecord::Parse(json); }
  // An older battle record with every required key.
  static std::string Battle() {
    // The clock is read once, so all times keep fixed distances: the periods end 60, 120 and 180
    // seconds from now, and the battle ends with the last of them. All three ends lie ahead when
    // the record is parsed, which the check of the period flags relies on.
    const std::int64_t now = GameTimer::TimeStamp();
    return R"({"_id":"b1","startTime":)" + std::to_string(now) + R"(,"endBattleTime":)" + std::to_string(now + 180) +
           R"(,"battleStarted":true,"endPeriods":[)" + std::to_string(now + 60) + "," + std::to_string(now + 120) +
           "," + std::to_string(now + 180) +
           R"(],"endBullits":0,"isBattleMode":false,"sizeRealtime":60,"sizeVisual":1200,"attacker":{},"attacked":{},)"
           R"("visualGoals":[{"attacker":"1","attacked":"0","showTimeResult":)" +
           std::to_string(now + 30) + "}]}";
  }

  std::unique_ptr<MatchBattleController> battle;
  // Entries stand in the order the handlers ran. A test clears the log before a step whose events
  // it wants to see alone.
  std::vector<std::string> events;
};

// Only a result that names the first player and carries the win flag of the
// signed-in user's side is announced, by that flag.
TEST_F(MatchBattleControllerTest, AResultIsJudgedByTheUsersSideAndOneThatCannotBeIsIgnored) {
  const engine::Guid me = engine::Guid::Parse("5d6e7f80-91a2-4b3c-8d4e-5f60718293a4");
  const engine::Guid other = engine::Guid::Parse("6b7c8d9e-0000-4000-8000-000000000011");
  // Set before a result is delivered, because the controller compares the first player's id with
  // this one to choose which win flag to read.
  Tamvire::Game::Models::SignedInUser::Id(me);
  const struct {
    const char* name;
    std::optional<engine::Guid> first;
    // An empty flag is not the same as false. With the user first, an empty first flag leaves the
    // result unannounced even though the second flag is true: the outcome is not worked out from
    // the other side.
    std::optional<bool> firstWins;
    std::optional<bool> secondWins;
    std::vector<std::string> announced;
  } rows[] = {
      {"no first player", std::nullopt, true, false, {}},
      {"the user first, won", me, true, false, {"win", "matchStateChangedEvent"}},
      {"the user first, no flag of his", me, std::nullopt, true, {}},
      {"another first, the second won", other, false, true, {"win", "matchStateChangedEvent"}},
      {"another first, the second lost", other, true, false, {"loss", "matchStateChangedEvent"}},
      {"another first, no second flag", other, true, std::nullopt, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    events.clear();
    auto result = std::make_shared<MatchBattleController::CompleteMatchResultModel>();
    result->FirstPlayerId = row.first;
    result->IsFirstPlayerWin = row.firstWins;
    result->IsSecondPlayerWIn = row.secondWins;
    battle->WSChatOnOnMatchCompleteMessageReceived(result);
    // Runs 36 frames before the log is read. For the rows that expect nothing, this wait is what
    // gives the empty log its meaning, as a late announcement would have time to show up.
    Frames(0.8);
    EXPECT_EQ(events, row.announced);
  }
}

// Walks one controller through refusal, an allowed attack, cancel and accept without a battle, and
// the same two calls with one. The steps build on each other's state, so their order matters.
TEST_F(MatchBattleControllerTest, TheOlderOperationsSendNoMatchRequest) {
  EXPECT_TRUE(battle->IsCanPlayMatchNow());
  team.CurrentActionState(TeamController::GameActionStateEnum::Training);
  EXPECT_FALSE(battle->IsCanPlayMatchNow()) << "the club trains";
  // Put back to None so that the next refusal can come from the Battle state alone.
  team.CurrentActionState(TeamController::GameActionStateEnum::None);
  battle->CurrentMatchBattleState(MatchBattleStates::Battle);
  EXPECT_FALSE(battle->IsCanPlayMatchNow());

  std::vector<std::string> calls;
  // Builds a callback that logs its name and outcome, such as "bot false". The name is copied into
  // the callback because the parameter ends when the factory returns; calls is held by reference
  // and must outlive the callbacks.
  const auto record = [&calls](std::string name) { return [&calls, name](bool ok) { calls.push_back(name + (ok ? " true" : " false")); }; };
  battle->AttackTeam(engine::Guid::Parse("6b7c8d9e-0000-4000-8000-000000000011"), true, record("attack"));
  battle->AttackBotTeam(record("bot"));
  // No frame has run since the two calls, so both refusals were reported from inside the calls
  // themselves.
  EXPECT_EQ(calls, (Strings{"attack false", "bot false"})) << "not now";

  battle->CurrentMatchBattleState(MatchBattleStates::Selection);
  calls.clear();
  // Drops what was recorded earlier, so the requests examined below were made after this point.
  client.Peer().ClearRequests();
  battle->AttackTeam(engine::Guid::Parse("6b7c8d9e-0000-4000-8000-000000000011"), true, record("attack"));
  battle->AttackBotTeam(record("bot"));
  // Waits for a request that does go out, then lets things settle. Searching for match requests
  // straight away would pass simply because nothing had been sent yet.
  ASSERT_TRUE(client.StepUntil([this] { return !client.Peer().Requests("Account/current-time").empty(); }, 400));
  Settle();
  EXPECT_EQ(calls, Strings{"bot false"}) << "an attack never calls back; a bot attack that was never sent fails";
  for (const auto& request : client.Peer().Requests()) EXPECT_EQ(request.path.find("Matches/"), std::string::npos);

  // Cancel and accept without a battle: back to the selection, called back.
  int called = 0;
  battle->CurrentMatchBattleState(MatchBattleStates::Attacked);
  battle->CancelMatch([&called] { ++called; });
  EXPECT_EQ(battle->CurrentMatchBattleState(), MatchBattleStates::Selection);
  // The log has not been cleared in this test, so a single entry also shows that the three direct
  // state assignments above had logged nothing by now. The event comes from CancelMatch.
  EXPECT_EQ(events, Strings{"matchStateChangedEvent"});
  // Takes down the pending-update flag, so that the check after AcceptMatch can pass only if that
  // call raised it again. An empty callback is accepted here.
  battle->GetMatchInfo(nullptr, true, false);
  EXPECT_FALSE(battle->NeedMatchInfoUpdate());
  battle->AcceptMatch(1, 2, 3, 4, 5, [&called] { ++called; });
  EXPECT_TRUE(battle->NeedMatchInfoUpdate());
  // One call from CancelMatch and one from AcceptMatch, both made before any further frame runs.
  EXPECT_EQ(called, 2);

  // With a battle both do nothing.
  battle->CheckMessage(Record(R"({"battle":)" + Battle() + "}"), "MATCH_STARTED_MSG");
  ASSERT_NE(battle->matchBattleModel(), nullptr);
  // The start message has just logged its own events; without this the empty-log check below would
  // fail on them.
  events.clear();
  battle->CancelMatch([&called] { ++called; });
  battle->AcceptMatch(1, 2, 3, 4, 5, [&called] { ++called; });
  EXPECT_EQ(called, 2);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(battle->CurrentMatchBattleState(), MatchBattleStates::Battle);
}

// The older pages' two reads keep their callbacks as written: the match
// info calls back only when no update is pending (and none is forced or due
// by the bot round's end), the history never (nothing clears its flag).
TEST_F(MatchBattleControllerTest, TheOlderReadsCallBackOnlyWithoutAPendingUpdate) {
  int info = 0, history = 0;
  // The first read finds the update flag raised from creation. It takes the flag down without
  // calling back, which is why the same call counts one right after it.
  battle->GetMatchInfo([&info] { ++info; }, false, false);
  EXPECT_EQ(info, 0) << "stale at creation";
  battle->GetMatchInfo([&info] { ++info; }, false, false);
  EXPECT_EQ(info, 1);
  battle->GetMatchInfo([&info] { ++info; }, true, false);
  EXPECT_EQ(info, 1) << "forced";
  // Calls back again, so a forced read leaves no pending update behind.
  battle->GetMatchInfo([&info] { ++info; }, false, false);
  EXPECT_EQ(info, 2);
  auto round = std::make_unique<Tamvire::Game::Models::MatchBotModeModel>();
  // Set to the present second, so the round's end is at or before the clock when the next read
  // compares them. An end that equals the current time already counts as due.
  round->NextBattle = GameTimer::TimeStamp();
  battle->MatchBotModeModel(std::move(round));
  battle->GetMatchInfo([&info] { ++info; }, false, false);
  EXPECT_EQ(info, 2) << "the bot round ends";
  battle->Reset();
  battle->GetMatchBattleHistory([&history] { ++history; });
  // The second call matters: had the first one cleared the flag, this one would call back and
  // history would be 1.
  battle->GetMatchBattleHistory([&history] { ++history; });
  EXPECT_EQ(history, 0);
}

// The older message codes: which are taken, and what each raises in order.
TEST_F(MatchBattleControllerTest, TheOlderMessageCodesRaiseTheirEventsInOrder) {
  const data::json::ValueRecord none;
  for (const char* code : {"MATCH_WON_MSG", "MATCH_LOST_MSG", "YOU_CHALLENGED_MSG", "MATCH_CANCELED_MSG",
                           "MATCH_STARTED_MSG", "BULLITES_START_MSG", "BATTLE_MODE_WINNER"}) {
    EXPECT_TRUE(battle->CanCheckMessage(code, none)) << code;
  }
  // Codes are matched whole and by case: lower case, a missing "_MSG" and an empty code are all
  // refused. The record passed is empty throughout, so the code alone decides.
  for (const char* code : {"match_won_msg", "MATCH_WON", "", "CompleteMatchMessage"}) {
    EXPECT_FALSE(battle->CanCheckMessage(code, none)) << code;
  }
  const std::string withBattle = R"({"battle":)" + Battle() + "}";
  // One controller runs through all rows, so each state column also depends on the rows before it.
  // BATTLE_MODE_WINNER expects Bullites only because BULLITES_START_MSG left that state behind.
  // The raised column is ordered: MATCH_STARTED_MSG gives the start event before the state change,
  // BULLITES_START_MSG the other way round. A challenge without a battle still moves to Attacked
  // but raises no "challenged".
  const struct {
    const char* code;
    std::string data;
    Strings raised;
    MatchBattleStates state;
  } rows[] = {
      {"MATCH_WON_MSG", "{}", {}, MatchBattleStates::Selection},
      {"YOU_CHALLENGED_MSG", "{}", {"matchStateChangedEvent"}, MatchBattleStates::Attacked},
      {"YOU_CHALLENGED_MSG", withBattle, {"challenged", "matchStateChangedEvent"}, MatchBattleStates::Attacked},
      {"MATCH_STARTED_MSG", withBattle, {"matchStartedEvent", "matchStateChangedEvent"}, MatchBattleStates::Battle},
      {"BULLITES_START_MSG", withBattle, {"matchStateChangedEvent", "matchStartedEvent"}, MatchBattleStates::Bullites},
      {"BATTLE_MODE_WINNER", R"({"place":2})", {"place 2"}, MatchBattleStates::Bullites},
      {"BATTLE_MODE_WINNER", "{}", {}, MatchBattleStates::Bullites},
      {"MATCH_CANCELED_MSG", "{}", {"matchCanceledEvent", "matchStateChangedEvent"}, MatchBattleStates::Selection},
      {"", withBattle, {}, MatchBattleStates::Selection},
  };
  for (const auto& row : rows) {
    // The data is cut to 12 characters, enough to tell a record with a battle from one without
    // while keeping the trace short.
    SCOPED_TRACE(std::string(row.code) + " " + row.data.substr(0, 12));
    events.clear();
    battle->CheckMessage(Record(row.data), row.code);
    EXPECT_EQ(events, row.raised);
    EXPECT_EQ(battle->CurrentMatchBattleState(), row.state);
  }
  // The battle read earlier is still held after the cancel message, which changed the state and
  // left the model in place.
  ASSERT_NE(battle->matchBattleModel(), nullptr);
  EXPECT_EQ(battle->matchBattleModel()->endPeriods.size(), 3u);
  // The first flag is set although its period ends in the future; the other two stay down until
  // their ends pass.
  EXPECT_EQ(battle->matchBattleModel()->periodsSong, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(battle->matchBattleModel()->scoreData.size(), 1u);
}

// Another club's details answered after the controller is gone (a game
// reload replaces the controllers) reach nobody.
TEST_F(EPSServerTest, AnOtherClubsDetailsAfterTheControllerIsGoneReachNobody) {
  client.Peer().Route("Club/GetTeamDetails",
                      peer::ScriptedAnswer::Json(200, ReadPeerFixture("Club/GetEnemyTeamDetails.json")));
  auto battle = std::make_unique<MatchBattleController>();
  battle->Initialize(&root);
  int delivered = 0;
  // Taken before the call, so the wait below can recognise the new request by a higher count.
  const std::size_t recorded = client.Peer().RecordedCount();
  battle->LoadAttackTeamInfo(engine::Guid::Parse("c1000000-0000-4000-8000-000000000001"),
                             [&delivered](auto&) { ++delivered; });
  // Destroyed before any frame is stepped, so the answer can only arrive once the controller is
  // gone.
  battle.reset();
  // Proves that the request really went out. Without it, zero deliveries would also hold if
  // nothing had been sent.
  ASSERT_TRUE(client.StepUntil([&] { return client.Peer().RecordedCount() > recorded; }));
  Settle();
  EXPECT_EQ(delivered, 0);

  // A live controller still gets its answer.
  battle = std::make_unique<MatchBattleController>();
  battle->Initialize(&root);
  battle->LoadAttackTeamInfo(engine::Guid::Parse("c1000000-0000-4000-8000-000000000001"),
                             [&delivered](auto&) { ++delivered; });
  // Shows that the scripted route does lead to a delivery, so the zero above was due to the
  // destroyed controller. A late answer to the first request would push the count past 1.
  ASSERT_TRUE(client.StepUntil([&] { return delivered == 1; }, 400));
}

}  // namespace
}  // namespace team_test

namespace team_test {
namespace {

using Tamvire::Game::Controllers::MissedResultWatch;
using MatchRecord = JQW::Application::Managers::DTOs::Battles::Match;
using JQW::Application::Managers::DTOs::Battles::Participant;
using JQW::Application::Managers::DTOs::Battles::VisualGoals;

// A finished match record read back after a lost result: the first club is
// the first player and the last score step gives the goals.
TEST(MissedResultWatchTest, AFinishedMatchGivesTheResultOfItsLastScoreStep) {
  const engine::Guid first = engine::Guid::NewGuid();
  const engine::Guid second = engine::Guid::NewGuid();
  // steps holds the running score as attacker and attacked goals, of which only the last pair
  // counts: {1, 0}, {3, 2} gives 3 to 2 and a win for the first club. A draw, or no step at all,
  // sets neither win flag.
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> steps;
    bool shootout;
    int firstGoals, secondGoals;
    bool firstWins, secondWins;
  };
  const Case cases[] = {
      {"first wins", {{1, 0}, {3, 2}}, false, 3, 2, true, false},
      {"second wins after a shoot-out", {{2, 2}, {2, 3}}, true, 2, 3, false, true},
      {"a draw", {{1, 1}}, false, 1, 1, false, false},
      {"no score step", {}, false, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    MatchRecord match;
    // The order of insertion decides who is first player; the ids are random, so they can match
    // only by being carried over.
    for (const engine::Guid& id : {first, second}) {
      auto player = std::make_shared<Participant>();
      player->UserId = id;
      match.Players->push_back(player);
    }
    for (const auto& [attacker, attacked] : c.steps) {
      auto step = std::make_shared<VisualGoals>();
      step->Attacker = attacker;
      step->Attacked = attacked;
      match.VisualGoals->push_back(step);
    }
    match.IsBullites = c.shootout;
    const auto result = MissedResultWatch::ResultOf(match);
    // Stops the test on null, because the checks below dereference the result.
    ASSERT_NE(result, nullptr) << c.name;
    EXPECT_EQ(result->FirstPlayerId, first) << c.name;
    EXPECT_EQ(result->SecondPlayerId, second) << c.name;
    EXPECT_EQ(result->FirstPlayerGoals, c.firstGoals) << c.name;
    EXPECT_EQ(result->SecondPlayerGoals, c.secondGoals) << c.name;
    EXPECT_EQ(result->IsFirstPlayerWin, c.firstWins) << c.name;
    EXPECT_EQ(result->IsSecondPlayerWIn, c.secondWins) << c.name;
    EXPECT_EQ(result->IsBullites, c.shootout) << c.name;
  }

  MatchRecord lone;
  lone.Players->push_back(std::make_shared<Participant>());
  EXPECT_EQ(MissedResultWatch::ResultOf(lone), nullptr) << "one club cannot be judged";
  MatchRecord none;
  none.Players = nullptr;
  EXPECT_EQ(MissedResultWatch::ResultOf(none), nullptr) << "a null list of clubs";
}

}  // namespace
}  // namespace team_test

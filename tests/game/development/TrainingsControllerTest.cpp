#include <string>
#include <vector>

#include "data/json/Json.h"
#include "engine/text/TextCase.h"
#include "game/development/TrainingsController.h"
#include "net/realtime/hub/WSChat.h"
#include "tests/game/team/EPSServerFixture.h"
#include "toolkit/timer/GameTimer.h"

namespace team_test {
namespace {

using Tamvire::Game::Controllers::TrainingsController;
using ClubEventDto = TrainingsController::ClubEventDto;
using ClubEventEffectDto = TrainingsController::ClubEventEffectDto;
using ClubEventsListDto = TrainingsController::ClubEventsListDto;

constexpr const char* kRunning = "7a000004-0000-4000-8000-000000000004";
constexpr const char* kFirst = "7a000001-0000-4000-8000-000000000001";
constexpr const char* kWithEffects = "7a000005-0000-4000-8000-000000000005";

std::string Id(const TrainingsController::Training& training) { return training->Id.ToString(); }
// Keeps the order of the list, because several tests check the order as well as the content.
std::vector<std::string> Ids(const TrainingsController::Trainings& trainings) {
  std::vector<std::string> ids;
  for (const auto& training : trainings) ids.push_back(Id(training));
  return ids;
}

// A list read from JSON whose times are Unix offsets from `now`: "@N" in the
// text becomes the date-time now + N seconds.
ClubEventsListDto List(const std::string& text, std::int64_t now) {
  std::string stamped = text;
  // Each pass replaces one marker, so the search can start from the beginning again and ends when
  // none is left. With now = 1000, "@-5" gives the offset -5 and becomes the date-time of 995. The
  // replaced range includes both quotes, since the serialized date brings its own.
  for (std::size_t at = stamped.find("\"@"); at != std::string::npos; at = stamped.find("\"@")) {
    const std::size_t end = stamped.find('"', at + 1);
    const std::int64_t offset = std::stoll(stamped.substr(at + 2, end - at - 2));
    const std::string date = data::json::Serialize(GameTimer::ToDateTime(now + offset));
    stamped.replace(at, end - at + 1, date);
  }
  auto list = data::json::Deserialize<ClubEventsListDto>(stamped);
  // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function with a
  // result does not allow.
  EXPECT_TRUE(list.Ok()) << list.Error << "\n" << stamped;
  return list.Value;
}

// `end` and `effects` are pasted in as JSON text, so a time needs its own quotes while null goes
// without. `n` has to be a single digit, because it completes the last group of the id to twelve
// characters.
std::string Event(int n, const std::string& end, const std::string& effects) {
  return R"({"Id": "00000000-0000-4000-8000-00000000000)" + std::to_string(n) +
         R"(", "StaticId": 1, "EventTime": 10, "EndEventTime": )" + end + R"(, "Effects": [)" + effects + "]}";
}
std::string Effect(const std::string& end) {
  return R"({"Id": "00000000-0000-4000-8000-0000000000ee", "Skill": 8, "Duration": 60, "Value": 5, "EndEffectTime": )" +
         end + "}";
}

// The trainings controller against the stand-in server, with the squad and
// team controllers of the fixture's root and the server clock at the
// stand-in's clock.
class TrainingsControllerTest : public EPSServerTest {
 protected:
  void SetUp() override {
    EPSServerTest::SetUp();
    now = client.Peer().Clock().Now();
    // The server clock is set to `now` before anything is loaded, so offsets written into a list
    // and the controller's own time calculations start from the same second.
    GameTimer::TimeStamp(now);
    trainings.Initialize(&trainingsRoot);
    // The controller reads real time through this lambda, so a test moves that clock by assigning
    // `realTime`, with no waiting.
    trainings.RealTimeSource([this] { return realTime; });
    ClubEventDto::UpgradeStarted = false;
    for (const auto name : {TrainingsController::UpdateTrainingsEvent, TrainingsController::ForceUpdateTrainingsEvent,
                            TrainingsController::OnTrainingsListRefreshComplete,
                            TrainingsController::TacticalSchemesRefreshEvent}) {
      Bus::Instance().Add<>(name, [this, name] { raised.emplace_back(name); });
    }
  }
  // The controller is disposed of before the chat and the timer are reset. Those two and
  // UpgradeStarted outlive the fixture object, so a value left behind would show up in the next
  // test.
  void TearDown() override {
    trainings.Dispose();
    ClubEventDto::UpgradeStarted = false;
    WSChat::ResetForTests();
    GameTimer::ResetForTests();
    EPSServerTest::TearDown();
  }
  // Loads the stand-in's list and clears what it recorded.
  void Load() {
    // Asks in the background and without gold, so a request goes out only when the list is stale
    // or due. With a fresh list the callback runs at once and the lists stay as they are; a test
    // that wants them reloaded has to make the list stale first.
    bool done = false;
    trainings.RefreshTrainings(false, [&done] { done = true; }, true);
    ASSERT_TRUE(client.StepUntil([&done] { return done; }));
    client.Peer().ClearRequests();
    raised.clear();
  }
  template <class Callback>
  void Wait(const std::string& path, Callback&& finished) {
    // Needs both the recorded request and the caller's condition, so the request can be read by
    // index right after the wait.
    ASSERT_TRUE(client.StepUntil([&] { return !client.Peer().Requests(path).empty() && finished(); })) << path;
  }
  // Waits until the squad reload asked `count` times in all has been answered.
  void WaitSquad(std::size_t count) {
    // At least `count` and not exactly: a surplus reload must not hang the wait. Settle gives such
    // a reload time to appear, and the exact count is checked afterwards by the test.
    ASSERT_TRUE(client.StepUntil([&] { return client.Peer().Requests("Club/get-actual-squad-details").size() >= count; }));
    Settle();
  }

  TrainingsController trainings;
  // Names the team and squad controllers of the base fixture next to `trainings`, so a finished
  // training acts on the same objects the tests read.
  ControllersRoot trainingsRoot{{&team, &eps, &trainings}};
  std::int64_t now = 0;
  double realTime = 100;
  // Names of the four bus events subscribed to in SetUp, in the order they were raised.
  std::vector<std::string> raised;
};

TEST_F(TrainingsControllerTest, ListProcessingSortsEventsIntoAvailableEffectsAndDropped) {
  // `running` matters only as null or not null: the id of the running training is fixed at 4 in
  // the checks below.
  struct Row {
    const char* name;
    std::string events;
    std::vector<std::string> available, effects;
    const char* running;
    bool upgradeStartedAfter;
  };
  // Both effects ended, 5 and 1 seconds ago, so the training is dropped altogether.
  const std::string over = Event(1, "null", Effect("\"@-5\"") + "," + Effect("\"@-1\""));
  const std::string bare = Event(2, "null", "");
  const std::string waiting = Event(3, "null", Effect("null"));
  // An end 300 seconds ahead makes this training the running one. Its effect has not started, and
  // it still counts among the available.
  const std::string running = Event(4, "\"@300\"", Effect("null"));
  // One effect is over and the other has 60 seconds left; a single effect still running is enough
  // to keep the training.
  const std::string lasting = Event(5, "null", Effect("\"@-5\"") + "," + Effect("\"@60\""));
  // One effect has started and one has not. That fits neither list, so the training shows up in
  // neither.
  const std::string half = Event(6, "null", Effect("\"@60\"") + "," + Effect("null"));
  const auto id = [](int n) { return "00000000-0000-4000-8000-00000000000" + std::to_string(n); };
  const Row rows[] = {
      {"every effect over: nothing is kept", over, {}, {}, nullptr, false},
      {"no effects: available, never an effect", bare, {id(2)}, {}, nullptr, false},
      {"a running one is the upgrade", waiting + "," + running, {id(3), id(4)}, {}, "4", true},
      {"one effect left keeps the training", lasting + "," + over, {}, {id(5)}, nullptr, false},
      {"part of the effects started: neither", half, {}, {}, nullptr, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Set to true beforehand, so a false afterwards was written by ProcessList and is not just the
    // initial value.
    ClubEventDto::UpgradeStarted = true;
    raised.clear();
    trainings.ProcessList(
        List(R"({"Events": [)" + row.events + R"(], "ClubEventRefreshCount": 3, "ClubEventNextGenerating": "@900"})", now));
    EXPECT_EQ(Ids(trainings.AvailableClubEvents()), row.available);
    EXPECT_EQ(Ids(trainings.CurrentEffects()), row.effects);
    EXPECT_EQ(trainings.TrainingsCount(), static_cast<int>(row.available.size()));
    EXPECT_EQ(trainings.RefreshCount(), 3);
    // The marker "@900" in the list becomes the time of the next set, 15 minutes after `now`. As
    // this lies ahead and the list is new, no refresh is needed.
    EXPECT_EQ(GameTimer::ToUnixTimeStamp(trainings.NextGenerateTrainingsTime()), now + 900);
    EXPECT_FALSE(trainings.NeedRefresh());
    EXPECT_EQ(ClubEventDto::UpgradeStarted, row.upgradeStartedAfter);
    EXPECT_EQ(raised, std::vector<std::string>{std::string(TrainingsController::OnTrainingsListRefreshComplete)});
    if (row.running == nullptr) {
      EXPECT_EQ(trainings.GetCurrentUpgrade(), nullptr);
    } else {
      ASSERT_NE(trainings.GetCurrentUpgrade(), nullptr);
      EXPECT_EQ(Id(trainings.GetCurrentUpgrade()), id(4));
      // Countdowns are found by the id of the training, and ProcessList has already started this
      // one.
      ASSERT_NE(trainings.Countdown(trainings.GetCurrentUpgrade()->Id), nullptr);
      EXPECT_TRUE(trainings.Countdown(trainings.GetCurrentUpgrade()->Id)->Started());
      trainings.OrderEvents();
      // ProcessList kept the received order 3, 4; it takes the separate OrderEvents call to bring
      // the running training forward.
      EXPECT_EQ(Ids(trainings.AvailableClubEvents()), (std::vector<std::string>{id(4), id(3)})) << "running first";
    }
  }
}

TEST_F(TrainingsControllerTest, OrderEventsIsStableAndPutsTheRunningTrainingFirst) {
  trainings.ProcessList(List(R"({"Events": [)" + Event(1, "null", "") + "," + Event(2, "null", "") + "," +
                                 Event(3, "\"@60\"", "") + "," + Event(4, "null", "") +
                                 R"(], "ClubEventNextGenerating": "@900"})",
                             now));
  trainings.OrderEvents();
  const auto id = [](int n) { return "00000000-0000-4000-8000-00000000000" + std::to_string(n); };
  // Only 3 has an end ahead and moves to the front; 1, 2 and 4 keep their order among themselves.
  EXPECT_EQ(Ids(trainings.AvailableClubEvents()), (std::vector<std::string>{id(3), id(1), id(2), id(4)}));
}

TEST_F(TrainingsControllerTest, RefreshAsksOnlyWhenStaleDueOrForGoldAndCallsBackAfterAFailure) {
  int callbacks = 0;
  // Notes the number of callbacks before the call and waits for one more, so it works for an
  // answered request and for a callback that runs at once.
  const auto refresh = [&](bool forGold) {
    const int before = callbacks;
    trainings.RefreshTrainings(forGold, [&callbacks] { ++callbacks; }, true);
    EXPECT_TRUE(client.StepUntil([&] { return callbacks > before; }));
  };
  EXPECT_TRUE(trainings.NeedRefresh()) << "stale from the start";
  refresh(false);
  ASSERT_EQ(client.Peer().Requests("ClubEvent/GetTrainings").size(), 1u);
  EXPECT_EQ(client.Peer().Requests("ClubEvent/GetTrainings")[0].body, "false");
  EXPECT_EQ(announced, 0) << "a background request";
  EXPECT_EQ(Ids(trainings.AvailableClubEvents()),
            (std::vector<std::string>{kFirst, "7a000002-0000-4000-8000-000000000002",
                                      "7a000003-0000-4000-8000-000000000003", kRunning}));
  EXPECT_EQ(Ids(trainings.CurrentEffects()), std::vector<std::string>{kWithEffects});
  EXPECT_EQ(trainings.trainingsCount, 4);

  // Fresh and not due: the callback runs at once, nothing is sent.
  client.Peer().ClearRequests();
  trainings.RefreshTrainings(false, [&callbacks] { ++callbacks; }, true);
  // One callback came from the first refresh and one from the call just above, with no step of the
  // client in between.
  EXPECT_EQ(callbacks, 2) << "synchronously";
  // Asking for gold goes to the server although the list is fresh and not due, and the flag is the
  // whole body.
  refresh(true);
  ASSERT_EQ(client.Peer().Requests("ClubEvent/GetTrainings").size(), 1u);
  EXPECT_EQ(client.Peer().Requests("ClubEvent/GetTrainings")[0].body, "true");

  // Due: the next set's time has come.
  client.Peer().ClearRequests();
  GameTimer::TimeStamp(now + 3600);
  refresh(false);
  EXPECT_EQ(client.Peer().Requests("ClubEvent/GetTrainings").size(), 1u);
  GameTimer::TimeStamp(now);

  // A failed list: the lists stay, the callback still runs, a foreground request blocks.
  client.Peer().ClearRequests();
  trainings.Reset();
  client.Peer().Route("ClubEvent/GetTrainings", ScriptedAnswer::Json(500, "{}"));
  announced = 0;
  const int before = callbacks;
  trainings.RefreshTrainings(false, [&callbacks] { ++callbacks; }, false);
  EXPECT_TRUE(client.StepUntil([&] { return callbacks > before; }));
  // The last argument was false this time, and the request was announced once; the background
  // requests above left the counter at zero.
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(trainings.AvailableClubEvents().size(), 4u);
  // The list is still stale after the failure, so the next refresh asks again.
  EXPECT_TRUE(trainings.NeedRefresh());
}

TEST_F(TrainingsControllerTest, StartSetsTheEndByTheServerClockAndAnInstantStartMovesToTheEffects) {
  Load();
  // Nothing runs in this copy of the list.
  trainings.ProcessList(List(R"({"Events": [)" + Event(1, "null", Effect("null")) + "," + Event(2, "null", Effect("null")) +
                                 R"(], "ClubEventNextGenerating": "@900"})",
                             now));
  const auto first = trainings.AvailableClubEvents()[0];
  // The clock moves 7 seconds past the moment the list was processed, so the end times below show
  // which of the two moments they are counted from.
  GameTimer::TimeStamp(now + 7);
  std::vector<bool> results;
  trainings.StartTraining(first->Id, false, false, [&results](bool ok) { results.push_back(ok); });
  // Checked before the client takes a step, so the flag was set by the call itself and not by the
  // answer.
  EXPECT_TRUE(ClubEventDto::UpgradeStarted) << "set while the request is on its way";
  Wait("ClubEvent/BeginTrainingNew", [&] { return !results.empty(); });
  EXPECT_EQ(client.Peer().Requests("ClubEvent/BeginTrainingNew")[0].body,
            R"({"id":"00000000-0000-4000-8000-000000000001","instant":false})");
  EXPECT_EQ(results, std::vector<bool>{true});
  // Once the start is answered the flag goes back to false, although the training now runs.
  EXPECT_FALSE(ClubEventDto::UpgradeStarted);
  // The same object as before the start: a running training stays in place and gets an end time.
  EXPECT_EQ(trainings.GetCurrentUpgrade(), first);
  ASSERT_TRUE(first->EndEventTime.has_value());
  // EventTime is 10 minutes, so the end is 600 seconds after the clock's now + 7.
  EXPECT_EQ(GameTimer::ToUnixTimeStamp(*first->EndEventTime), now + 7 + 600) << "server clock plus the duration";
  ASSERT_NE(trainings.Countdown(first->Id), nullptr);
  EXPECT_TRUE(trainings.Countdown(first->Id)->Started());

  // Finishing it for gold clears the end before sending, then moves it.
  results.clear();
  client.Peer().ClearRequests();
  trainings.EndTrainingsUpgrade([&results](bool ok) { results.push_back(ok); });
  EXPECT_FALSE(first->EndEventTime.has_value()) << "cleared before the answer";
  Wait("ClubEvent/FinishTraining", [&] { return !results.empty(); });
  EXPECT_EQ(client.Peer().Requests("ClubEvent/FinishTraining")[0].body, "\"00000000-0000-4000-8000-000000000001\"");
  EXPECT_EQ(client.Peer().Requests("ClubEvent/FinishTraining")[0].shape, BodyShape::BareValue);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(trainings.GetCurrentUpgrade(), nullptr);
  EXPECT_EQ(Ids(trainings.CurrentEffects()), std::vector<std::string>{"00000000-0000-4000-8000-000000000001"});
  // The finished training has left the available ones, and only the second is counted.
  EXPECT_EQ(trainings.trainingsCount, 1);
  ASSERT_TRUE(first->Effects[0].EndEffectTime.has_value());
  // The effect starts at the moment of the finish. The clock still stands at now + 7, and the 60
  // minutes of Duration add 3600 seconds.
  EXPECT_EQ(GameTimer::ToUnixTimeStamp(*first->Effects[0].EndEffectTime), now + 7 + 3600);
  // Effects act on the squad, so finishing a training also marks the team info as due for an
  // update.
  EXPECT_TRUE(team.NeedUpdateTeamInfo());

  // An instant start: at once among the effects.
  results.clear();
  client.Peer().ClearRequests();
  // The first training has moved to the effects, which puts the second at index 0.
  const auto second = trainings.AvailableClubEvents()[0];
  trainings.StartTraining(second->Id, false, true, [&results](bool ok) { results.push_back(ok); });
  Wait("ClubEvent/BeginTrainingNew", [&] { return !results.empty(); });
  EXPECT_EQ(client.Peer().Requests("ClubEvent/BeginTrainingNew")[0].body,
            R"({"id":"00000000-0000-4000-8000-000000000002","instant":true})");
  EXPECT_TRUE(trainings.AvailableClubEvents().empty());
  EXPECT_EQ(trainings.CurrentEffects().size(), 2u);
  // An instant start does not become the current upgrade: the training goes straight from the
  // available ones to the effects.
  EXPECT_EQ(trainings.GetCurrentUpgrade(), nullptr);
  EXPECT_EQ(trainings.trainingsCount, 0);
}

TEST_F(TrainingsControllerTest, RefusedStartsAndBatchesAskForANewListAndShortGoldShowsTheAlert) {
  struct Row {
    const char* name;
    bool batch;
    ScriptedAnswer answer;
    std::vector<Alert> alerts;
  };
  const Alert noGold{Text("game.main.popup.title.notenoughgold"), true, false};
  // The row with two codes has not_enough_gold behind another code and expects no alert, so the
  // mere presence of the code in an answer is not enough. A plain false with status 200 counts as
  // a refused start.
  const Row rows[] = {
      {"start, not enough gold", false, ScriptedAnswer::BadRequest({{"", {"not_enough_gold"}}}), {noGold}},
      {"start answered false", false, ScriptedAnswer::Json(200, "false"), {}},
      {"start, another code", false, ScriptedAnswer::BadRequest({{"", {"limit", "not_enough_gold"}}}), {}},
      {"batch, not enough gold", true, ScriptedAnswer::BadRequest({{"", {"not_enough_gold"}}}), {noGold}},
      {"batch failed", true, ScriptedAnswer::Json(500, "{}"), {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The refusal of the previous row left the list stale, so this load does ask and brings the
    // four available trainings back.
    Load();
    ClubEventDto::UpgradeStarted = false;
    const std::string path = row.batch ? "ClubEvent/BatchTraining" : "ClubEvent/BeginTrainingNew";
    client.Peer().Route(path, row.answer);
    std::vector<bool> results;
    const auto alerts = AlertsOf([&] {
      if (row.batch) {
        trainings.BatchInstantTraining([&results](bool ok) { results.push_back(ok); });
      } else {
        trainings.StartTraining(trainings.AvailableClubEvents()[0]->Id, false, false,
                                [&results](bool ok) { results.push_back(ok); });
      }
    });
    EXPECT_EQ(alerts, row.alerts);
    if (!row.alerts.empty()) {
      // The alert at the front of the stack closes with the common close text in upper case. The
      // stack is emptied after each row, so the next alert is examined by itself.
      auto* popup = popups->Stack().front()->As<BasePopup>();
      EXPECT_EQ(popup->_basePopupControls.noButton->GetComponentInChildren<engine::Label>()->text(),
                engine::TextCase::ToUpper(Text("game.common.closebutton")));
    }
    for (IPopup* popup : popups->Stack()) popups->RemovePopup(popup, true);
    // Exactly one callback with false: a refusal reaches the caller once, with or without an
    // alert.
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(trainings.NeedRefresh());
    EXPECT_TRUE(ClubEventDto::UpgradeStarted) << "kept until a list without a running training";
    EXPECT_EQ(raised, std::vector<std::string>{std::string(TrainingsController::UpdateTrainingsEvent)});
    EXPECT_EQ(trainings.AvailableClubEvents().size(), 4u) << "the lists stay";
    // The two paths differ in what success looks like: a start is answered with a bare true, a
    // batch with a whole new list.
    client.Peer().Route(path, ScriptedAnswer::Json(200, row.batch ? ReadPeerFixture("ClubEvent/BatchTraining.json") : "true"));
  }
}

TEST_F(TrainingsControllerTest, BatchSendsNoBodyAndTakesTheAnsweredList) {
  Load();
  std::vector<bool> results;
  trainings.BatchInstantTraining([&results](bool ok) { results.push_back(ok); });
  EXPECT_TRUE(ClubEventDto::UpgradeStarted);
  Wait("ClubEvent/BatchTraining", [&] { return !results.empty(); });
  EXPECT_EQ(client.Peer().Requests("ClubEvent/BatchTraining")[0].shape, BodyShape::Absent);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_TRUE(trainings.AvailableClubEvents().empty());
  // Lists, order and refresh count are the answer's own. The training already under effect comes
  // first, then the one the batch completed.
  EXPECT_EQ(Ids(trainings.CurrentEffects()), (std::vector<std::string>{kWithEffects, kFirst}));
  EXPECT_EQ(trainings.RefreshCount(), 0);
  EXPECT_FALSE(ClubEventDto::UpgradeStarted) << "the list has no running training";
}

TEST_F(TrainingsControllerTest, AFailedFinishKeepsTheListsAndWithoutARunningTrainingNothingIsSent) {
  Load();
  const auto runningTraining = trainings.GetCurrentUpgrade();
  ASSERT_NE(runningTraining, nullptr);
  // Status 200 with the value false is a failure too: the controller goes by the value and not by
  // the status alone.
  client.Peer().Route("ClubEvent/FinishTraining", ScriptedAnswer::Json(200, "false"));
  std::vector<bool> results;
  trainings.EndTrainingsUpgrade([&results](bool ok) { results.push_back(ok); });
  Wait("ClubEvent/FinishTraining", [&] { return !results.empty(); });
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_TRUE(trainings.NeedRefresh());
  // Still the current upgrade although its end was cleared before sending, so a null end on the
  // object does not by itself mean that nothing runs.
  EXPECT_EQ(trainings.GetCurrentUpgrade(), runningTraining);
  EXPECT_FALSE(runningTraining->EndEventTime.has_value()) << "the next list restores it";
  EXPECT_EQ(trainings.AvailableClubEvents().size(), 4u);

  trainings.ProcessList(List(R"({"Events": [)" + Event(1, "null", "") + R"(], "ClubEventNextGenerating": "@900"})", now));
  client.Peer().ClearRequests();
  results.clear();
  trainings.EndTrainingsUpgrade([&results](bool ok) { results.push_back(ok); });
  // Checked without stepping the client: with nothing to finish, the callback gets false during
  // the call.
  EXPECT_EQ(results, std::vector<bool>{false});
  // Gives a request sent by mistake time to be recorded before the check that there is none.
  Settle();
  EXPECT_TRUE(client.Peer().Requests("ClubEvent/FinishTraining").empty());
}

TEST_F(TrainingsControllerTest, TheCompletionMessageMovesTheRunningTrainingAndReloadsTheSquadOnce) {
  Load();
  // The message is an empty object. The controller moves the training it holds as running and
  // needs no id from the message.
  WSChat::Instance().OnCompleteTrainingMessageReceived.Invoke(std::make_shared<ClubEventDto>());
  EXPECT_EQ(trainings.GetCurrentUpgrade(), nullptr);
  // The completed training is appended behind the one already under effect, and the available ones
  // go from 4 to 3.
  EXPECT_EQ(Ids(trainings.CurrentEffects()), (std::vector<std::string>{kWithEffects, kRunning}));
  EXPECT_EQ(trainings.trainingsCount, 3);
  WaitSquad(1);
  EXPECT_EQ(client.Peer().Requests("Club/get-actual-squad-details").size(), 1u);
  // The order is part of the check: the list event comes before the forced update, and the one for
  // the tactical schemes is last.
  EXPECT_EQ(raised, (std::vector<std::string>{std::string(TrainingsController::OnTrainingsListRefreshComplete),
                                              std::string(TrainingsController::ForceUpdateTrainingsEvent),
                                              std::string(TrainingsController::TacticalSchemesRefreshEvent)}));

  // A second completion finds nothing running: the lists stay, the list is stale.
  raised.clear();
  WSChat::Instance().OnCompleteTrainingMessageReceived.Invoke(std::make_shared<ClubEventDto>());
  // Lets a second squad reload show itself, so that the count of one below means something.
  Settle();
  EXPECT_TRUE(trainings.NeedRefresh());
  EXPECT_EQ(trainings.CurrentEffects().size(), 2u);
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(client.Peer().Requests("Club/get-actual-squad-details").size(), 1u);
}

TEST_F(TrainingsControllerTest, ExpiriesRightAfterAResumeCostNoReload) {
  Load();
  // The expiry message is empty, since what is tested is when the squad is reloaded and not which
  // effect ended.
  const auto expire = [] { WSChat::Instance().OnClubEventEffectExpiredMessageReceived.Invoke(std::make_shared<ClubEventEffectDto>()); };
  Bus::Instance().Call(TrainingsController::GameUnpausedEvent);  // the window runs to 102
  for (double at : {100.5, 101.2, 101.9}) {  // each one extends it to 1 s after itself
    realTime = at;
    expire();
  }
  Settle();
  EXPECT_TRUE(client.Peer().Requests("Club/get-actual-squad-details").empty());
  // The expiry at 101.9 moved the end of the window to 102.9, so 103.0 falls just outside it and
  // the squad is reloaded.
  realTime = 103.0;
  expire();
  WaitSquad(1);
  EXPECT_EQ(client.Peer().Requests("Club/get-actual-squad-details").size(), 1u);
  EXPECT_EQ(raised, std::vector<std::string>{std::string(TrainingsController::TacticalSchemesRefreshEvent)});
  EXPECT_EQ(trainings.CurrentEffects().size(), 1u) << "the lists are the page's to change";
}

TEST_F(TrainingsControllerTest, EndEffectDropsATrainingByItsIdOrByItsLastEffect) {
  // The message carries an id alone. EndEffect compares it with the ids of trainings and with
  // those of their effects, which is why both kinds are tried below.
  const auto effect = [](const char* id) {
    ClubEventEffectDto message;
    message.Id = engine::Guid::Parse(id);
    return message;
  };
  Load();
  trainings.EndEffect(effect(kWithEffects));
  EXPECT_TRUE(trainings.CurrentEffects().empty()) << "by the training's id";

  Load();
  // Load does not ask while the list is fresh, so the dropped training would stay away. Reset
  // makes the list stale, and the next Load brings it back with its effects.
  trainings.Reset();
  Load();
  trainings.EndEffect(effect("7a000503-0000-4000-8000-000000000503"));
  EXPECT_EQ(trainings.CurrentEffects().size(), 1u) << "two effects still run";
  // Two of the three effects have ended now. The training stays until the third goes, in whatever
  // order their messages arrive.
  trainings.EndEffect(effect("7a000501-0000-4000-8000-000000000501"));
  EXPECT_EQ(trainings.CurrentEffects().size(), 1u);
  // An unknown id placed before the last effect shows that a miss is not counted as an ended
  // effect.
  trainings.EndEffect(effect("7a000000-0000-4000-8000-00000000ffff"));
  EXPECT_EQ(trainings.CurrentEffects().size(), 1u) << "no match changes nothing";
  trainings.EndEffect(effect("7a000502-0000-4000-8000-000000000502"));
  EXPECT_TRUE(trainings.CurrentEffects().empty()) << "its last effect ended";
}

TEST_F(TrainingsControllerTest, JournalCodesMarkTheListStale) {
  // An empty record is enough, because the decision is made by the code alone: the two training
  // codes are accepted, one from the cups is not.
  const data::json::ValueRecord none;
  EXPECT_TRUE(trainings.CanCheckMessage("TRAINING_EFFECT_END_MSG", none));
  EXPECT_TRUE(trainings.CanCheckMessage("TRAINING_UPGRADE_COMPLETE", none));
  EXPECT_FALSE(trainings.CanCheckMessage("CUP_END", none));
  Load();
  trainings.CheckMessage(none, "TRAINING_EFFECT_END_MSG");
  EXPECT_TRUE(trainings.NeedRefresh());
  // Raised during the call, with no step of the client: an ended effect marks the list stale and
  // tells the listeners.
  EXPECT_EQ(raised, std::vector<std::string>{std::string(TrainingsController::UpdateTrainingsEvent)});
  raised.clear();
  trainings.CheckMessage(none, "TRAINING_UPGRADE_COMPLETE");
  // A completed upgrade fetches the list first, so its events arrive only after some steps. The
  // refreshed list is announced before the update event, and listeners of the latter find the new
  // data.
  ASSERT_TRUE(client.StepUntil([&] { return raised.size() >= 2; }));
  EXPECT_EQ(client.Peer().Requests("ClubEvent/GetTrainings").size(), 1u);
  EXPECT_EQ(raised, (std::vector<std::string>{std::string(TrainingsController::OnTrainingsListRefreshComplete),
                                              std::string(TrainingsController::UpdateTrainingsEvent)}));
}

}  // namespace
}  // namespace team_test

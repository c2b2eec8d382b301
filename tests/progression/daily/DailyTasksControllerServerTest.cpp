/*
 * Checks the daily tasks controller without its page: the tests call it directly while the client
 * runs against the peer. Answers and hub messages come from the peer, and the results are read
 * from the controller's model, from its callbacks and from two bus events that the fixture records
 * in the order they are raised. The single test is one long sequence on the same model, so each
 * part starts from the state the part before it left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/progression/DailyTasksController.h"
#include "shell/root/GameRoot.h"
#include "tests/app/client/ClientFixture.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/widgets/ShellFacts.h"

namespace progression_daily_test {
namespace {

using Tamvire::Game::Controllers::DailyTasksController;
using DailyTaskType = DailyTasksController::DailyTaskType;
using Dto = DailyTasksController::Dto;
using Record = BrelloqDraskel::Data::DataModels::UserDailyTaskDataModel;
using peer::ScriptedAnswer;
using ZRTools::EventsSystem::EventsManager;

class DailyTasksControllerServerTest : public ::testing::Test {
 protected:
  // The listeners are added after the loading screen has gone, so events raised during sign-in
  // don't get into the list the tests compare.
  void SetUp() override {
    ASSERT_TRUE(client.StartInMain());
    ASSERT_TRUE(client.harness.StepUntil([] { return Tamvire::Game::UI::ShellFacts::LoadingScreenGone(); }));
    daily = Tamvire::Game::GameRoot::Instance()->GetController<DailyTasksController>();
    ASSERT_NE(daily, nullptr);
    auto& bus = EventsManager::Instance();
    bus.Add<>(DailyTasksController::UpdateAvailableRewards, [this] { events.push_back("rewards"); });
    bus.Add<>(DailyTasksController::UpdateTasksList, [this] { events.push_back("list"); });
    Peer().ClearRequests();
  }
  peer::PeerServer& Peer() { return client.harness.Peer(); }
  // With expectCallback the frames run until the callback comes. Without it the answers are
  // awaited and five more frames stepped, so a late callback would still be caught. An ASSERT that
  // fails in here ends only Load, not the test that called it.
  void Load(bool expectCallback = true) {
    bool done = false;
    daily->GetTasksData([&] { done = true; }, true);
    if (expectCallback) {
      ASSERT_TRUE(client.harness.StepUntil([&] { return done; }));
    } else {
      client.harness.AwaitAnswers();
      client.harness.Driver().Step(5);
      EXPECT_FALSE(done);
    }
  }

  app_test::ClientFixture client;
  DailyTasksController* daily = nullptr;
  std::vector<std::string> events;
};

TEST_F(DailyTasksControllerServerTest, LoadsAndTakesWithTheMendedFailure) {
  Load();
  ASSERT_TRUE(daily->Model());
  EXPECT_EQ(daily->Model()->Tasks.size(), 3u);
  EXPECT_EQ(events, (std::vector<std::string>{"rewards"}));
  // Kept across the failed load below, where the comparison shows that the model still holds the
  // same item.
  const auto plays = daily->Model()->GetItem(DailyTaskType::MatchPlay);

  // A failed list changes nothing: no callback, no event.
  events.clear();
  Peer().Script("/Quests/GetDailyQuests", {ScriptedAnswer::Json(500, "")});
  Load(false);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(daily->Model()->GetItem(DailyTaskType::MatchPlay), plays);

  struct Row {
    const char* name;
    ScriptedAnswer answer;
    bool granted;
  };
  // The granted row has to stay last: it leaves IsTaken set on the one item all rows share, and
  // the rows before it expect IsTaken to be false.
  const std::vector<Row> rows = {
      {"refused (false)", ScriptedAnswer::Json(200, "false"), false},
      {"failed", ScriptedAnswer::Json(500, ""), false},
      {"granted", ScriptedAnswer::Json(200, "true"), true},
  };
  for (const Row& row : rows) {
    Peer().ClearRequests();
    Peer().Script("/Quests/GetCollectReward", {row.answer});
    // Starts as the opposite of the expected result, so the check passes only if the callback
    // really delivered the value.
    bool answered = false, granted = !row.granted;
    daily->TakeReward(DailyTaskType::MatchPlay, false, [&](bool ok) { answered = true, granted = ok; });
    // No frame has run since the call, so the mark must be set at once and not when the answer
    // arrives.
    EXPECT_TRUE(plays->IsCollecting) << row.name;
    ASSERT_TRUE(client.harness.StepUntil([&] { return answered; })) << row.name;
    EXPECT_EQ(granted, row.granted) << row.name;
    EXPECT_EQ(plays->IsTaken, row.granted) << row.name;
    // A take that did not grant offers the button again.
    EXPECT_EQ(plays->IsCollecting, row.granted) << row.name;
    const auto takes = Peer().Requests("/Quests/GetCollectReward");
    ASSERT_EQ(takes.size(), 1u) << row.name;
    // The body is the bare number of the task type, not an object with fields.
    EXPECT_EQ(takes[0].body, "2") << row.name;
  }

  // The older change code raises both events in order and sends nothing.
  events.clear();
  Peer().ClearRequests();
  ASSERT_TRUE(daily->CanCheckMessage("CHANGE_DAILY", {}));
  // The events are compared right after the call without stepping a frame, so both must be raised
  // before it returns.
  daily->CheckMessage({}, "CHANGE_DAILY");
  EXPECT_EQ(events, (std::vector<std::string>{"rewards", "list"}));
  // Settled, so a daily-task call it sent would have arrived. The list event's
  // listeners reload the list, and the client's other parts send their own
  // requests meanwhile; no other daily-task call (a take) may arrive.
  ASSERT_TRUE(client.harness.RunUntilSettled());
  // Only paths with /Quests/ are judged: a reload of the list passes, while
  // /Quests/GetCollectReward would fail here.
  for (const auto& request : Peer().Requests()) {
    const bool quest = request.path.find("/Quests/") != std::string::npos;
    EXPECT_TRUE(!quest || request.path == "/Quests/GetDailyQuests") << request.path;
  }

  // The hub's count of waiting rewards.
  ASSERT_TRUE(client.harness.Peer().Hub().Push("UpdateDailyQuestsStatus", "[3]"));
  // The hub's arguments arrive as an array, so [3] carries the single count 3. The wait is needed
  // because the push reaches the controller some frames later.
  ASSERT_TRUE(client.harness.StepUntil([&] { return daily->WaitingRewards() == 3; }));
}

}  // namespace
}  // namespace progression_daily_test

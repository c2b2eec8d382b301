/*
 * Checks the rules for quest progress, quest end times, claim amounts and daily task merging on
 * plain objects. The progress cases run through a table that pairs targets with a club's counters.
 * The other tests build records by hand and pass fixed dates, so no result depends on the clock.
 * The merge test keeps pointers to the model and a task across calls, since what it checks is
 * whether those objects are updated or replaced.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/types/DateTime.h"
#include "engine/types/TimeSpan.h"
#include "game/progression/CampaignController.h"
#include "game/progression/DailyTasksController.h"
#include "game/progression/QuestModel.h"
#include "game/progression/QuestProgress.h"

// The quest and daily task models and rules, without a server.
namespace progression_models_test {
namespace {

using Tamvire::Game::Controllers::CampaignController;
using Tamvire::Game::Controllers::DailyTasksController;
using Tamvire::Game::Models::CampaignStepInfoModel;
using Tamvire::Game::Models::QuestModel;
using Tamvire::Game::Models::QuestProgress;
using Tamvire::Game::Models::QuestUserModel;
using DailyTaskType = DailyTasksController::DailyTaskType;
using Dto = DailyTasksController::Dto;
using Record = BrelloqDraskel::Data::DataModels::UserDailyTaskDataModel;

// Each target above zero adds itself to the needed sum and the smaller of counter and target to
// the done sum. For targets 3 and 2 against 5 and 1 that is 3 + 1 of 3 + 2, so 4 of 5 or 80%.
TEST(QuestProgressTest, CountsOnlyTargetsAboveZeroAndClampsOvershoot) {
  struct Row {
    const char* name;
    CampaignStepInfoModel quest;
    QuestUserModel user;
    int done, needed;
    std::string percent;
  };
  // Starts from a default quest and lets the row set the fields it cares about, so unnamed targets
  // stay at zero and drop out of the sums.
  auto quest = [](auto fill) {
    CampaignStepInfoModel q;
    fill(q);
    return q;
  };
  auto user = [](auto fill) {
    QuestUserModel u;
    fill(u);
    return u;
  };
  // The row without targets guards the division: nothing is needed, and the text must still be 0%.
  const std::vector<Row> rows = {
      {"3 matches and 2 wins against 5 and 1",
       quest([](auto& q) { q.MatchPlays = 3, q.MatchWins = 2; }),
       user([](auto& u) { u.MatchPlays = 5, u.MatchWins = 1; }), 4, 5, "80%"},
      {"a zero target is ignored though the club has progress",
       quest([](auto& q) { q.Goals = 4; }), user([](auto& u) { u.Goals = 1, u.Activities = 9; }), 1, 4, "25%"},
      {"no targets stands at 0", quest([](auto&) {}), user([](auto& u) { u.MatchWins = 3; }), 0, 0, "0%"},
      {"all eight counters, the tournament wins read from the singular field",
       quest([](auto& q) {
         q.MatchPlays = q.MatchWins = q.RatingMatchPlays = q.RatingMatchWins = 1;
         q.TournamentPlays = q.TournamentWins = q.Goals = q.Activities = 1;
       }),
       user([](auto& u) {
         u.MatchPlays = u.MatchWins = u.RatingMatchPlays = u.RatingMatchWins = 1;
         u.TournamentPlays = u.Goals = u.Activities = 1;
         // The quest names this counter in the plural, the user model in the singular. The 2 is
         // cut to the target of 1, so the sum stays at 8.
         u.TournamentWin = 2;
       }),
       8, 8, "100%"},
      {"a third rounds down", quest([](auto& q) { q.MatchPlays = 3; }), user([](auto& u) { u.MatchPlays = 1; }), 1, 3,
       "33%"},
  };
  for (const Row& row : rows) {
    const QuestProgress progress = QuestProgress::Of(row.quest, row.user);
    EXPECT_EQ(progress.Done, row.done) << row.name;
    EXPECT_EQ(progress.Needed, row.needed) << row.name;
    EXPECT_EQ(progress.PercentText(), row.percent) << row.name;
  }
}

TEST(QuestModelTest, EndsAtTheResetTimeOrTheNextUniversalMidnight) {
  const auto day = [](int d) { return engine::DateTime(2026, 12, d, 0, 0, 0, 0, engine::DateTimeKind::Utc); };
  const std::int64_t newYearsEve = day(31).ToUnixTimeSeconds();
  // Just before midnight and at midnight exactly.
  EXPECT_EQ(QuestModel::NextUtcMidnight(day(30) + engine::TimeSpan::FromMilliseconds(86399900)), newYearsEve);
  // Midnight itself belongs to the day it starts, so the answer is a full day later, 86400
  // seconds, and not the same moment. A quest made at that instant would otherwise be over at
  // once.
  EXPECT_EQ(QuestModel::NextUtcMidnight(day(31)), newYearsEve + 86400);

  QuestModel::Record record;
  record.MatchPlays = 3;
  // Without a reset time the end is worked out from the moment passed in.
  EXPECT_EQ(QuestModel::From(record, day(31)).Time, newYearsEve + 86400);
  record.ResetTime = engine::DateTime(2026, 12, 31, 18, 0, 0);
  const QuestModel model = QuestModel::From(record, day(31));
  // The reset time is given without a kind and is read as universal time: 18 hours after midnight,
  // or 64800 seconds, with no local offset.
  EXPECT_EQ(model.Time, newYearsEve + 18 * 3600);
  ASSERT_TRUE(model.QuestObjData);
  EXPECT_EQ(model.QuestObjData->MatchPlays, 3);
  EXPECT_EQ(model.QuestObjData->Id, 0);
}

// An unset part is not the same as a zero one. Nothing set gives 0, while coins set to 0 give 1.
// Gold of 5 then replaces that, a stone part of 0 does not replace the 5, and silver of 7 does.
TEST(CampaignAmountTest, TheLastPositivePartCountsCoinsAtLeastOne) {
  CampaignController::CampaignResult result;
  EXPECT_EQ(CampaignController::CampaignAmount(result), 0);
  result.Coins = 0;
  EXPECT_EQ(CampaignController::CampaignAmount(result), 1);
  result.Gold = 5;
  result.Stone = 0;
  EXPECT_EQ(CampaignController::CampaignAmount(result), 5);
  result.Silver = 7;
  EXPECT_EQ(CampaignController::CampaignAmount(result), 7);
}

// Builds the server's daily list from type, current value and target. The list exists even when no
// tasks are given, so it can be empty but not null.
Dto Data(std::optional<engine::DateTime> reset, std::vector<std::tuple<DailyTaskType, int, int>> tasks) {
  Dto data;
  data.ResetTime = reset;
  data.Quests = std::make_shared<std::vector<Record>>();
  for (auto [type, value, target] : tasks) {
    Record record;
    record.Type = type;
    record.CurrentValue = value;
    record.TargetValue = target;
    data.Quests->push_back(record);
  }
  return data;
}

TEST(DailyTasksMergeTest, SameResetTimeUpdatesInPlaceAnotherReplaces) {
  DailyTasksController daily;
  const engine::DateTime reset(2027, 1, 1, 0, 0, 0);
  daily.Merge(Data(reset, {{DailyTaskType::MatchPlay, 1, 3}, {DailyTaskType::MatchWin, 0, 2}}));
  const auto model = daily.Model();
  ASSERT_TRUE(model);
  // The reset time above has no kind either, and the model holds it as Unix seconds of universal
  // time.
  EXPECT_EQ(model->Time, engine::DateTime(2027, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc).ToUnixTimeSeconds());
  const auto plays = model->GetItem(DailyTaskType::MatchPlay);
  // This mark is set on the client's object and is not part of the merged data, so it survives
  // only if the object itself does.
  plays->IsCollecting = true;

  // Same time: the task objects the rows hold are updated, their marks kept,
  // a task the data leaves out keeps its values, a new type is added.
  daily.Merge(Data(reset, {{DailyTaskType::MatchPlay, 4, 3}, {DailyTaskType::OpenPack, 0, 1}}));
  // Compares pointers, not contents: rows that hold the model or a task would go stale if an equal
  // copy took its place.
  EXPECT_EQ(daily.Model(), model);
  EXPECT_EQ(model->GetItem(DailyTaskType::MatchPlay), plays);
  // The value is kept as sent, above its target of 3, and still counts as complete.
  EXPECT_EQ(plays->Value, 4);
  EXPECT_TRUE(plays->IsComplete());
  EXPECT_TRUE(plays->IsCollecting);
  EXPECT_EQ(model->GetItem(DailyTaskType::MatchWin)->Target, 2);
  ASSERT_NE(model->GetItem(DailyTaskType::OpenPack), nullptr);

  // 100 ns later is another day's list: replaced whole.
  daily.Merge(Data(reset + engine::TimeSpan(1), {{DailyTaskType::MatchPlay, 0, 3}}));
  // The model's time in whole seconds is the same for both lists, so the merge has to compare the
  // full reset time to tell them apart.
  EXPECT_NE(daily.Model(), model);
  EXPECT_NE(daily.Model()->GetItem(DailyTaskType::MatchPlay), plays);
  EXPECT_FALSE(daily.Model()->GetItem(DailyTaskType::MatchPlay)->IsCollecting);
  // A replaced list carries nothing over: the win task is missing from the new data, so it is
  // gone.
  EXPECT_EQ(daily.Model()->GetItem(DailyTaskType::MatchWin), nullptr);
  // The old task object keeps its last value; the new list does not write through to it.
  EXPECT_EQ(plays->Value, 4);
}

}  // namespace
}  // namespace progression_models_test

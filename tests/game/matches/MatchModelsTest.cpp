/*
 * Checks the match models and three static view helpers on fixed inputs, mostly as tables of input
 * and expected result. The helpers decide room access, score text and history order. The models
 * are filled either from typed records or from older JSON records, and the tests pin down where
 * the two paths agree and where they differ. Time-dependent cases read the clock once and build
 * their values around it, and times beyond 32 bits are used to show that nothing is cut short.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/json/Json.h"
#include "data/json/ValueRecord.h"
#include "game/matches/AttackTeamModel.h"
#include "data/models/SignedInUser.h"
#include "game/matches/MatchBattleHistoryModel.h"
#include "game/matches/MatchBattleModel.h"
#include "game/matches/MatchSelectionModel.h"
#include "game/matches/ScoreModel.h"
#include "toolkit/timer/GameTimer.h"
#include "matches/pages/PvpRoomPage.h"
#include "matches/renderers/RoomRenderer.h"
#include "matches/views/MatchesHistoryView.h"
#include "tests/toolkit/LogCapture.h"

namespace matches_test {
namespace {

using Tamvire::Game::Models::AttackTeamModel;
using Tamvire::Game::Views::MatchesHistoryView;
using Tamvire::Game::Views::Pages::PvpRoomPage;
using Tamvire::Game::Views::Renderers::RoomRenderer;

// Looks for a part of a line, so a test does not depend on what surrounds the message in the log.
bool Logged(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& line : lines) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

TEST(RoomBandTest, TheClubPowerMustLieInTheRoomsBand) {
  // Both bounds are inclusive: 1000 and 2000 are let in by a band of 1000 to 2000. The power is a
  // double and is compared without rounding, so 2000.5 is out.
  struct Row {
    std::optional<int> min, max;
    double power;
    bool allowed;
  };
  const Row rows[] = {
      {std::nullopt, std::nullopt, 5000, false},  // no minimum: nobody
      {std::nullopt, 9000, 5000, false},
      {1000, std::nullopt, 1000, true},           // no maximum: any power from the minimum
      {1000, std::nullopt, 999999, true},
      {1000, std::nullopt, 999, false},
      {1000, 2000, 2000, true},
      {1000, 2000, 2000.5, false},
  };
  for (const Row& row : rows) {
    RoomRenderer::BattleRoomDto room;
    room.MinMediaPower = row.min;
    room.MaxMediaPower = row.max;
    // The -1 merely prints an absent bound in the failure text and plays no part in the decision.
    EXPECT_EQ(RoomRenderer::InBand(room, row.power), row.allowed)
        << row.min.value_or(-1) << ".." << row.max.value_or(-1) << " at " << row.power;
  }
}

TEST(ResultScoreTest, LoserFirstOnALossWinnerFirstOnAWinShootoutMarked) {
  // The win flag decides the order and the goals are placed by size: 3 and 2 read "2:3" on a loss,
  // while 2 and 3 read "3:2" on a win. An absent count prints as nothing, so 4 against none on a
  // loss gives ":4". The shoot-out mark here is a Cyrillic letter, unlike the Latin one in the
  // history results.
  struct Row {
    std::optional<int> first, second;
    std::optional<bool> shootout;
    bool win;
    const char* text;
  };
  const Row rows[] = {
      {2, 3, true, false, "2:3Б"},
      {3, 2, std::nullopt, false, "2:3"},
      {3, 2, false, true, "3:2"},
      {2, 3, false, true, "3:2"},
      {std::nullopt, std::nullopt, std::nullopt, true, ":"},
      {4, std::nullopt, std::nullopt, false, ":4"},
  };
  for (const Row& row : rows) {
    PvpRoomPage::CompleteMatchResultModel result;
    result.FirstPlayerGoals = row.first;
    result.SecondPlayerGoals = row.second;
    result.IsBullites = row.shootout;
    EXPECT_EQ(PvpRoomPage::ScoreText(result, row.win), row.text);
  }
}

TEST(MatchesHistoryOrderTest, NewestFirstUndatedLastEqualKeysKeepTheirOrder) {
  // Without an hour the start time stays unset, which is the undated case. The team name serves as
  // a label to follow the entry through the sort.
  auto entry = [](std::optional<int> hour, const char* name) {
    MatchesHistoryView::MatchHistoryDto dto;
    if (hour) dto.StartTime = engine::DateTime(2026, 12, 30, *hour, 0, 0, 0, engine::DateTimeKind::Utc);
    dto.Players.push_back({});
    dto.Players.back().TeamName = name;
    return dto;
  };
  const auto ordered = MatchesHistoryView::Ordered(
      {entry(10, "a"), entry(std::nullopt, "b"), entry(12, "c"), entry(10, "d"), entry(std::nullopt, "e")});
  std::vector<std::string> names;
  for (const auto& dto : ordered) names.push_back(dto.Players[0].TeamName);
  // Hour 12 comes first, then the two entries at hour 10 in input order, a before d, then the
  // undated b and e, also in input order. An unstable sort could swap either pair.
  EXPECT_THAT(names, ::testing::ElementsAre("c", "a", "d", "b", "e"));
}

// Populate returns an empty value on success; anything else gives null here, so a caller can stop
// before using a half-filled record.
std::shared_ptr<AttackTeamModel::TeamDetailsDataModel> Details(const std::string& json) {
  auto record = std::make_shared<AttackTeamModel::TeamDetailsDataModel>();
  return data::json::Populate(json, *record).empty() ? record : nullptr;
}

TEST(AttackTeamModelTest, TeamDetailsFillIdentityAndAllTimeStatistics) {
  // Wins are the sum of four separate counts, 1 + 2 + 3 + 4 = 10, while losses come from a single
  // one. Without an EffectiveBonus the value is -1, which sets "not given" apart from a real bonus
  // of 0.
  struct Row {
    const char* json;
    int wins, lost;
    float effective;
  };
  const Row rows[] = {
      {R"({"UserId":"7a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d","TacticId":3})", 0, 0, -1},
      {R"({"UserId":"7a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d","Stat":{"AllTime":{"MatchHardWins":1,"MatchEqualWins":2,)"
       R"("MatchWeakWins":3,"MatchBullitesWins":4,"MatchesLoss":5}},"TacticId":3})",
       10, 5, -1},
      {R"({"UserId":"7a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d","Stat":{"AllTime":{},"EffectiveBonus":2.5}})", 0, 0, 2.5f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.json);
    AttackTeamModel model;
    const auto details = Details(row.json);
    ASSERT_NE(details, nullptr);
    model.Parse(details);
    EXPECT_EQ(model.MatchWins, row.wins);
    EXPECT_EQ(model.MatchLost, row.lost);
    EXPECT_FLOAT_EQ(model.Effective, row.effective);
    // Compares pointers: the model keeps the very record it was given and no copy.
    EXPECT_EQ(model.RawData, details);
  }
  AttackTeamModel named;
  named.Parse(Details(R"({"UserId":"7a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d","Team":{"Name":"Red Foxes","LogoId":5},"Rank":2})"));
  ASSERT_NE(named.TeamInfo, nullptr);
  EXPECT_EQ(named.TeamInfo->Name(), "Red Foxes");
  EXPECT_EQ(named.Rank, 2);
}

TEST(AttackTeamModelTest, DictionaryDataReadsOnlyTheFlaggedGroups) {
  // A group is read only when its flag is true, so a rank of 3 beside "info":false is ignored. The
  // "WINS" key of the info group does not feed MatchWins; that comes from "matchesWins" in the
  // statistics group.
  struct Row {
    const char* json;
    int rank, matchWins;
    bool warned;
  };
  const Row rows[] = {
      {R"({"info":false,"RANK":3,"WINS":9})", 0, 0, false},
      {R"({"info":true,"RANK":3,"WINS":9})", 3, 0, false},
      {R"({"stat":true,"matchesWins":4})", 0, 4, true},  // the other statistics are missing
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.json);
    // Created anew in each pass and before Parse, so a warning from one row cannot satisfy the
    // next.
    toolkit_test::LogCapture log;
    AttackTeamModel model;
    const auto data = data::json::ValueRecord::Parse(row.json);
    ASSERT_TRUE(data.has_value());
    // Passes a plain pointer to the record, which picks the dictionary form of Parse and not the
    // one taking shared team details.
    model.Parse(&*data);
    EXPECT_EQ(model.Rank, row.rank);
    // The statistics row expects 4 here despite the missing keys beside it: a missing one is
    // warned about and the others are still read.
    EXPECT_EQ(model.MatchWins, row.matchWins);
    EXPECT_EQ(model.MatchLost, 0);
    EXPECT_EQ(Logged(log.Warnings(), "the statistics lack \"matchesLost\""), row.warned);
  }
  toolkit_test::LogCapture log;
  AttackTeamModel model;
  const auto data = data::json::ValueRecord::Parse(R"({"isCanChallenged":false,"tacticksList":[1,2]})");
  model.Parse(&*data);
  EXPECT_TRUE(model.IsCanChallenged());
  EXPECT_TRUE(Logged(log.Warnings(), "TODO [IsCanChallenged] returns always true"));
  EXPECT_TRUE(Logged(log.Errors(), "todo: fix this"));
  EXPECT_TRUE(model.TacticModels.empty());
}

TEST(ScoreModelTest, BothSourcesGiveTheCountsAsText) {
  BrelloqDraskel::Data::InfoModels::VisualGoalsInfoModel goal;
  goal.Attacker = 2;
  goal.Attacked = 1;
  goal.ShowTime = 5000000000;
  const auto typed = Tamvire::Game::Models::ScoreModel::From(goal);
  // The older record gives one count as text and one as a number; both must end up as the same
  // text as the typed integers.
  const auto older = Tamvire::Game::Models::ScoreModel::From(
      *data::json::ValueRecord::Parse(R"({"attacker":"2","attacked":1,"showTimeResult":5000000000})"));
  for (const auto& step : {typed, older}) {
    EXPECT_EQ(step._attacker, "2");
    EXPECT_EQ(step._attacked, "1");
    EXPECT_EQ(step._showTime, 5000000000) << "a 64-bit time";
  }
}

TEST(MatchBattleModelTest, TheFirstPeriodAndEveryPastOneHaveTheirCueDone) {
  using Tamvire::Game::Controllers::MatchBattleModel;
  const std::int64_t now = GameTimer::TimeStamp();
  // An end one second ago already counts as past, one a minute ahead does not.
  EXPECT_EQ(MatchBattleModel::PeriodFlags({now - 60, now - 1, now + 60}), (std::vector<bool>{true, true, false}));
  // All ends lie ahead here, so the first flag is true by position and not by time.
  EXPECT_EQ(MatchBattleModel::PeriodFlags({now + 60, now + 120, now + 180}), (std::vector<bool>{true, false, false}));
}

// The typed battle: its timeline starts on the battle's start and its rink
// actions sort by their full times.
TEST(MatchBattleModelTest, TheTypedTimelineMovesToTheStartAndSortsBy64BitTimes) {
  using BrelloqDraskel::Data::DataModels::BattleDataModel;
  using Tamvire::Game::Controllers::MatchBattleModel;
  const std::int64_t start = 1'800'000'000;
  BattleDataModel record;
  record.StartTime = start;
  // All actions share one type, so their order can depend on the time alone.
  auto action = [](std::int64_t time) {
    BrelloqDraskel::Data::InfoModels::VisualAreaInfoModel info;
    info.Type = BrelloqDraskel::Data::Enums::VisualTypeEnum::AreaThrow;
    info.Time = time;
    return info;
  };
  // 3e9 s apart: a difference cut to 32 bits would turn negative.
  record.VisualAreaGoals = {action(start + 7), action(start + 7 + 3'000'000'000), action(start + 8)};
  BrelloqDraskel::Data::InfoModels::VisualGoalsInfoModel goal;
  goal.Attacker = 1;
  goal.ShowTime = start + 37;
  record.VisualGoals = {goal};
  // The defender is put at index 0 on purpose: the sides are chosen by the flag, and picking them
  // by position would swap the names below.
  record.Players.resize(2);
  record.Players[0].IsAttaker = false;
  record.Players[0].TeamName = "Defender";
  record.Players[1].IsAttaker = true;
  record.Players[1].TeamName = "Attacker";
  record.Players[1].EmployeeAttack = 12.9;
  MatchBattleModel model;
  model.Parse(record);
  std::vector<std::int64_t> times;
  for (const auto& area : model.actionsArea) times.push_back(area.Time());
  // The earliest action is at start + 7, so everything moves back by 7 seconds: 7 becomes 0, 8
  // becomes 1, and the distant one lands at start + 3,000,000,000. The input had that one in the
  // middle, so the sort is tested too.
  EXPECT_EQ(times, (std::vector<std::int64_t>{start, start + 1, start + 3'000'000'000}));
  ASSERT_EQ(model.scoreData.size(), 1u);
  EXPECT_EQ(model.scoreData[0]._showTime, start + 30) << "7 s earlier";
  EXPECT_EQ(model.attacker.TeamName, "Attacker");
  // 12.9 is cut to 12, not rounded to 13.
  EXPECT_EQ(model.attacker.SkillAttack, 12);
  EXPECT_EQ(model.attacked.TeamName, "Defender");

  record.VisualAreaGoals.clear();
  // Reuses both the model and the record. The goal returns to start + 37, so the earlier shift
  // neither changed the record nor stayed in the model, and the old actions are replaced.
  model.Parse(record);
  EXPECT_TRUE(model.actionsArea.empty());
  EXPECT_EQ(model.scoreData[0]._showTime, start + 37) << "no rink action: nothing moves";
}

TEST(MatchBattleModelTest, TheOlderRecordReadsStartTimeAs64Bits) {
  Tamvire::Game::Controllers::MatchBattleModel model;
  // Parse reports whether the required keys were there; the record with nothing but an id is
  // refused further down.
  ASSERT_TRUE(model.Parse(*data::json::ValueRecord::Parse(
      R"({"_id":"b","startTime":5000000000,"endBattleTime":5000000180,"battleStarted":true,"endPeriods":[1,2,3],)"
      R"("endBullits":0,"isBattleMode":false,"sizeRealtime":60,"sizeVisual":1200,"attacker":{},"attacked":{},)"
      R"("visualGoals":[],"visualAreaGoals":[{"time":5000000001},{"time":900}]})")));
  EXPECT_EQ(model.startTime, 5000000000);
  ASSERT_EQ(model.actionsArea.size(), 2u);
  // The actions are sorted by time, but 900 stays 900: unlike the typed path, this one does not
  // move them to the battle's start.
  EXPECT_EQ(model.actionsArea[0].Time(), 900);
  Tamvire::Game::Controllers::MatchBattleModel missing;
  EXPECT_FALSE(missing.Parse(*data::json::ValueRecord::Parse(R"({"_id":"b"})")));
}

TEST(MatchBattleHistoryTest, ResultsPutTheWinnerFirstAndEqualGoalsGoToTheSecondClub) {
  using BrelloqDraskel::Data::DataModels::BattleHistoryDataModel;
  const engine::Guid me = engine::Guid::Parse("5d6e7f80-91a2-4b3c-8d4e-5f60718293a4");
  const engine::Guid other = engine::Guid::Parse("6b7c8d9e-0000-4000-8000-000000000011");
  // Must be set before parsing, as the results tell the user's club from the enemy by this id.
  Tamvire::Game::Models::SignedInUser::Id(me);
  // Places the user first or second, and puts the shoot-out mark on the second club.
  auto battle = [&](int g0, int g1, bool meFirst, bool bullites) {
    BattleHistoryDataModel record;
    record.Players.resize(2);
    record.Players[0].UserId = meFirst ? me : other;
    record.Players[0].Goals = g0;
    record.Players[1].UserId = meFirst ? other : me;
    record.Players[1].Goals = g1;
    record.Players[1].IsBullites = bullites;
    return record;
  };
  // The text depends on the goals alone, so 3 against 1 and 1 against 3 both read "3:1"; the won
  // column follows the user's position. At 2 against 2 the user loses as first club and wins as
  // second.
  const struct {
    BattleHistoryDataModel record;
    const char* text;
    bool won;
  } rows[] = {
      {battle(3, 1, true, false), "3:1", true},
      {battle(1, 3, true, false), "3:1", false},
      {battle(2, 2, true, false), "2:2", false},  // the second club counts as the winner
      {battle(2, 2, false, true), "2:2B", true},
  };
  std::vector<BattleHistoryDataModel> records;
  for (const auto& row : rows) {
    Tamvire::Game::Models::MatchBattleResultData result;
    ASSERT_TRUE(result.Parse(row.record));
    EXPECT_EQ(result.ResultString(), row.text);
    EXPECT_EQ(result.MyTeamWinner(), row.won) << row.text;
    // Holds for both positions of the user, so the enemy is found by id and not by index.
    EXPECT_EQ(result.EnemyTeam().UserId, other);
    records.push_back(row.record);
  }
  records.emplace_back();  // no clubs: left out
  Tamvire::Game::Models::MatchBattleHistoryModel history;
  history.Parse(records);
  // Five records go in and four are counted, since the one without clubs is skipped. The first and
  // last rows are the two wins, the middle ones the two losses.
  EXPECT_EQ(history.Total(), 4);
  EXPECT_EQ(history.Wins(), 2);
  EXPECT_EQ(history.Lost(), 2);

  Tamvire::Game::Models::MatchBattleResultData older;
  ASSERT_TRUE(older.Parse(*data::json::ValueRecord::Parse(
      R"({"isCanceled":false,"startTime":10,"cancelPenaltyPrice":0,"players":[{"goals":1,"isBullites":true},{"goals":2}]})")));
  // The mark sits on the club with 1 goal, which lost, and is still printed: a mark on either club
  // is enough.
  EXPECT_EQ(older.ResultString(), "2:1B");
  // These players carry no ids, so neither club matches the signed-in user and the result is not a
  // win.
  EXPECT_FALSE(older.MyTeamWinner());
}

}  // namespace
}  // namespace matches_test

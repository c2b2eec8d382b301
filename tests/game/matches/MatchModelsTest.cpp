#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/json/Json.h"
#include "data/json/ValueRecord.h"
#include "game/matches/AttackTeamModel.h"
#include "game/matches/MatchBattleModel.h"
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

bool Logged(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& line : lines) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

TEST(RoomBandTest, TheClubPowerMustLieInTheRoomsBand) {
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
    EXPECT_EQ(RoomRenderer::InBand(room, row.power), row.allowed)
        << row.min.value_or(-1) << ".." << row.max.value_or(-1) << " at " << row.power;
  }
}

TEST(ResultScoreTest, LoserFirstOnALossWinnerFirstOnAWinShootoutMarked) {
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
  EXPECT_THAT(names, ::testing::ElementsAre("c", "a", "d", "b", "e"));
}

std::shared_ptr<AttackTeamModel::TeamDetailsDataModel> Details(const std::string& json) {
  auto record = std::make_shared<AttackTeamModel::TeamDetailsDataModel>();
  return data::json::Populate(json, *record).empty() ? record : nullptr;
}

TEST(AttackTeamModelTest, TeamDetailsFillIdentityAndAllTimeStatistics) {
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
    EXPECT_EQ(model.RawData, details);
  }
  AttackTeamModel named;
  named.Parse(Details(R"({"UserId":"7a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d","Team":{"Name":"Red Foxes","LogoId":5},"Rank":2})"));
  ASSERT_NE(named.TeamInfo, nullptr);
  EXPECT_EQ(named.TeamInfo->Name(), "Red Foxes");
  EXPECT_EQ(named.Rank, 2);
}

TEST(AttackTeamModelTest, DictionaryDataReadsOnlyTheFlaggedGroups) {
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
    toolkit_test::LogCapture log;
    AttackTeamModel model;
    const auto data = data::json::ValueRecord::Parse(row.json);
    ASSERT_TRUE(data.has_value());
    model.Parse(&*data);
    EXPECT_EQ(model.Rank, row.rank);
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
  EXPECT_EQ(MatchBattleModel::PeriodFlags({now - 60, now - 1, now + 60}), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(MatchBattleModel::PeriodFlags({now + 60, now + 120, now + 180}), (std::vector<bool>{true, false, false}));
}

}  // namespace
}  // namespace matches_test

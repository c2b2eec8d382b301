#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "data/json/Json.h"
#include "data/models/AreaDataModel.h"
#include "engine/util/Random.h"

namespace {

using Tamvire::Game::Models::Area::AreaDataModel;
using Tamvire::Game::Models::Area::AreaType;
using Tamvire::Game::Models::Area::TypeAreaAction;
using Tamvire::Game::Models::Area::TypeAreaPlayerAction;
using Tamvire::Game::Models::Area::TypeRandomEventArea;

data::json::ValueRecord Parse(const char* text) {
  auto value = data::json::ValueRecord::Parse(text);
  EXPECT_TRUE(value.has_value()) << text;
  return value.value_or(data::json::ValueRecord{});
}

class AreaDataModelTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::Random::SetSource(nullptr); }
};

TEST_F(AreaDataModelTest, ReadsTheDictionaryOfValuesView) {
  const AreaDataModel model(Parse(R"({"playerId":"0b7a3a4e-1c1f-4a57-9a53-2d9ad1a9e001","type":3,"typeEvt":1,
      "number":8,"indexThrow":2,"time":1700000123,
      "playersOp":[{"number":8,"type":1,"areaInfo":{"x":0.5,"y":0.25,"type":2}},{"number":4}]})"));
  EXPECT_EQ(model.PlayerId(), engine::Guid::Parse("0b7a3a4e-1c1f-4a57-9a53-2d9ad1a9e001"));
  EXPECT_EQ(model.Type(), TypeAreaAction::AreaRandomEvent);
  EXPECT_EQ(model.TypeEvt(), TypeRandomEventArea::Offside);
  EXPECT_EQ(model.Number(), 8);
  EXPECT_EQ(model.IndexThrow(), 2);
  EXPECT_EQ(model.Time(), 1700000123);
  EXPECT_FALSE(model.GeneratedTime().has_value());
  ASSERT_TRUE(model.PlayersOp());
  ASSERT_EQ(model.PlayersOp()->size(), 2U);
  const auto& shooter = (*model.PlayersOp())[0];
  EXPECT_EQ(shooter.Type(), TypeAreaPlayerAction::PlayerThrowType);
  ASSERT_TRUE(shooter.InfoArea().has_value());
  EXPECT_FLOAT_EQ(shooter.InfoArea()->X(), 0.5F);
  EXPECT_EQ(shooter.InfoArea()->Type(), AreaType::Hard);
  EXPECT_EQ((*model.PlayersOp())[1].Number(), 4);
  EXPECT_FALSE((*model.PlayersOp())[1].InfoArea().has_value());

  // A position without one of its values is left out; the rest is read.
  const AreaDataModel partial(Parse(R"({"playersOp":[{"number":5,"type":1,"areaInfo":{"x":0.5,"type":2}},
      {"number":6,"areaInfo":{"x":0.1,"y":0.2,"type":"hard"}}]})"));
  ASSERT_TRUE(partial.PlayersOp());
  ASSERT_EQ(partial.PlayersOp()->size(), 2U);
  EXPECT_EQ((*partial.PlayersOp())[0].Number(), 5);
  EXPECT_EQ((*partial.PlayersOp())[0].Type(), TypeAreaPlayerAction::PlayerThrowType);
  EXPECT_FALSE((*partial.PlayersOp())[0].InfoArea().has_value());
  EXPECT_FALSE((*partial.PlayersOp())[1].InfoArea().has_value());
}

TEST_F(AreaDataModelTest, MissingOrEmptyPlayersAndBadIdentifier) {
  const AreaDataModel none(Parse(R"({"type":1})"));
  EXPECT_FALSE(none.PlayersOp());
  EXPECT_EQ(none.PlayerId(), engine::Guid());

  const AreaDataModel empty(Parse(R"({"playersOp":[],"playerId":"not-a-guid"})"));
  ASSERT_TRUE(empty.PlayersOp());
  EXPECT_TRUE(empty.PlayersOp()->empty());
  EXPECT_EQ(empty.PlayerId(), engine::Guid());
}

TEST_F(AreaDataModelTest, BuildsFromTheOlderEventRecord) {
  auto record = data::json::Deserialize<BrelloqDraskel::Data::InfoModels::VisualAreaInfoModel>(
      R"({"Type":4,"Number":11,"Time":500,"PlayerId":"0b7a3a4e-1c1f-4a57-9a53-2d9ad1a9e002","TypeEvent":2,
          "PlayersOp":[{"Number":11,"Type":4,"AreaInfo":{"Type":1,"X":0.1,"Y":0.9}},{"Number":5,"Type":2}]})");
  ASSERT_TRUE(record.Ok()) << record.Error;
  const AreaDataModel model(record.Value);
  EXPECT_EQ(model.Type(), TypeAreaAction::AreaGoal);
  EXPECT_EQ(model.TypeEvt(), TypeRandomEventArea::Forwarding);
  EXPECT_EQ(model.Number(), 11);
  EXPECT_EQ(model.IndexThrow(), 0);
  EXPECT_EQ(model.Time(), 500);
  EXPECT_EQ(model.PlayerId(), engine::Guid::Parse("0b7a3a4e-1c1f-4a57-9a53-2d9ad1a9e002"));
  ASSERT_TRUE(model.PlayersOp());
  ASSERT_EQ(model.PlayersOp()->size(), 2U);
  EXPECT_EQ((*model.PlayersOp())[0].Type(), TypeAreaPlayerAction::PlayerGoalType);
  EXPECT_EQ((*model.PlayersOp())[0].InfoArea()->Type(), AreaType::Normal);
  // An area kind in a player entry is no player action and stays at the first one.
  EXPECT_EQ((*model.PlayersOp())[1].Type(), TypeAreaPlayerAction::PlayerGoalType);

  BrelloqDraskel::Data::InfoModels::VisualAreaInfoModel bare;
  bare.Type = BrelloqDraskel::Data::Enums::VisualTypeEnum::PlayerAssist;
  const AreaDataModel fromBare(bare);
  EXPECT_EQ(fromBare.Type(), TypeAreaAction::AreaStartRound);
  EXPECT_FALSE(fromBare.PlayersOp());
}

// The labels one event can get over many seeds: the jitter range decides
// which minutes next to the event's own appear.
std::set<std::string> LabelsOver(std::int64_t time, std::int32_t sizeVisual) {
  const std::array<std::int64_t, 3> ends{100, 200, 1000};
  std::set<std::string> labels;
  for (std::uint64_t seed = 1; seed <= 64; ++seed) {
    engine::Random::Seed(seed);
    AreaDataModel model(data::json::ValueRecord::Parse(R"({"time":)" + std::to_string(time) + "}").value());
    model.RegenerateTime(ends, 180, sizeVisual);
    labels.insert(model.GeneratedTime().value_or("none"));
  }
  return labels;
}

TEST_F(AreaDataModelTest, MinuteLabelsOnTheVisualScale) {
  struct Case {
    std::int64_t time;
    std::int32_t sizeVisual;
    std::set<std::string> labels;
  };
  const Case cases[] = {
      // 178 real seconds before the end: 60 visual seconds, jitter both ways.
      {822, 5400, {"01`", "02`"}},
      // At the end: 5400 visual seconds, only downward jitter is left.
      {1000, 5400, {"90`"}},
      // Long before the end: no negative jitter, minute 1.
      {100, 5400, {"01`"}},
      // Exactly 180 s before the end with a tiny visual size: both bounds are
      // empty and the label is the event's own.
      {820, 5, {"01`"}},
      // A tiny visual size leaves only the downward jitter: 60 s become 50 to 59.
      {822, 5, {"01`"}},
      // 118 s before the end: 1860 visual seconds; the jitter reaches into the 31st minute.
      {882, 5400, {"31`", "32`"}},
  };
  for (const Case& c : cases) EXPECT_EQ(LabelsOver(c.time, c.sizeVisual), c.labels) << c.time;
}

TEST_F(AreaDataModelTest, ConvertTimeTruncatesTowardZeroAndTooFewEndsKeepTheLabel) {
  EXPECT_EQ(AreaDataModel::ConvertTime(1, 180, 5400), 30);
  EXPECT_EQ(AreaDataModel::ConvertTime(7, 3, 2), 4);
  EXPECT_EQ(AreaDataModel::ConvertTime(-7, 3, 2), -4);
  EXPECT_EQ(AreaDataModel::ConvertTime(INT64_MAX, 1, 1), INT32_MAX);

  AreaDataModel model;
  const std::array<std::int64_t, 2> ends{10, 20};
  model.RegenerateTime(ends, 180, 5400);
  EXPECT_FALSE(model.GeneratedTime().has_value());
}

}  // namespace

/*
 * Checks the staff model, which joins a staff description, a table of levels and the player's own
 * staff data. Small builders make the three parts, and the tests read prices, times, skills and
 * flags through the model's getters. Later tests change the data through the setters and follow
 * which parts are copied, shared or replaced, and how often the change event fires.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/json/Json.h"
#include "engine/core/TestDriver.h"
#include "game/team/EmployeeModel.h"

namespace {

using Tamvire::Game::Models::EPS::EmployeeModel;
using Info = EmployeeModel::Info;
using LevelInfo = EmployeeModel::LevelInfo;
using UserData = EmployeeModel::UserData;
using Skill = EmployeeModel::Skill;
using Type = EmployeeModel::Type;

// Time is given in minutes, while the model reports seconds.
LevelInfo Level(int level, int minutes, int price, int unlock) {
  LevelInfo entry;
  entry.Level = level;
  entry.EmployeeId = Type::MainCouch;
  entry.UpgradeTime = minutes;
  entry.UpgradePrice = price;
  entry.UnlockLevel = unlock;
  return entry;
}

std::shared_ptr<Info> Coach(int maxLevel) {
  auto info = std::make_shared<Info>();
  info->Id = Type::MainCouch;
  info->MaxLevel = maxLevel;
  info->Bonus = 15;
  return info;
}

// The five skills get different values so that a getter reading the wrong field is caught.
std::shared_ptr<UserData> Data(int level) {
  auto data = std::make_shared<UserData>();
  data->Level = level;
  data->SkillAttack = 11;
  data->SkillDefense = 12;
  data->SkillGoalkeeper = 13;
  data->SkillMotivation = 14;
  data->SkillPhysical = 15;
  return data;
}

// Levels 1 to 3 only. The model adds an empty entry for level 0 itself, which is why a model built
// from this table reports four entries.
const std::vector<LevelInfo> kLevels = {Level(1, 30, 100, 2), Level(2, 60, 250, 5), Level(3, 120, 500, 9)};

TEST(EmployeeModelTest, LevelArithmeticByLevel) {
  struct Case {
    int level;  // -1: no staff data
    int price, unlock, nextLevel, goldPrice;
    long long nextSeconds;
  };
  // Level 0 reads the empty entry; the last level has nothing above it.
  const Case cases[] = {
      {-1, 0, 0, 1, 60, 0},
      {0, 0, 0, 1, 60, 0},
      {1, 100, 2, 2, 120, 30 * 60},
      {2, 250, 5, 3, 240, 60 * 60},
      {3, 500, 9, 0, 0, 120 * 60},
      {7, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // A negative level stands for null staff data, which must read exactly like level 0.
    EmployeeModel model(Coach(3), kLevels, c.level < 0 ? nullptr : Data(c.level));
    EXPECT_EQ(model.Level(), c.level < 0 ? 0 : c.level);
    EXPECT_EQ(model.UpgradePrice(), c.price);
    EXPECT_EQ(model.UnlockLevel(), c.unlock);
    EXPECT_EQ(model.NextUpgradeLevel(), c.nextLevel);
    EXPECT_EQ(model.UpgradeGoldPrice(), c.goldPrice);
    EXPECT_EQ(model.NextUpgradeTimeSeconds(), c.nextSeconds);
  }
}

TEST(EmployeeModelTest, WithoutStaffDataTheGettersAnswerNothingAndTheSettersAttachData) {
  EmployeeModel coach(Coach(3), kLevels, Data(2));
  // The clone takes the description and the level table but not the staff data, so its getters
  // fall back to zero or empty values.
  const std::unique_ptr<EmployeeModel> clone = coach.Clone();
  EXPECT_EQ(clone->PlayerData(), nullptr);
  EXPECT_EQ(clone->LevelsInfo().size(), 4u);
  EXPECT_EQ(clone->Level(), 0);
  EXPECT_EQ(clone->SkillAttack(), 0);
  EXPECT_FALSE(clone->SkillPhysicalKey());
  EXPECT_EQ(clone->StateType(), Skill{});
  EXPECT_FALSE(clone->EndUpgradeTime().has_value());

  int changes = 0;
  clone->OnModelChangedEvent().Add([&] { ++changes; });
  // Attack, defense, motivation, goalkeeper, physical.
  clone->SetSkills(1, 2, 3, 4, 5);
  ASSERT_NE(clone->PlayerData(), nullptr);
  // The data created by SetSkills points at the same description object as the source model, so
  // clone and source share it.
  EXPECT_EQ(clone->PlayerData()->Employee, coach.Data());
  EXPECT_EQ(clone->SkillAttack(), 1);
  EXPECT_EQ(clone->SkillDefense(), 2);
  EXPECT_EQ(clone->SkillMotivation(), 3);
  EXPECT_EQ(clone->SkillGoalkeeper(), 4);
  EXPECT_EQ(clone->SkillPhysical(), 5);
  // Five skills are set in one call but listeners hear of it once.
  EXPECT_EQ(changes, 1);
  // The original keeps its own data.
  EXPECT_EQ(coach.SkillAttack(), 11);
}

TEST(EmployeeModelTest, KeySkillsFromTheTwoFlags) {
  EmployeeModel coach(Coach(3), kLevels, Data(1));
  int changes = 0;
  coach.OnModelChangedEvent().Add([&] { ++changes; });
  // The two skills are combined into one flag value, and each key getter tests its own bit of it.
  coach.SetBonusSkill(Skill::Attack, Skill::Motivation);
  EXPECT_TRUE(coach.SkillAttackKey());
  EXPECT_TRUE(coach.SkillMotivationKey());
  EXPECT_FALSE(coach.SkillDefenseKey());
  EXPECT_FALSE(coach.SkillGoalkeeperKey());
  EXPECT_FALSE(coach.SkillPhysicalKey());
  EXPECT_EQ(coach.StateType(), Skill::Attack | Skill::Motivation);
  EXPECT_EQ(changes, 1);
}

TEST(EmployeeModelTest, LevelTableTakesAServerLevelZeroAndTheFirstOfARepeatedLevel) {
  // The table's own level 0 takes the place of the empty entry, so the price at level 0 is 40.
  // Level 1 appears twice and the first wins, leaving two entries and a price of 100 rather than
  // 999.
  const std::vector<LevelInfo> levels = {Level(0, 5, 40, 1), Level(1, 30, 100, 2), Level(1, 99, 999, 99)};
  EmployeeModel coach(Coach(3), levels, Data(0));
  EXPECT_EQ(coach.LevelsInfo().size(), 2u);
  EXPECT_EQ(coach.UpgradePrice(), 40);
  ASSERT_NE(coach.GetLevel(1), nullptr);
  EXPECT_EQ(coach.GetLevel(1)->UpgradePrice, 100);
  EXPECT_EQ(coach.GetLevel(2), nullptr);
}

TEST(EmployeeModelTest, UpgradeLevelAndSkillCopies) {
  engine::TestDriver driver;
  EmployeeModel coach(Coach(3), kLevels);
  auto running = Data(1);
  running->UpgradeTime = engine::DateTime::FromUnixTimeSeconds(2'000'000'000);
  // The model has no data yet, so it adopts this object itself instead of copying it.
  coach.SetUpgrade(running);
  EXPECT_EQ(coach.PlayerData(), running);
  EXPECT_TRUE(coach.IsUpgrading());

  auto done = std::make_shared<UserData>();
  done->Level = 2;
  done->SkillAttack = 99;
  // With data already attached, only the upgrade state is taken over: the level becomes 2 and the
  // unset time ends the upgrade. The object stays the same and its attack skill stays 11, not the
  // 99 passed in.
  coach.SetUpgrade(done);
  EXPECT_EQ(coach.PlayerData(), running);
  EXPECT_EQ(coach.Level(), 2);
  EXPECT_FALSE(coach.IsUpgrading());
  EXPECT_EQ(coach.SkillAttack(), 11);

  // This overload copies all five skills, including those left unset, so defense drops from 12 to
  // 0.
  coach.SetSkills(*done);
  EXPECT_EQ(coach.SkillAttack(), 99);
  EXPECT_EQ(coach.SkillDefense(), 0);

  // Setting a level discards the old table, leaving this one entry without an empty level 0, and
  // resets the skills to zero.
  coach.SetLevel(Level(5, 10, 20, 30));
  EXPECT_EQ(coach.LevelsInfo().size(), 1u);
  EXPECT_EQ(coach.Level(), 5);
  EXPECT_EQ(coach.UpgradePrice(), 20);
  EXPECT_EQ(coach.SkillAttack(), 0);
}

TEST(EmployeeModelTest, StaffSortByTypeAndRecordsReadFromTheWire) {
  auto doctorInfo = Coach(3);
  doctorInfo->Id = Type::Doctor;
  EmployeeModel coach(Coach(3), kLevels);
  EmployeeModel doctor(doctorInfo, kLevels);
  EXPECT_LT(coach.CompareTo(doctor), 0);
  // The result is 2, not merely a positive sign, so callers should test against zero and not for
  // 1.
  EXPECT_EQ(doctor.CompareTo(coach), 2);

  const auto info = data::json::Deserialize<Info>(
      R"({"Id":2,"MaxLevel":10,"Bonus":0,"State":9,
          "Levels":[{"Level":1,"EmployeeId":2,"UpgradeTime":45,"UpgradePrice":300,"UnlockLevel":4,"TacticBonus":3}]})");
  ASSERT_TRUE(info) << info.Error;
  ASSERT_TRUE(info.Value.Levels);
  const LevelInfo& first = info.Value.Levels->front();
  // Gold is again two per minute: 2 * 45 = 90. The reward number is built from employee 2 and
  // level 1.
  EXPECT_EQ(first.UpgradeGoldPrice(), 90);
  EXPECT_EQ(first.RewardId(), 20001);
  EXPECT_EQ(first.TacticBonus, std::optional<std::int16_t>(3));
  // A bonus missing from the record stays empty, which keeps it distinct from a bonus of zero.
  EXPECT_FALSE(first.CashBoxBonus.has_value());
  // State arrives as a plain number and is read as combined flags, so 9 means two skills at once.
  EXPECT_EQ(info.Value.State, Skill::Attack | Skill::Motivation);
}

}  // namespace

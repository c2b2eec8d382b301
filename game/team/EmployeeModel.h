#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "data/enums/DataEnums.h"
#include "data/models/BaseGameEntityModel.h"
#include "data/records/team/EmployeeInfoModel.h"
#include "data/records/team/EmployeeLevelInfoModel.h"
#include "data/records/team/UserEmployeeDataModel.h"

namespace Tamvire::Game::Models::EPS {

// One staff member of the club: its catalogue entry, its level table and the
// club's own data of it, with the level and upgrade arithmetic. The level
// table always holds an entry for level 0, which the server may replace.
// A model without staff data (a clone) answers level 0 and skills of 0; the
// setters attach fresh staff data before they write.
class EmployeeModel final : public Base::BaseGameEntityModel {
 public:
  using Info = BrelloqDraskel::Data::InfoModels::EmployeeInfoModel;
  using LevelInfo = BrelloqDraskel::Data::InfoModels::EmployeeLevelInfoModel;
  using UserData = BrelloqDraskel::Data::DataModels::UserEmployeeDataModel;
  using Type = BrelloqDraskel::Data::Enums::EmployeeTypeEnum;
  using Skill = BrelloqDraskel::Data::Enums::EmployeeStateEnum;

  EmployeeModel(std::shared_ptr<Info> data, const std::vector<LevelInfo>& levelsInfo,
                std::shared_ptr<UserData> playerData = nullptr);

  using BaseGameEntityModel::Parse;
  // Rebuilds the level table: the empty level 0, then the server's levels by
  // their level number. The catalogue argument is not read.
  void Parse(const std::shared_ptr<Info>& data, const std::vector<LevelInfo>& levelsInfo);
  // Keeps the club's data of this staff member, tied to the catalogue entry.
  void Parse(std::shared_ptr<UserData> playerData);
  // The same catalogue and levels, without staff data.
  std::unique_ptr<EmployeeModel> Clone() const;

  Type Id() const;
  std::int32_t MaxLevel() const;
  std::int32_t CurrentBonusEffect() const;
  std::int32_t Level() const;
  Skill StateType() const;
  const LevelInfo* GetLevel(std::int32_t level) const;
  std::int64_t NextUpgradeTimeSeconds() const;
  // 0 when there is no further level.
  std::int32_t NextUpgradeLevel() const;
  std::int32_t UpgradePrice() const;
  std::int32_t UnlockLevel() const;
  std::int32_t UpgradeGoldPrice() const;

  std::int32_t SkillAttack() const { return playerData_ ? playerData_->SkillAttack : 0; }
  std::int32_t SkillDefense() const { return playerData_ ? playerData_->SkillDefense : 0; }
  std::int32_t SkillGoalkeeper() const { return playerData_ ? playerData_->SkillGoalkeeper : 0; }
  std::int32_t SkillMotivation() const { return playerData_ ? playerData_->SkillMotivation : 0; }
  std::int32_t SkillPhysical() const { return playerData_ ? playerData_->SkillPhysical : 0; }
  bool SkillAttackKey() const { return HasKey(Skill::Attack); }
  bool SkillDefenseKey() const { return HasKey(Skill::Defense); }
  bool SkillGoalkeeperKey() const { return HasKey(Skill::Goalkeeper); }
  bool SkillMotivationKey() const { return HasKey(Skill::Motivation); }
  bool SkillPhysicalKey() const { return HasKey(Skill::Physical); }

  std::optional<engine::DateTime> EndUpgradeTime() const override;

  void SetUpgrade(std::shared_ptr<UserData> playerData);
  void SetLevel(const LevelInfo& levelInfo);
  void SetSkills(const UserData& playerData);
  // The arguments come in the order attack, defense, motivation, goalkeeper,
  // physical.
  void SetSkills(std::int32_t bonusAttack, std::int32_t bonusDefense, std::int32_t bonusMotivation,
                 std::int32_t bonusGoalkeeper, std::int32_t bonusPhysical);
  void SetBonusSkill(Skill firstSkill, Skill secondSkill);

  // Staff sort by type.
  int CompareTo(const EmployeeModel& other) const;

  const std::shared_ptr<Info>& Data() const { return data_; }
  const std::shared_ptr<UserData>& PlayerData() const { return playerData_; }
  const std::map<std::int32_t, LevelInfo>& LevelsInfo() const { return levelsInfo_; }

 private:
  bool HasKey(Skill skill) const;
  UserData& EnsurePlayerData();

  std::shared_ptr<Info> data_;
  std::map<std::int32_t, LevelInfo> levelsInfo_;
  std::shared_ptr<UserData> playerData_;
};

}  // namespace Tamvire::Game::Models::EPS

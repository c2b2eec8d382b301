/*
 * Answers level, price and skill questions about one staff member by joining three sources: the
 * catalogue entry, a table of levels keyed by number, and the club's own record. Getters read
 * these at the moment of the call and fall back to 0 or an empty value when a source is missing.
 * The setters write into the club's record or replace it, then call Update. The catalogue entry
 * must be in place before either parse, since both take the staff id from it.
 */
#include "game/team/EmployeeModel.h"

#include "engine/log/Log.h"

namespace Tamvire::Game::Models::EPS {

EmployeeModel::EmployeeModel(std::shared_ptr<Info> data, const std::vector<LevelInfo>& levelsInfo,
                             std::shared_ptr<UserData> playerData)
    : BaseGameEntityModel(Base::EntityType::Personal), data_(std::move(data)) {
  Parse(data_, levelsInfo);
  if (playerData) Parse(std::move(playerData));
}

void EmployeeModel::Parse(const std::shared_ptr<Info>& /*data*/, const std::vector<LevelInfo>& levelsInfo) {
  levelsInfo_.clear();
  LevelInfo empty;
  if (data_) empty.EmployeeId = data_->Id;
  levelsInfo_.emplace(0, empty);
  // The table is keyed by level: a server level 0 takes the place of the
  // empty entry, and of a level sent twice only the first counts.
  bool serverLevelZero = false;
  for (const LevelInfo& level : levelsInfo) {
    if (level.Level == 0 && !serverLevelZero) {
      // The placeholder already occupies key 0, so emplace would refuse the server's entry;
      // assignment replaces it.
      levelsInfo_[0] = level;
      serverLevelZero = true;
      continue;
    }
    // emplace never overwrites, so a false result marks a repeated key. With levels 0, 1, 0 the
    // last entry ends up here and is refused.
    if (!levelsInfo_.emplace(level.Level, level).second)
      engine::Log::Warning("EmployeeModel: level {} is listed twice; the first entry is kept", level.Level);
  }
}

void EmployeeModel::Parse(std::shared_ptr<UserData> playerData) {
  if (!playerData) return;
  // The caller's own record is written to, not a copy: its catalogue link and id are overwritten
  // to match this model. Without a catalogue entry both stay as they came.
  if (data_) {
    playerData->Employee = data_;
    playerData->EmployeeId = data_->Id;
  }
  playerData_ = std::move(playerData);
  Update();
}

std::unique_ptr<EmployeeModel> EmployeeModel::Clone() const {
  // The constructor gets no levels, so it builds just the placeholder table, which is then
  // replaced by a full copy. The catalogue entry itself stays shared between both models.
  auto clone = std::make_unique<EmployeeModel>(data_, std::vector<LevelInfo>{});
  clone->levelsInfo_ = levelsInfo_;
  return clone;
}

EmployeeModel::Type EmployeeModel::Id() const { return data_ ? data_->Id : Type{}; }
std::int32_t EmployeeModel::MaxLevel() const { return data_ ? data_->MaxLevel : 0; }
std::int32_t EmployeeModel::CurrentBonusEffect() const { return data_ ? data_->Bonus : 0; }
std::int32_t EmployeeModel::Level() const { return playerData_ ? playerData_->Level : 0; }
EmployeeModel::Skill EmployeeModel::StateType() const { return playerData_ ? playerData_->BonusSkillFlag : Skill{}; }

const EmployeeModel::LevelInfo* EmployeeModel::GetLevel(std::int32_t level) const {
  const auto found = levelsInfo_.find(level);
  return found != levelsInfo_.end() ? &found->second : nullptr;
}

std::int64_t EmployeeModel::NextUpgradeTimeSeconds() const {
  const LevelInfo* entry = GetLevel(Level());
  // The current level's entry counts here, and its minutes become seconds: 90 gives 5400. Widening
  // before the multiplication keeps the product in 64 bits.
  return entry != nullptr ? static_cast<std::int64_t>(entry->UpgradeTime) * 60 : 0;
}

std::int32_t EmployeeModel::NextUpgradeLevel() const {
  const LevelInfo* entry = GetLevel(Level() + 1);
  return entry != nullptr ? entry->Level : 0;
}

std::int32_t EmployeeModel::UpgradePrice() const {
  const LevelInfo* entry = GetLevel(Level());
  return entry != nullptr ? entry->UpgradePrice : 0;
}

std::int32_t EmployeeModel::UnlockLevel() const {
  const LevelInfo* entry = GetLevel(Level());
  return entry != nullptr ? entry->UnlockLevel : 0;
}

std::int32_t EmployeeModel::UpgradeGoldPrice() const {
  const LevelInfo* entry = GetLevel(Level() + 1);
  return entry != nullptr ? entry->UpgradeGoldPrice() : 0;
}

bool EmployeeModel::HasKey(Skill skill) const {
  // Every bit of the asked skill must be set, so a combined value matches only when all its parts
  // are present.
  return playerData_ && (playerData_->BonusSkillFlag & skill) == skill;
}

std::optional<engine::DateTime> EmployeeModel::EndUpgradeTime() const {
  return playerData_ ? playerData_->UpgradeTime : std::nullopt;
}

EmployeeModel::UserData& EmployeeModel::EnsurePlayerData() {
  if (!playerData_) {
    playerData_ = std::make_shared<UserData>();
    if (data_) {
      playerData_->Employee = data_;
      playerData_->EmployeeId = data_->Id;
    }
  }
  return *playerData_;
}

void EmployeeModel::SetUpgrade(std::shared_ptr<UserData> playerData) {
  if (!playerData) return;
  if (!playerData_) {
    Parse(std::move(playerData));
    return;
  }
  // Copying just these two fields keeps the skills and bonus flag already held, and other holders
  // of the shared record see the change.
  playerData_->UpgradeTime = playerData->UpgradeTime;
  playerData_->Level = playerData->Level;
  Update();
}

// Leaves the table with this one entry and starts a new club record, so skills, bonus flag and
// upgrade time return to their defaults. After a call with level 5, NextUpgradeLevel looks for 6,
// finds nothing and gives 0.
void EmployeeModel::SetLevel(const LevelInfo& levelInfo) {
  levelsInfo_.clear();
  levelsInfo_.emplace(levelInfo.Level, levelInfo);
  auto fresh = std::make_shared<UserData>();
  fresh->Level = levelInfo.Level;
  Parse(std::move(fresh));
}

void EmployeeModel::SetSkills(const UserData& playerData) {
  UserData& own = EnsurePlayerData();
  own.SkillAttack = playerData.SkillAttack;
  own.SkillDefense = playerData.SkillDefense;
  own.SkillGoalkeeper = playerData.SkillGoalkeeper;
  own.SkillMotivation = playerData.SkillMotivation;
  own.SkillPhysical = playerData.SkillPhysical;
  Update();
}

void EmployeeModel::SetSkills(std::int32_t bonusAttack, std::int32_t bonusDefense, std::int32_t bonusMotivation,
                              std::int32_t bonusGoalkeeper, std::int32_t bonusPhysical) {
  UserData& own = EnsurePlayerData();
  own.SkillAttack = bonusAttack;
  own.SkillDefense = bonusDefense;
  own.SkillMotivation = bonusMotivation;
  own.SkillGoalkeeper = bonusGoalkeeper;
  own.SkillPhysical = bonusPhysical;
  Update();
}

void EmployeeModel::SetBonusSkill(Skill firstSkill, Skill secondSkill) {
  EnsurePlayerData().BonusSkillFlag = firstSkill | secondSkill;
  Update();
}

int EmployeeModel::CompareTo(const EmployeeModel& other) const {
  return static_cast<int>(Id()) - static_cast<int>(other.Id());
}

}  // namespace Tamvire::Game::Models::EPS

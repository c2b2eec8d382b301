#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "data/enums/DataEnums.h"
#include "data/json/Fields.h"
#include "data/records/team/EmployeeInfoModel.h"
#include "engine/types/DateTime.h"

namespace BrelloqDraskel::Data::DataModels {

// The club's own data of one staff member: its level, the end of a running
// upgrade, the five coach skills and which of them are key skills.
struct UserEmployeeDataModel {
  Enums::EmployeeTypeEnum EmployeeId{};
  std::shared_ptr<InfoModels::EmployeeInfoModel> Employee;
  std::int32_t Level = 0;
  // Empty while no upgrade runs.
  std::optional<engine::DateTime> UpgradeTime;
  Enums::EmployeeStateEnum BonusSkillFlag{};
  std::int32_t SkillAttack = 0;
  std::int32_t SkillDefense = 0;
  std::int32_t SkillGoalkeeper = 0;
  std::int32_t SkillMotivation = 0;
  std::int32_t SkillPhysical = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = UserEmployeeDataModel;
    return Fields(Field<&M::EmployeeId>("EmployeeId"), Field<&M::Employee>("Employee"), Field<&M::Level>("Level"),
                  Field<&M::UpgradeTime>("UpgradeTime"), Field<&M::BonusSkillFlag>("BonusSkillFlag"),
                  Field<&M::SkillAttack>("SkillAttack"), Field<&M::SkillDefense>("SkillDefense"),
                  Field<&M::SkillGoalkeeper>("SkillGoalkeeper"), Field<&M::SkillMotivation>("SkillMotivation"),
                  Field<&M::SkillPhysical>("SkillPhysical"));
  }
};

}  // namespace BrelloqDraskel::Data::DataModels

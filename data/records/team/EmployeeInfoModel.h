#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/enums/DataEnums.h"
#include "data/json/Fields.h"
#include "data/records/team/EmployeeLevelInfoModel.h"

namespace BrelloqDraskel::Data::InfoModels {

// The catalogue entry of one kind of staff member: its highest level, the
// value of its effect, its skill flags and its level table.
struct EmployeeInfoModel {
  Enums::EmployeeTypeEnum Id{};
  std::int32_t MaxLevel = 0;
  std::int32_t Bonus = 0;
  Enums::EmployeeStateEnum State{};
  std::shared_ptr<std::vector<EmployeeLevelInfoModel>> Levels;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = EmployeeInfoModel;
    return Fields(Field<&M::Id>("Id"), Field<&M::MaxLevel>("MaxLevel"), Field<&M::Bonus>("Bonus"),
                  Field<&M::State>("State"), Field<&M::Levels>("Levels"));
  }
};

}  // namespace BrelloqDraskel::Data::InfoModels

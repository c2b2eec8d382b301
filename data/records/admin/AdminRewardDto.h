#pragma once

#include <optional>

#include "data/json/Fields.h"
#include "data/records/progression/UserRewardDataModel.h"
#include "engine/types/DateTime.h"

namespace Network::Admin {

// One reward of a user's inbox as the administration lists it: the inbox
// record and, once taken, when (UTC).
struct AdminRewardDto : BrelloqDraskel::Data::DataModels::UserRewardDataModel {
  std::optional<engine::DateTime> TakenAt;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = AdminRewardDto;
    return Join(UserRewardDataModel::JsonFields(), Fields(Field<&T::TakenAt>("TakenAt")));
  }
};

}  // namespace Network::Admin

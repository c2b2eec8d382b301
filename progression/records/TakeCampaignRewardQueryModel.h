/*
 * Pairs the request for a campaign step's reward, made of the step and the reward type, with the
 * amounts that come back, each side listing its own JSON fields.
 */
#pragma once

#include <optional>

#include "data/enums/DataEnums.h"
#include "data/json/Fields.h"

namespace BrelloqDraskel::Data::QueryModels {

struct TakeCampaignRewardQueryModel {
  int Step = 0;
  Enums::CampaignRewardType RewardType{};

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&TakeCampaignRewardQueryModel::Step>("Step"),
                  Field<&TakeCampaignRewardQueryModel::RewardType>("RewardType"));
  }
};

}  // namespace BrelloqDraskel::Data::QueryModels

namespace BrelloqDraskel::Data::ResultModels {

struct TakeCampaignRewardResultModel {
  // All four amounts are optional, so an unset one differs from 0 and has to be tested before it
  // is read.
  std::optional<int> Gold;
  std::optional<int> Coins;
  std::optional<int> Stone;
  std::optional<int> Silver;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = TakeCampaignRewardResultModel;
    return Fields(Field<&T::Gold>("Gold"), Field<&T::Coins>("Coins"), Field<&T::Stone>("Stone"),
                  Field<&T::Silver>("Silver"));
  }
};

}  // namespace BrelloqDraskel::Data::ResultModels

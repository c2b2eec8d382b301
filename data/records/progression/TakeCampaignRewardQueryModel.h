/*
 * Pairs the request that claims a campaign reward with the record of what the claim granted. The
 * query names a step and a reward type; the result carries cards, players and four optional
 * amounts.
 */
#pragma once

#include <optional>

#include "data/enums/DataEnums.h"
#include "data/json/Fields.h"
#include "data/records/RecordSupport.h"
#include "data/records/team/UserTeamPlayerCardDataModel.h"
#include "data/records/team/UserTeamPlayerDataModel.h"

namespace BrelloqDraskel::Data::QueryModels {

struct TakeCampaignRewardQueryModel {
  int Step = 0;
  Enums::CampaignRewardType RewardType{};

  // The key is a separate string, so renaming a member leaves its JSON name unchanged, and a
  // member missing from this list has no mapping.
  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&TakeCampaignRewardQueryModel::Step>("Step"),
                  Field<&TakeCampaignRewardQueryModel::RewardType>("RewardType"));
  }
};

}  // namespace BrelloqDraskel::Data::QueryModels

namespace BrelloqDraskel::Data::ResultModels {

struct TakeCampaignRewardResultModel {
  Network::Data::SharedList<DataModels::UserTeamPlayerCardDataModel> Cards;
  Network::Data::SharedList<DataModels::UserTeamPlayerDataModel> Players;
  // An empty amount differs from a present 0; read it with value_or(0) when adding up.
  std::optional<int> Gold;
  std::optional<int> Coins;
  std::optional<int> Stone;
  std::optional<int> Silver;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = TakeCampaignRewardResultModel;
    return Fields(Field<&T::Cards>("Cards"), Field<&T::Players>("Players"), Field<&T::Gold>("Gold"),
                  Field<&T::Coins>("Coins"), Field<&T::Stone>("Stone"), Field<&T::Silver>("Silver"));
  }
};

}  // namespace BrelloqDraskel::Data::ResultModels

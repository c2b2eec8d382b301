#pragma once

// The sign-in reply carries the whole configuration, so its reader alone is
// as large to compile as a whole area. The readers of these members of it are
// compiled in KVServerRequestsSignInPartsReplies.cpp, the rest of it in
// KVServerRequestsSignInReplies.cpp. Each member's type is listed once.

#include "data/json/RecordType.h"
#include "data/records/SignInResultModel.h"

#define HOCKEY_SIGNIN_PART_TYPE(member) decltype(::BrelloqDraskel::Data::ResultModels::SignInResultModel::member)
#define HOCKEY_SIGNIN_PART_DECLARE(member) \
  extern template const ::data::json::ValueType& ::data::json::TypeOf<HOCKEY_SIGNIN_PART_TYPE(member)>();
#define HOCKEY_SIGNIN_PART_DEFINE(member) \
  template const ::data::json::ValueType& ::data::json::TypeOf<HOCKEY_SIGNIN_PART_TYPE(member)>();

#define HOCKEY_SIGNIN_PARTS(X) \
  X(ConfigurationInfo)         \
  X(PlatinumStudyItems)        \
  X(CardUpgradeLevels)         \
  X(TalentCardUpgradeLevels)   \
  X(RankInfo)                  \
  X(SaleOfferLegendaryInfo)    \
  X(SkillInfo)                 \
  X(TournamentInfo)            \
  X(CostRareCardInfo)          \
  X(EquipmentRareInfo)         \
  X(RewardAgentInfo)           \
  X(EquipmentViewInfo)         \
  X(TacticVariants)

HOCKEY_SIGNIN_PARTS(HOCKEY_SIGNIN_PART_DECLARE)

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/enums/DomainEnums.h"
#include "data/enums/NetworkEnums.h"
#include "data/json/Fields.h"
#include "engine/types/DateTime.h"

namespace Network::Admin {

// What a reward promo code grants (Player 0 ... PartyMaterial 6).
using RewardPromocodeRewardType = Network::Data::Enums::RewardPromocodeRewardType;

// A reward promo code to create: one reward kind (a player card of a rarity,
// or an amount of a balance), optionally for new teams only, in a period.
struct CreateRewardPromocodeRequest {
  // The code, upper-cased.
  std::string Code;
  RewardPromocodeRewardType Reward{};
  bool OnlyForNewTeams = false;
  // Replaces an existing code of the same text.
  bool ForceRewrite = false;
  std::optional<engine::DateTime> StartTime;
  engine::DateTime EndTime;
  // How much of the reward; for a player, how many cards.
  std::optional<int> Amount;
  // The player reward only.
  std::optional<JQW::Domain::Models::Enums::Rarity> PlayerRarity;
  // A platinum player's study level, above 0.
  std::optional<int> PlayerStudyLevel;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CreateRewardPromocodeRequest;
    return Fields(Field<&T::Code>("Code"), Field<&T::Reward>("Reward"), Field<&T::OnlyForNewTeams>("OnlyForNewTeams"),
                  Field<&T::ForceRewrite>("ForceRewrite"), Field<&T::StartTime>("StartTime"),
                  Field<&T::EndTime>("EndTime"), Field<&T::Amount>("Amount"), Field<&T::PlayerRarity>("PlayerRarity"),
                  Field<&T::PlayerStudyLevel>("PlayerStudyLevel"));
  }
};

// A money-and-gold promo code to create.
struct AdminCreatePromocodeRequest {
  std::string Name;
  // The code, upper-cased.
  std::string Body;
  std::optional<int> MoneyGift;
  std::optional<int> GoldGift;
  std::optional<int> AvailablePeriod;
  std::optional<engine::DateTime> StartDate;
  std::optional<engine::DateTime> ExpiredDate;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = AdminCreatePromocodeRequest;
    return Fields(Field<&T::Name>("Name"), Field<&T::Body>("Body"), Field<&T::MoneyGift>("MoneyGift"),
                  Field<&T::GoldGift>("GoldGift"), Field<&T::AvailablePeriod>("AvailablePeriod"),
                  Field<&T::StartDate>("StartDate"), Field<&T::ExpiredDate>("ExpiredDate"));
  }
};

// How often a promo code was redeemed. `Reward` is the reward kind's value
// (Player 0, Money 1, Gold 2, CityTokens 3, SoloTokens 4, CityVouchers 5,
// PartyMaterial 6).
struct AdminPromocodeUsageStatisticsDto {
  std::optional<int> Id;
  std::string Name;
  std::string Body;
  std::optional<int> ActivationsCount;
  std::optional<int> NewActivationsCount;
  int Reward = 0;
  bool OnlyForNewTeams = false;
  engine::DateTime StartTime;
  engine::DateTime EndTime;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = AdminPromocodeUsageStatisticsDto;
    return Fields(Field<&T::Id>("Id"), Field<&T::Name>("Name"), Field<&T::Body>("Body"),
                  Field<&T::ActivationsCount>("ActivationsCount"),
                  Field<&T::NewActivationsCount>("NewActivationsCount"), Field<&T::Reward>("Reward"),
                  Field<&T::OnlyForNewTeams>("OnlyForNewTeams"), Field<&T::StartTime>("StartTime"),
                  Field<&T::EndTime>("EndTime"));
  }
};

}  // namespace Network::Admin

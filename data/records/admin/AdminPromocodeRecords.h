#pragma once

#include <optional>
#include <string>

#include "data/json/Fields.h"
#include "engine/types/DateTime.h"

namespace Network::Admin {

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

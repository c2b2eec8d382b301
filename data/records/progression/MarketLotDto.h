/*
 * Describes a single shop lot as a flat record, keeping the price apart from the currency it is in
 * and the purchase limit apart from the team's purchases so far. It takes its currency type from
 * the party enums, so a change to those values reaches the shop too.
 */
#pragma once

#include <optional>

#include "data/enums/DomainEnums.h"
#include "data/enums/DtoEnums.h"
#include "data/json/Fields.h"
#include "data/records/party/PartyEnums.h"

namespace Network::Data::ResultModels::Dtos {

// One shop lot: its price in one currency, what it contains and how often a
// team may take it.
struct MarketLotDto {
  int Id = 0;
  std::optional<double> Price;
  // Value-initialised to 0, which matches no named currency, so an unset currency is not mistaken
  // for Money.
  Network::Data::DataModels::Party::CurrencyType Currency{};
  MarketItemType LotType{};
  int VipPoints = 0;
  int Quantity = 0;
  std::optional<int> QuantityPlayers;
  // Either number can be absent, so check both for presence before comparing them; an absent limit
  // is not a limit of 0.
  std::optional<int> PurchaseLimit;
  std::optional<int> UserPurchasesCount;
  std::optional<JQW::Domain::Models::Enums::Rarity> Rarity;
  MarketItemGroup LotGroup{};

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = MarketLotDto;
    return Fields(Field<&T::Id>("Id"), Field<&T::Price>("Price"), Field<&T::Currency>("Currency"),
                  Field<&T::LotType>("LotType"), Field<&T::VipPoints>("VipPoints"),
                  Field<&T::Quantity>("Quantity"), Field<&T::QuantityPlayers>("QuantityPlayers"),
                  Field<&T::PurchaseLimit>("PurchaseLimit"),
                  Field<&T::UserPurchasesCount>("UserPurchasesCount"), Field<&T::Rarity>("Rarity"),
                  Field<&T::LotGroup>("LotGroup"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos

#pragma once

#include <optional>
#include <string>

#include "data/json/Fields.h"
#include "data/records/RecordSupport.h"
#include "engine/types/DateTime.h"
#include "data/records/progression/MarketLotDto.h"

namespace Network::Data::ResultModels::Dtos {

// The group of shop lots that an activated promo code opened, until it ends.
struct MarketPromotionsDto {
  std::string ActivatedPromocode;
  std::optional<engine::DateTime> PromotionTimeEnd;
  Network::Data::SharedList<MarketLotDto> MarketLots;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = MarketPromotionsDto;
    return Fields(Field<&T::ActivatedPromocode>("ActivatedPromocode"),
                  Field<&T::PromotionTimeEnd>("PromotionTimeEnd"), Field<&T::MarketLots>("MarketLots"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos

#pragma once

#include <cstdint>

#include "data/json/Fields.h"

namespace BrelloqDraskel::Data::InfoModels {

// A formation: its counts of attackers, halfbacks and defenders, and its price.
struct TacticVariantInfoModel {
  std::int16_t Id = 0;
  std::uint8_t Attackers = 0;
  std::int16_t Halfbacks = 0;
  std::int16_t Defenders = 0;
  std::int32_t Price = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = TacticVariantInfoModel;
    return Fields(Field<&T::Id>("Id"), Field<&T::Attackers>("Attackers"), Field<&T::Halfbacks>("Halfbacks"),
                  Field<&T::Defenders>("Defenders"), Field<&T::Price>("Price"));
  }
};

}  // namespace BrelloqDraskel::Data::InfoModels

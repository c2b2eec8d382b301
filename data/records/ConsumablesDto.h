#pragma once

#include <optional>

#include "data/json/Fields.h"
#include "data/records/RecordSupport.h"
#include "engine/types/Guid.h"

namespace Network::Data::ResultModels::Dtos {

// The new use counts after consumables were spent (hub message
// "ConsumablesRealizedMessage").
struct ConsumablesDto {
  // One item of the matching kind and its new use count.
  struct LightModel {
    engine::Guid Id;
    std::optional<int> Count;

    static constexpr auto JsonFields() {
      using namespace data::json;
      return Fields(Field<&LightModel::Id>("Id"), Field<&LightModel::Count>("Count"));
    }
  };

  SharedList<LightModel> Equipment;
  SharedList<LightModel> Cards;
  SharedList<LightModel> Contracts;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&ConsumablesDto::Equipment>("Equipment"), Field<&ConsumablesDto::Cards>("Cards"),
                  Field<&ConsumablesDto::Contracts>("Contracts"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos

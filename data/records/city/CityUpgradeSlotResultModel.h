#pragma once

#include <memory>

#include "data/records/city/CityDto.h"
#include "data/json/Fields.h"
#include "data/records/PlayerDto.h"
#include "data/records/RecordSupport.h"

namespace Network::Data::ResultModels {

// The answer of a slot upgrade; Player is null when no player stands in the
// slot.
struct CityUpgradeSlotResultModel {
  std::shared_ptr<Network::Data::DataModels::CitySlotDto> Slot;
  std::shared_ptr<JQW::Application::Managers::DTOs::PlayerDto> Player;
  Network::Data::SharedList<bool> CityEchelonsOpen;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CityUpgradeSlotResultModel;
    return Fields(Field<&T::Slot>("Slot"), Field<&T::Player>("Player"),
                  Field<&T::CityEchelonsOpen>("CityEchelonsOpen"));
  }
};

}  // namespace Network::Data::ResultModels

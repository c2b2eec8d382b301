/*
 * Carries the three possible parts of a video's reward, a pack, a currency change and energy, each
 * of which can be absent independently of the others.
 */
#pragma once

#include <memory>
#include <optional>

#include "data/json/Fields.h"
#include "data/records/PackDto.h"
#include "data/records/RewardRecords.h"

namespace Network::Data::ResultModels::Dtos {

// What a watched video granted.
struct CinemaRewardDto {
  // Copies of the record share the same pack and currency objects, while Energy is copied by
  // value.
  std::shared_ptr<PackDto> Pack;
  std::shared_ptr<JQW::Application::Managers::DTOs::ChangeCurrencyDto> Currency;
  std::optional<int> Energy;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&CinemaRewardDto::Pack>("Pack"), Field<&CinemaRewardDto::Currency>("Currency"),
                  Field<&CinemaRewardDto::Energy>("Energy"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos

#pragma once

#include <memory>

#include "data/json/Fields.h"
#include "data/records/matches/Season3X3TeamDto.h"
#include "data/records/matches/SeasonTeamDto.h"
#include "data/records/RecordCodecs.h"

namespace Network::Data::ResultModels::Dtos {

// The reply of the season request: each season is absent while it is not active.
struct SeasonInfoResponse {
  std::shared_ptr<SeasonTeamResponseDto> Season;
  std::shared_ptr<DataModels::Season3X3TeamDto> Season3X3;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = SeasonInfoResponse;
    return Fields(Field<&T::Season>("Season"), Field<&T::Season3X3>("Season3X3"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos

// A server reply read in the facade and in tests: its reader and writer are
// compiled once, in SeasonInfoResponse.cpp.
HOCKEY_RECORD_CODEC_ELSEWHERE(::Network::Data::ResultModels::Dtos::SeasonInfoResponse)

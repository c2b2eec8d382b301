#pragma once

#include <optional>

#include "data/json/Fields.h"
#include "data/records/MatchRecords.h"

namespace Network::Data::ResultModels::Dtos {

// The current match of the 3x3 season: the match with the rating changes of
// both sides, the same four values a completed match reports.
struct CallMatch : JQW::Application::Managers::DTOs::Battles::Match {
  double Delta = 0;
  double DeltaOp = 0;
  std::optional<int> Rating;
  std::optional<int> RatingOp;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CallMatch;
    return Join(Match::JsonFields(),
                          Fields(Field<&T::Delta>("Delta"), Field<&T::DeltaOp>("DeltaOp"),
                                 Field<&T::Rating>("Rating"), Field<&T::RatingOp>("RatingOp")));
  }
};

}  // namespace Network::Data::ResultModels::Dtos

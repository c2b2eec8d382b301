#pragma once

#include <cstdint>

#include "data/json/Fields.h"
#include "engine/types/DateTime.h"

namespace BrelloqDraskel::Data::DataModels {

// The free pack's availability: the free-pack reply and a member of the
// sign-in reply.
struct FreePackDataModel {
  engine::DateTime AvailableTimer;
  bool IsAvailable = false;

  // The video option is not offered; the server does not send it either.
  std::int64_t AvailableVideoShow() const { return 0; }

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = FreePackDataModel;
    return Fields(Field<&T::AvailableTimer>("AvailableTimer"), Field<&T::IsAvailable>("IsAvailable"),
                  Computed<&T::AvailableVideoShow>("AvailableVideoShow"));
  }
};

}  // namespace BrelloqDraskel::Data::DataModels

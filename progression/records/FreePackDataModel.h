/*
 * Carries the free pack's timer and availability flag, and maps just these two to JSON under their
 * member names; a record that has not been filled reads as unavailable.
 */
#pragma once

#include <cstdint>

#include "data/json/Fields.h"
#include "engine/types/DateTime.h"

namespace BrelloqDraskel::Data::DataModels {

// Free pack availability.
struct FreePackDataModel {
  engine::DateTime AvailableTimer;
  bool IsAvailable = false;

  // Not a wire field: always 0.
  std::int64_t AvailableVideoShow() const { return 0; }

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&FreePackDataModel::AvailableTimer>("AvailableTimer"),
                  Field<&FreePackDataModel::IsAvailable>("IsAvailable"));
  }
};

}  // namespace BrelloqDraskel::Data::DataModels

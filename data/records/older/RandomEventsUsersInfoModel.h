#pragma once

#include <cstdint>
#include <optional>

#include "data/json/Fields.h"

namespace BrelloqDraskel::Data::InfoModels {

// The random events of three kinds still available to a user: strong
// reception (kind 0), offside (kind 1) and forwarding (kind 2), with Length
// as their total. The counters ending in Used are carried, never changed.
struct RandomEventsUsersInfoModel {
  std::int32_t StrongReception = 0;
  std::int32_t Offside = 0;
  std::int32_t Forwarding = 0;
  std::int32_t StrongReceptionUsed = 0;
  std::int32_t OffsideUsed = 0;
  std::int32_t ForwardingUsed = 0;
  std::int32_t Length = 0;

  // Sets Length to the sum of the three counts.
  void RecalcAvailable();
  // Uses up one available event and returns its kind, or nothing when no
  // kind has a count of at least 1. With a Length of 4 or more the kind is
  // drawn at random among those available, otherwise the first available in
  // kind order is taken.
  std::optional<std::int32_t> GetNewRandomEvent();

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = RandomEventsUsersInfoModel;
    return Fields(Field<&M::StrongReception>("StrongReception"), Field<&M::Offside>("Offside"),
                  Field<&M::Forwarding>("Forwarding"), Field<&M::StrongReceptionUsed>("StrongReceptionUsed"),
                  Field<&M::OffsideUsed>("OffsideUsed"), Field<&M::ForwardingUsed>("ForwardingUsed"),
                  Field<&M::Length>("Length"));
  }
};

}  // namespace BrelloqDraskel::Data::InfoModels

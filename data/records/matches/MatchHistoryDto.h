/*
 * Holds finished matches and their clubs with optional members, so that a missing value stays
 * distinct from zero or false.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/json/Fields.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"

namespace Network::Data::ResultModels::Dtos {

// One club of a finished match.
struct MatchPlayerHistoryDto {
  engine::Guid UserId;
  // Test for a value before reading: an empty optional is not a score of 0, and dereferencing it
  // is undefined behaviour.
  std::optional<int> Goals;
  std::string TeamName;
  std::optional<int> LogoId;
  std::optional<float> LogoColor;
  std::optional<float> LogoSaturation;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = MatchPlayerHistoryDto;
    return Fields(Field<&T::UserId>("UserId"), Field<&T::Goals>("Goals"), Field<&T::TeamName>("TeamName"),
                  Field<&T::LogoId>("LogoId"), Field<&T::LogoColor>("LogoColor"),
                  Field<&T::LogoSaturation>("LogoSaturation"));
  }
};

// One finished match. Players holds the two clubs in no fixed order.
struct MatchHistoryDto {
  std::optional<bool> IsBullites;
  // Has three states. A bare test in an if asks whether a value is present, so a stored false
  // still passes it.
  std::optional<bool> IsUserWins;
  std::optional<engine::DateTime> StartTime;
  std::vector<MatchPlayerHistoryDto> Players;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = MatchHistoryDto;
    return Fields(Field<&T::IsBullites>("IsBullites"), Field<&T::IsUserWins>("IsUserWins"),
                  Field<&T::StartTime>("StartTime"), Field<&T::Players>("Players"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos

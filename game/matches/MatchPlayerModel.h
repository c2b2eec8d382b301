#pragma once

#include <cstdint>
#include <string>

#include "data/json/Fields.h"
#include "engine/types/Guid.h"

namespace Tamvire::Game::Models {

// One side of an older single-rival match as the rink view draws it: the
// club's user id, name and logo.
struct MatchPlayerModel {
  engine::Guid UserId;
  std::string TeamName;
  std::int32_t LogoId = 0;
  float LogoColor = 0;
  float LogoSaturation = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = MatchPlayerModel;
    return Fields(Field<&M::UserId>("UserId"), Field<&M::TeamName>("TeamName"), Field<&M::LogoId>("LogoId"),
                  Field<&M::LogoColor>("LogoColor"), Field<&M::LogoSaturation>("LogoSaturation"));
  }
};

}  // namespace Tamvire::Game::Models

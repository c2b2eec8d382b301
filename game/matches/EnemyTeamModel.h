#pragma once

#include <cstdint>
#include <string>

#include "data/json/Fields.h"
#include "engine/types/Guid.h"

namespace Tamvire::Game::Models {

// A rival club offered for an older single-rival match.
struct EnemyTeamModel {
  engine::Guid UserId;
  std::int32_t Level = 0;
  std::string Name;
  // The reward in percent: positive for a stronger rival, negative for a
  // weaker one, 0 for an equal one.
  std::int32_t LevelAward = 0;
  std::int32_t LogoId = 0;
  float LogoColor = 0;
  float LogoSaturation = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = EnemyTeamModel;
    return Fields(Field<&M::UserId>("UserId"), Field<&M::Level>("Level"), Field<&M::Name>("Name"),
                  Field<&M::LevelAward>("LevelAward"), Field<&M::LogoId>("LogoId"), Field<&M::LogoColor>("LogoColor"),
                  Field<&M::LogoSaturation>("LogoSaturation"));
  }
};

}  // namespace Tamvire::Game::Models

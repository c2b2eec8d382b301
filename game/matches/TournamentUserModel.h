#pragma once

#include <cstdint>
#include <string>

#include "engine/types/Guid.h"

namespace Tamvire::Game::Models {

// A cup participant as the rink view draws it: the club's user id, name and
// logo. The cup screens fill it from their own records.
struct TournamentUserModel {
  engine::Guid UserId;
  std::string Name;
  std::int32_t LogoId = 0;
  float LogoColor = 0;
  float LogoSaturation = 0;
};

}  // namespace Tamvire::Game::Models

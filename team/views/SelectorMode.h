#pragma once

#include <cstdint>

namespace Tamvire::Game::Views::Pages {

// Which team a line change concerns: the club's lines, the season team or
// the 3x3 season team. The team page's player selection takes it with the
// role and the Id of the player to replace.
enum class SelectorMode : std::int32_t { Common = 0, Season = 1, Season3X3 = 2 };

}  // namespace Tamvire::Game::Views::Pages

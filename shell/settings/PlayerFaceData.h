#pragma once

#include <map>
#include <memory>
#include <utility>

#include "data/enums/DomainEnums.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Settings {

// The player face asset: card backgrounds by rarity, for players and for
// staff, and the colour of each role state.
struct PlayerFaceData {
  // The state of a player in his role, as the card's colour shows it.
  enum class State : int { Normal = 0, Selected = 1, Unavailable = 2 };

  std::map<std::pair<JQW::Domain::Models::Enums::Rarity, bool>, std::shared_ptr<const engine::Sprite>> backgrounds;
  std::map<State, engine::Color> roleStateColors;
};

}  // namespace Tamvire::Game::Settings

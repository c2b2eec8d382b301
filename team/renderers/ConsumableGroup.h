#pragma once

#include "data/enums/DomainEnums.h"
#include "data/records/team/ConsumableType.h"

namespace Tamvire::Game::Views::Renderers {

// One line of the sell-many list: the free consumables of one kind and
// rarity, and whether the player picked them for sale.
struct ConsumableGroup {
  Network::Data::QueryModels::ConsumableType Type{};
  JQW::Domain::Models::Enums::Rarity Rarity{};
  int Count = 0;
  bool IsSelected = false;
};

}  // namespace Tamvire::Game::Views::Renderers

#pragma once

#include <memory>
#include <vector>

#include "data/enums/DomainEnums.h"
#include "data/enums/ISlotPlayer.h"
#include "engine/types/Guid.h"

namespace Tamvire::Game::Controllers {
class EPSController;
}

// The candidate pools and rules the development dialogs share: which cards a
// study, an excellence source or a melt may consume, in which order.
namespace Tamvire::Game::Views::DevelopmentPools {

using SlotPlayer = std::shared_ptr<Network::Data::Interfaces::ISlotPlayer>;
using Role = JQW::Domain::Models::Enums::Role;

// The flag the platinum cells read before marking a further candidate; the
// platinum study view and the excellence selector set it when they open a
// list and on every selection.
struct PlatinumSelection {
  static inline bool CanSelectMore = false;
};

// The collection's players that are not placeholders, then the trainers and
// then the presidents without a slot (slot absent or -1); with
// `presidentsFirst` the presidents come before the trainers.
std::vector<SlotPlayer> CollectionAndFreeStaff(const Controllers::EPSController& squad, bool presidentsFirst = false);
// Whether a card's role fits a source rule: the study pseudo-roles (any
// player, any staff, the studied card's role, anyone) or exactly that role.
bool FitsRole(Role rule, Role role, Role studied);
// Rating highest first (unrated last), then rarity highest first, then role
// lowest first; a stable sort.
void SortByRatingRarityRole(std::vector<SlotPlayer>& list);
// Whether one of the club's available contracts names the player.
bool HasContract(const Controllers::EPSController& squad, const engine::Guid& id);

}  // namespace Tamvire::Game::Views::DevelopmentPools

// The consumables side of the team page: the slots of the player card and the
// collection's consumables tab.

#include "team/views/EPSPage.h"

namespace Tamvire::Game::Views::Pages {

void EPSPage::FillCardSlots(const PlayerModel&) {}

void EPSPage::ShowCollectionConsumables(bool) {}

}  // namespace Tamvire::Game::Views::Pages

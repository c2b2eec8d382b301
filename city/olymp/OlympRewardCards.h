#pragma once

#include "common/olymp/OlympRewardsHolder.h"

namespace Tamvire::Game::Views::OlympRewardCards {

// Draws a granted ladder reward the way the team page draws it, into the
// reward block a Fill has just shown: the card of the granted player (or of
// the trainer, else the president, for a staff reward) in the player frame,
// and the icon of the first granted contract, equipment or card in the
// consumable holder. The block itself lives below the team's renderers, so
// the ladder page adds the pictures. A reward without the record the type
// names shows no card. Earlier cards of the block are replaced.
void Show(OlympRewardsHolder& holder, const OlympRewardsHolder::OlympBotDto& bot,
          const OlympRewardsHolder::OlympRewardDto& reward);

// The name of the picture's object under its holder.
inline constexpr const char* CardName = "Card";

}  // namespace Tamvire::Game::Views::OlympRewardCards

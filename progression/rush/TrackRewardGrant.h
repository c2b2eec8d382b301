#pragma once

#include "data/records/RewardRecords.h"
#include "engine/ui/Rect.h"

namespace Tamvire::Game::Views {

// Shows what a taken rush or fuss reward granted: the career data and the
// club information are marked stale; the currencies fly from `point`; cards,
// contracts or equipment (no player list) join the squad and open the reveal
// (the talents reveal when the first card is of excellence rarity); a player
// list, even an empty one, joins the squad and opens the reveal from
// `ownRect`. Answers whether a flight started, so the caller knows whether a
// landing will follow.
bool GrantTrackReward(const Network::Data::ResultModels::Dtos::RushTakenRewardDto& result, engine::Rect point,
                      engine::Rect ownRect, bool useFlyCount);

}  // namespace Tamvire::Game::Views

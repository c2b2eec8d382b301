#pragma once

#include "data/records/RewardRecords.h"
#include "engine/core/Vector.h"
#include "engine/ui/Rect.h"

namespace Tamvire::Game::Views {

// Shows a season reward the club has just received, after a won ladder
// match or a taken 3x3 reward. The team information is marked stale; the
// currency flies to its counters; cards, contracts and equipment or people
// (players, trainers, presidents) are merged into the squad and revealed:
// consumables alone in the talents reveal when the first card is an
// Excellence one, else in the pack reveal, and anything with people in the
// pack reveal. Closing a reveal refreshes the collection lists. Each caller
// says where the effects start. Main thread only.
class SeasonRewardReveal {
 public:
  using SeasonRewardDto = Network::Data::ResultModels::Dtos::SeasonRewardDto;

  struct Origins {
    // Where the flying currency starts, in screen coordinates.
    engine::Vector2 flyFrom;
    // Where the reveal of consumables alone starts.
    engine::Rect consumablesFrom;
    // Where the reveal of a reward with people starts.
    engine::Rect peopleFrom;
  };

  static void Show(const SeasonRewardDto& reward, const Origins& origins);
};

}  // namespace Tamvire::Game::Views

/*
 * Stateless rules for step rewards: IsLocked combines the stage flags with the threshold that
 * ThresholdIndex finds, and TakeEventKey picks the event.
 */
#include "game/progression/RushTrack.h"

namespace Tamvire::Game::Models::RushTrack {

std::optional<std::size_t> ThresholdIndex(int rewardId, std::size_t thresholdCount) {
  int index = -1;
  // Each range subtracts its own marker, so 23, 123 and 1023 all give index 1 (2 - 1, 12 - 11, 102
  // - 101).
  if (rewardId >= 1000) {
    index = rewardId / 10 - 101;
  } else if (rewardId >= 100) {
    index = rewardId / 10 - 11;
  } else if (rewardId >= 0) {
    index = rewardId / 10 - 1;
  }
  // Ids such as 5 or 105 give -1 and name no step.
  if (index < 0 || static_cast<std::size_t>(index) >= thresholdCount) return std::nullopt;
  return static_cast<std::size_t>(index);
}

bool IsLocked(int rewardId, bool stage2Unlocked, bool stage3Unlocked, const std::vector<int>& levels,
              double points) {
  const int stage = StageOf(rewardId);
  if (stage == 2 && !stage2Unlocked) return true;
  if (stage == 3 && !stage3Unlocked) return true;
  const auto index = ThresholdIndex(rewardId, levels.size());
  if (!index) return true;
  // Points equal to the threshold already open the reward.
  return levels[*index] > points;
}

std::string_view TakeEventKey(bool isFussReward, NavigationPageTypes selectedPage) {
  if (isFussReward) return FussTakeEvent;
  if (selectedPage == NavigationPageTypes::Season3X3) return Season3X3TakeEvent;
  if (selectedPage == NavigationPageTypes::Party) return PartyTakeEvent;
  return RushTakeEvent;
}

}  // namespace Tamvire::Game::Models::RushTrack

#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "shell/navigation/NavigationPageTypes.h"

namespace Tamvire::Game::Models::RushTrack {

// A step reward's id carries its stage in the last digit and its step behind
// a leading marker: 12, 112 and 1012 are all the first step's stage 2. The
// zero-based threshold index, or none when the id names no step or a step
// beyond `thresholdCount`.
std::optional<std::size_t> ThresholdIndex(int rewardId, std::size_t thresholdCount);

// The stage digit (1, 2 or 3 on the server's ids).
constexpr int StageOf(int rewardId) { return rewardId % 10; }

// Whether a rush, 3x3 or party reward cannot be taken: its stage is closed,
// its threshold lies above the points, or its id names no threshold.
bool IsLocked(int rewardId, bool stage2Unlocked, bool stage3Unlocked, const std::vector<int>& levels,
              double points);

// The bus event a reward row raises when pressed: a fuss reward's whatever
// the page, else by the page the row is shown on.
std::string_view TakeEventKey(bool isFussReward, NavigationPageTypes selectedPage);

inline constexpr std::string_view FussTakeEvent = "Quest.TakeReward";
inline constexpr std::string_view Season3X3TakeEvent = "Page3X3.TakeReward";
inline constexpr std::string_view PartyTakeEvent = "Party.TakeRushReward";
inline constexpr std::string_view RushTakeEvent = "Rush.TakeReward";

}  // namespace Tamvire::Game::Models::RushTrack

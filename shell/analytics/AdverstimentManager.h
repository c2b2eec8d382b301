#pragma once

namespace Tamvire::Game::Analytics {

// The older advert facade. A rewarded view cannot be offered through it, so it
// answers false rather than a reward the player never watched.
class AdverstimentManager {
 public:
  AdverstimentManager() = delete;
  static bool ShowRewardAd() { return false; }
};

}  // namespace Tamvire::Game::Analytics

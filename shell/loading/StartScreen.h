#pragma once

namespace Tamvire::Game::Loading {

// The team-creation screen's flag that the loading screen reads: a team has
// just been created, so the first-run popup opens instead of the e-mail
// popup. The team-creation screen sets it; the loading screen clears it.
class StartScreen {
 public:
  StartScreen() = delete;

  static inline bool JustCreated = false;
};

}  // namespace Tamvire::Game::Loading

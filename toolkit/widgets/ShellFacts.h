#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/ui/Color.h"

namespace Tamvire::Game::UI {

// The few facts of the application shell that toolkit widgets need: the match
// controller's timer update, the tutorial state, the platinum-study star
// colours and whether the loading screen has gone. The toolkit cannot reach the shell, so the shell fills these at
// start-up and tests set them. Each fact is filled on its own; an unfilled
// fact answers as described at its reader. Main thread only.
class ShellFacts {
 public:
  using MatchTimerUpdate = std::function<void(std::string_view mode)>;
  using TutorialPassed = std::function<bool()>;
  using StudyColors = std::array<engine::Color, 3>;

  ShellFacts() = delete;

  static void SetMatchTimerManualUpdate(MatchTimerUpdate update);
  static void SetIsTutorialPassed(TutorialPassed passed);
  static void SetPlatinumStudyColors(std::optional<StudyColors> colors);
  // Set by the main scene's loading screen when it goes.
  static void SetLoadingScreenGone(bool gone);
  // Empties every fact (tests, reload).
  static void Reset();

  // Tells the match controller that a match timer ran out ("accept" or
  // "finish"). Unfilled: nothing but a warning.
  static void MatchTimerManualUpdate(std::string_view mode);
  // Unfilled: true, as the shell always reports.
  static bool IsTutorialPassed();
  // The star colour of study levels 1-5 (0), 6-10 (1) and 11 up (2). Unfilled
  // or out of range: white.
  static engine::Color PlatinumStudyColor(int index);
  // Whether the main scene's loading screen has gone. Unfilled: false.
  static bool LoadingScreenGone();
};

}  // namespace Tamvire::Game::UI

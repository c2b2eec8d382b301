#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Color.h"
#include "engine/ui/UiMaterial.h"

namespace Tamvire::Game::UI {

// The few facts of the application shell that toolkit widgets need: the match
// controller's timer update, the tutorial state, the platinum-study star
// colours, whether the loading screen has gone, the player's animation and
// blur switches and the interface blur and hue-saturation assets. The toolkit cannot reach the shell, so the shell fills these at
// start-up and tests set them. Each fact is filled on its own; an unfilled
// fact answers as described at its reader. Main thread only.
class ShellFacts {
 public:
  using MatchTimerUpdate = std::function<void(std::string_view mode)>;
  using TutorialPassed = std::function<bool()>;
  using StudyColors = std::array<engine::Color, 3>;
  using Switch = std::function<bool()>;
  using MaterialSource = std::function<std::shared_ptr<engine::UiMaterial>()>;
  using ShaderSource = std::function<std::string()>;

  ShellFacts() = delete;

  static void SetMatchTimerManualUpdate(MatchTimerUpdate update);
  static void SetIsTutorialPassed(TutorialPassed passed);
  static void SetPlatinumStudyColors(std::optional<StudyColors> colors);
  // Set by the main scene's loading screen when it goes.
  static void SetLoadingScreenGone(bool gone);
  // The player's settings, read at each call.
  static void SetAnimationsOn(Switch on);
  static void SetBlurOn(Switch on);
  // Whether the game offers interface blur at all, its blur material and the
  // shader name of its hue-saturation-alpha material.
  static void SetBlurUI(Switch available);
  static void SetBlurMaterial(MaterialSource material);
  static void SetHsvShader(ShaderSource shader);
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
  // Unfilled: on.
  static bool AnimationsOn();
  // Unfilled: off.
  static bool BlurOn();
  // Unfilled: unavailable.
  static bool BlurUI();
  // Unfilled or null: one shared material of the engine's blur shader.
  static std::shared_ptr<engine::UiMaterial> BlurMaterial();
  // Unfilled or empty: the engine's hue-saturation shader.
  static std::string HsvShader();
};

}  // namespace Tamvire::Game::UI

#pragma once

#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Loading {

// The look of the splash, the loading screen and the reload overlay.
// Pictures are loaded through engine::Resources::LoadSprite, so a missing
// file draws as a flat rectangle.
struct LoadingStyle {
  // The splash: a logo in the middle of a dark screen.
  static constexpr engine::Color SplashBackground{0.04f, 0.07f, 0.13f, 1};
  static constexpr std::string_view SplashLogoSprite = "UI/splash_logo";
  static constexpr engine::Color SplashLogoColor{0.85f, 0.9f, 1, 1};
  static constexpr engine::Vector2 SplashLogoSize{640, 360};

  // The loading screen: above the scenes' canvases, below the sign-in overlay.
  static constexpr int LoadingSortingOrder = 90;
  static constexpr std::string_view BackgroundPrefix = "loading";
  static constexpr engine::Color Shade{0.05f, 0.08f, 0.15f, 1};
  static constexpr std::string_view LoadingKey = "game.common.loading";
  static constexpr float LoadingFontSize = 40;
  // Where the sign-in overlay draws its own "Loading..." (PreloaderStyle):
  // while both are up the two texts lie on each other and read as one,
  // clear of the overlay's spinner above them.
  static constexpr float LabelBottomInset = 260;
  static constexpr float LabelHeight = 60;
  static constexpr engine::Vector2 ProgressSize{720, 28};
  static constexpr float ProgressBottomInset = 220;
  static constexpr engine::Color ProgressColor{0.3f, 0.75f, 1, 1};
  static constexpr engine::Color ProgressTrack{1, 1, 1, 0.15f};

  // The reload overlay: above the loading screen, below the sign-in overlay.
  static constexpr int ReloadSortingOrder = 95;
  static constexpr engine::Color ReloadPanel{0.04f, 0.07f, 0.13f, 1};

  // The intro clip in the sound manager's music library.
  static constexpr std::string_view IntroClip = "intro";
};

}  // namespace Tamvire::Game::Loading

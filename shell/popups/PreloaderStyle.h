#pragma once

#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Popups {

// The look of the preloader and of the sign-in overlay with its service
// windows. Pictures are loaded through engine::Resources::LoadSprite, so a
// missing file draws as a flat rectangle of the given size.
struct PreloaderStyle {
  // The preloader: a dimmed cover that catches every tap, a spinner in the middle.
  static constexpr engine::Color PreloaderCover{0, 0, 0, 0.55f};
  static constexpr std::string_view SpinnerSprite = "UI/spinner";
  static constexpr engine::Color SpinnerColor{1, 1, 1, 0.9f};
  static constexpr engine::Vector2 SpinnerSize{160, 160};

  // The sign-in overlay: drawn above the scene's other canvases.
  static constexpr int OverlaySortingOrder = 100;
  static constexpr std::string_view LoadingKey = "game.common.loading";
  static constexpr float LoadingFontSize = 40;
  static constexpr float LoadingBottomInset = 260;
  static constexpr float LoadingHeight = 60;
  static constexpr engine::Vector2 OverlaySpinnerSize{96, 96};
  static constexpr float OverlaySpinnerBottomInset = 340;

  // A service window: a cover over the whole screen and a panel with its text.
  static constexpr engine::Color WindowCover{0, 0, 0, 0.8f};
  static constexpr std::string_view PanelSprite = "UI/panel";
  static constexpr engine::Color PanelColor{0.12f, 0.16f, 0.24f, 1};
  static constexpr engine::Vector2 PanelSize{900, 560};
  static constexpr float TextFontSize = 44;
  static constexpr float TextPadding = 60;
  static constexpr float VersionFontSize = 30;
  static constexpr float VersionHeight = 50;
  static constexpr engine::Color VersionColor{0.7f, 0.74f, 0.8f, 1};

  static constexpr std::string_view TechWorksKey = "game.main.popup.techworks";
  static constexpr std::string_view YouBannedKey = "game.main.popup.youBanned";
  static constexpr std::string_view ObsoleteVersionKey = "game.common.newbuild";
};

}  // namespace Tamvire::Game::Popups

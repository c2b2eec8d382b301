#pragma once

#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Views::Pages {

// Sizes, colours and texts of the main scene's placeholder pages and of its
// tab bar, in the canvas's reference pixels (1080 x 1920).
struct PagesStyle {
  static constexpr engine::Color PageBackground{0.09f, 0.14f, 0.22f, 1};
  static constexpr float TitleHeight = 220;
  static constexpr float TitleFontSize = 72;
  static constexpr engine::Color TitleColor{1, 1, 1, 1};

  static constexpr engine::Vector2 FeatureButtonSize{640, 150};
  static constexpr engine::Color FeatureButtonColor{0.20f, 0.45f, 0.75f, 1};
  static constexpr float FeatureButtonFontSize = 44;
  static constexpr std::string_view ClosedFeatureText = "Closed feature";

  static constexpr float TabBarHeight = 170;
  static constexpr engine::Color TabBarBackground{0.05f, 0.08f, 0.13f, 1};
  static constexpr float TabInset = 10;
  static constexpr engine::Color TabColor{0.16f, 0.26f, 0.40f, 1};
  static constexpr float TabFontSize = 40;
  static constexpr engine::Color TabTextColor{1, 1, 1, 1};
};

}  // namespace Tamvire::Game::Views::Pages

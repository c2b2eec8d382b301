/*
 * Keeps the template names, measures and colours in one place, so that code registering a template
 * and code requesting it can share the same key.
 */
#pragma once

#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Views::Elections {

// Template names, sizes and colours of the moderators page and its rows.
struct ElectionsStyle {
  static constexpr std::string_view PageTemplate = "Pages/Moderators";
  static constexpr std::string_view CandidateRowTemplate = "Moderators/CandidateRow";
  static constexpr std::string_view ModeratorRowTemplate = "Moderators/ModeratorRow";

  // Header, tabs and status stack from the top: 110 + 110 + 100 puts the area beneath them at 320.
  static constexpr float HeaderHeight = 110;
  static constexpr float TabHeight = 110;
  static constexpr float StatusHeight = 100;
  static constexpr float RowWidth = 1040;
  static constexpr float RowHeight = 130;
  static constexpr float RowSpacing = 8;
  // A 96 high logo in a 130 high row leaves 17 above and below when centred.
  static constexpr engine::Vector2 LogoSize{96, 96};
  static constexpr float BarWidth = 300;
  static constexpr float BarHeight = 24;
  static constexpr float FontSize = 36;
  static constexpr float SmallFontSize = 28;

  static constexpr engine::Color Background{0.09f, 0.12f, 0.18f, 1};
  static constexpr engine::Color Panel{0.15f, 0.20f, 0.29f, 1};
  static constexpr engine::Color Row{0.18f, 0.24f, 0.34f, 1};
  // The vote button's unselected colour is derived from this one at half opacity.
  static constexpr engine::Color Button{0.22f, 0.36f, 0.58f, 1};
  static constexpr engine::Color ToggleOn{0.30f, 0.52f, 0.85f, 1};
  static constexpr engine::Color Bar{0.10f, 0.13f, 0.20f, 1};
  static constexpr engine::Color BarFill{0.95f, 0.75f, 0.20f, 1};
  static constexpr engine::Color Text{1, 1, 1, 1};
  static constexpr engine::Color Dim{0.70f, 0.75f, 0.82f, 1};
};

}  // namespace Tamvire::Game::Views::Elections

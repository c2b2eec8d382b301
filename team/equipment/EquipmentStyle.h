/*
 * Holds the compile-time look shared by the older equipment views; the template builders and the
 * level or rank block read it.
 */
#pragma once

#include <string_view>

#include "engine/ui/Color.h"
#include "toolkit/utils/Color32.h"

namespace Tamvire::Game::Views::Renderers {

// Colours, sizes and template names of the older team equipment views.
struct EquipmentStyle {
  static constexpr std::string_view RowTemplate = "Equipment/EqpAvailableRenderer";
  static constexpr std::string_view CaptionTemplate = "Equipment/EquipmentCaptionRenderer";
  static constexpr std::string_view ItemTemplate = "Equipment/Equipment";

  static constexpr ZRTools::Utils::Color32 ReadyRequirements{109, 212, 0, 255};
  // Components here are fractions of one, so byte values are divided by 255, unlike the Color32
  // above.
  static constexpr engine::Color ProfiShine{32 / 255.0f, 126 / 255.0f, 1, 1};
  static constexpr engine::Color PremiumShine{1, 0, 0, 1};
  static constexpr engine::Color UltraShine{1, 1, 1, 1};
  static constexpr engine::Color Text{1, 1, 1, 1};
  static constexpr engine::Color Panel{0.14f, 0.17f, 0.24f, 1};
  static constexpr engine::Color Button{0.16f, 0.45f, 0.85f, 1};

  // BuildCaption puts the progress bar at top 150, directly below a caption of this height.
  static constexpr float CaptionHeight = 150;
  static constexpr float CaptionHeightWithProgress = 201;
  static constexpr float RowWidth = 1000;
  static constexpr float RowHeight = 220;
  static constexpr float FontSize = 26;
};

}  // namespace Tamvire::Game::Views::Renderers

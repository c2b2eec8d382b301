/*
 * Constants shared by the code that lays out the consumables views; offsets here are plain
 * distances, and the layout code negates those measured downwards from the top.
 */
#pragma once

#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Consumables {

// Sizes, colours and texts of the consumables views of the team page.
struct ConsumablesStyle {
  static constexpr float FontSize = 30;
  static constexpr engine::Vector2 PickerPanelSize{900, 1400};
  static constexpr engine::Vector2 ChooserSize{380, 70};
  static constexpr engine::Vector2 ButtonSize{300, 80};
  static constexpr engine::Vector2 ToggleSize{240, 70};
  static constexpr float ListTop = 260;
  static constexpr float TabTop = 560;
  static constexpr float RowHeight = 120;
  static constexpr float SlotStep = 105;
  // Adopted card rows are topped up to this many slots; slots built from scratch loop to a literal
  // 10, so the two have to change together.
  static constexpr int CaptainCardSlots = 10;
  static constexpr float SlotsY = 260;
  static constexpr engine::Color ShadeColor{0, 0, 0, 0.7f};
  static constexpr engine::Color PanelColor{0.1f, 0.13f, 0.18f, 1};
  static constexpr engine::Color ListColor{0.08f, 0.1f, 0.14f, 1};
  static constexpr engine::Color ButtonColor{0.2f, 0.3f, 0.45f, 1};
  static constexpr engine::Color MarkColor{0.95f, 0.75f, 0.2f, 1};
  static constexpr engine::Color CloseColor{0.7f, 0.2f, 0.2f, 1};
  static constexpr engine::Color UpgradeColor{0.5f, 0.3f, 0.75f, 1};
  // Text keys, not texts: they go through the locale lookup before they are shown.
  static constexpr std::string_view EmptyPickerKey = "jqw.eps.consumables.empty";
  static constexpr std::string_view EmptyListKey = "consumables.empty";
  static constexpr std::string_view UpgradeKey = "jqw.popups.team.upgradeConsumable";
  static constexpr std::string_view SaleFixture = "Club/GetTeamDetails";
};

}  // namespace Tamvire::Game::Consumables

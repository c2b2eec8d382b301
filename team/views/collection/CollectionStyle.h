#pragma once

#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Views {

// Names, sizes and colours of the team page's collection list, its filter bar
// and the select-a-player view. Placeholder art: flat colours.
struct CollectionStyle {
  static constexpr std::string_view FilterBarTemplate = "Team/FilterBar";
  static constexpr std::string_view SelectRowTemplate = "Team/SelectPlayerRow";

  static constexpr engine::Color PanelColor{0.1f, 0.13f, 0.2f, 1};
  static constexpr engine::Color ButtonColor{0.2f, 0.45f, 0.8f, 1};
  static constexpr engine::Color TabColor{0.16f, 0.3f, 0.55f, 1};
  static constexpr engine::Color MarkColor{1, 0.75f, 0.1f, 1};
  static constexpr engine::Color DarkTextColor{0.1f, 0.1f, 0.15f, 1};
  static constexpr engine::Color CatcherColor{0, 0, 0, 0.01f};
  static constexpr engine::Color ListColor{0.12f, 0.16f, 0.24f, 1};
  static constexpr engine::Color RowColor{0.14f, 0.18f, 0.27f, 1};
  static constexpr engine::Color InputColor{0.05f, 0.07f, 0.1f, 1};
  static constexpr float FontSize = 26;
  static constexpr float SmallFontSize = 22;

  // The collection area under the packs: the three tabs, then the filter bar
  // and the list (or the consumables tab's views in their place).
  static constexpr float AreaTop = 560;
  static constexpr engine::Vector2 TabSize{300, 64};
  static constexpr float TabsHeight = 80;
  static constexpr float FilterHeight = 80;
  static constexpr float CellHeight = 210;
  static constexpr float CellSpacing = 6;

  // The filter bar: four openers and OK in one row; the lists unfold below.
  static constexpr engine::Vector2 OpenerSize{220, 64};
  static constexpr engine::Vector2 OkSize{120, 64};
  static constexpr engine::Vector2 ArrowSize{24, 24};
  static constexpr float ListRowHeight = 56;
  static constexpr float ListWidth = 300;
  static constexpr engine::Vector2 RangePanelSize{300, 200};
  static constexpr engine::Vector2 InputSize{240, 56};
  static constexpr float ClosedSpacing = -64;
  static constexpr float OpenSpacing = 27;
  static constexpr float UnfoldSeconds = 0.25f;

  // The select-a-player view.
  static constexpr engine::Vector2 SelectRowSize{900, 210};
  static constexpr engine::Vector2 ToggleSize{560, 56};
};

}  // namespace Tamvire::Game::Views

#pragma once

#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Views {

// Names, sizes and colours of the team page. Placeholder art: flat colours.
struct EPSPageStyle {
  static constexpr std::string_view PageTemplate = "Pages/EPS";

  static constexpr engine::Color PageColor{0.08f, 0.1f, 0.14f, 1};
  static constexpr engine::Color PanelColor{0.1f, 0.13f, 0.2f, 1};
  static constexpr engine::Color ButtonColor{0.2f, 0.45f, 0.8f, 1};
  static constexpr engine::Color BlueColor{0.15f, 0.35f, 0.85f, 1};
  static constexpr engine::Color RedColor{0.8f, 0.2f, 0.2f, 1};
  static constexpr engine::Color DailyColor{0.2f, 0.6f, 0.3f, 1};
  static constexpr engine::Color MarkColor{1, 0.75f, 0.1f, 1};
  static constexpr engine::Color ShadeColor{0, 0, 0, 0.7f};
  static constexpr engine::Color OverlayColor{0, 0, 0, 0.7f};

  // The lines: tabs, then a row with the captain's label, the preset
  // choice and the links, then the field.
  static constexpr engine::Vector2 TabSize{300, 70};
  static constexpr float TabsTop = 20;
  static constexpr float ControlsTop = 110;
  static constexpr engine::Vector2 ControlSize{260, 64};
  // The collection and team information links between them.
  static constexpr engine::Vector2 LinkSize{250, 64};
  static constexpr engine::Vector2 PointsMarkSize{24, 24};
  static constexpr float ContentTop = 190;
  static constexpr float FieldScale = 0.8f;
  static constexpr float FontSize = 26;

  // The select-player popup.
  static constexpr engine::Vector2 SelectPanelSize{960, 1200};

  // The collection side: the packs row and the tours album.
  static constexpr engine::Vector2 PackSize{300, 260};
  static constexpr float PacksY = -250;
  static constexpr engine::Vector2 PriceSize{260, 40};
  // A price or reward: the currency's icon and the number.
  static constexpr engine::Vector2 MoneySize{130, 40};
  static constexpr engine::Vector2 MoneyIconSize{34, 34};
  static constexpr std::string_view CoinSprite = "ui/icons/coin";
  static constexpr std::string_view SeasonCoinSprite = "ui/icons/season_coin";
  static constexpr engine::Color CoinColor{1.00f, 0.82f, 0.25f, 1};
  static constexpr engine::Color SeasonCoinColor{0.75f, 0.45f, 0.95f, 1};
  static constexpr float AlbumTop = 560;
  static constexpr engine::Vector2 TourCardSize{150, 200};
  static constexpr float TourCardStep = 150;
  static constexpr float TourTeamY = -300;
};

}  // namespace Tamvire::Game::Views

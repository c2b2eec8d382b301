#pragma once

#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Views::Pages {

// Sizes, colours, texts and template names of the rating page and its rows.
struct RatingStyle {
  static constexpr std::string_view PageTemplate = "Pages/Rating";
  static constexpr std::string_view RowTemplate = "Rating/Row";
  static constexpr std::string_view CaptainRowTemplate = "Rating/CaptainRow";

  static constexpr float HeaderHeight = 110;
  static constexpr float TabHeight = 110;
  static constexpr float ToolsHeight = 120;
  static constexpr float RowHeight = 120;
  static constexpr float RowSpacing = 8;
  static constexpr float RowWidth = 1040;
  static constexpr engine::Vector2 LogoSize{96, 96};
  static constexpr engine::Vector2 FaceSize{100, 110};
  static constexpr engine::Vector2 SpinnerSize{120, 120};
  static constexpr engine::Vector2 ArrowSize{40, 40};
  static constexpr float FontSize = 36;
  static constexpr float SmallFontSize = 28;
  // Seconds of real time between the last keystroke and the search.
  static constexpr float SearchDelay = 0.3f;
  // The appear animation of the row i starts i times this many seconds after a refill.
  static constexpr float AppearStep = 0.02f;
  static constexpr float SpinnerTurnSeconds = 0.7f;

  static constexpr engine::Color Background{0.09f, 0.12f, 0.18f, 1};
  static constexpr engine::Color Panel{0.15f, 0.20f, 0.29f, 1};
  static constexpr engine::Color Row{0.18f, 0.24f, 0.34f, 1};
  // Light enough that the dim texts of the own row stay readable over it.
  static constexpr engine::Color Selection{0.95f, 0.75f, 0.20f, 0.25f};
  static constexpr engine::Color Button{0.22f, 0.36f, 0.58f, 1};
  static constexpr engine::Color ToggleOn{0.30f, 0.52f, 0.85f, 1};
  static constexpr engine::Color Input{0.95f, 0.95f, 0.97f, 1};
  static constexpr engine::Color InputText{0.08f, 0.08f, 0.10f, 1};
  // The search field's hint: grey, yet dark enough to read on the light field.
  static constexpr engine::Color InputHint{0.38f, 0.40f, 0.46f, 1};
  static constexpr engine::Color Text{1, 1, 1, 1};
  static constexpr engine::Color Dim{0.70f, 0.75f, 0.82f, 1};
  static constexpr engine::Color Mark{0.95f, 0.75f, 0.20f, 1};
  static constexpr engine::Color Spinner{1, 1, 1, 0.8f};
};

}  // namespace Tamvire::Game::Views::Pages

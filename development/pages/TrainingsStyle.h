/*
 * Compile-time constants that the template builders of the trainings page read for layout, colour
 * and lookup. The template names tie two sides together: a builder is registered under a name, and
 * the page or row that creates instances stores the same name in an engine::Template. The band
 * heights are summed to place the parts of the page, so they depend on one another.
 */
#pragma once

#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Views {

// Sizes, colours, names and timings of the trainings page, its rows and its
// popups.
struct TrainingsStyle {
  static constexpr std::string_view PageTemplate = "Pages/Training";
  static constexpr std::string_view RowTemplate = "Trainings/TrainingItemRenderer";
  static constexpr std::string_view EffectRowTemplate = "Trainings/TrainingItemRendererActiveEffect";
  static constexpr std::string_view EffectLineTemplate = "Trainings/TrainingItemRendererEffect";
  static constexpr std::string_view EffectIconTemplate = "Trainings/TrainingEffectItemRenderer";

  // Sounds.
  static constexpr std::string_view StartSound = "starttraining";
  static constexpr std::string_view FinishForGoldSound = "finishforgold";

  // Timings, in seconds.
  static constexpr float AppearStep = 0.04f;
  static constexpr float ShrinkDuration = 0.5f;
  static constexpr float IconHideDuration = 1.0f;
  static constexpr float TapGuard = 0.3f;
  static constexpr float CompleteAllGuard = 1.0f;

  // The top bands stack: the effects panel starts at 120, the tabs at 120 + 110 = 230 and the list
  // at 230 + 90 = 320. Changing one height moves everything below it.
  static constexpr float HeaderHeight = 120;
  static constexpr float EffectsPanelHeight = 110;
  static constexpr float TabsHeight = 90;
  // Used twice: as the height of the complete-all block and as the bottom inset of the list, which
  // keeps the two from overlapping.
  static constexpr float FooterHeight = 150;
  static constexpr float RowHeight = 300;
  static constexpr float RowWidth = 1000;
  static constexpr float EffectLineHeight = 44;
  static constexpr float RowSpacing = 12;
  static constexpr engine::Vector2 RowIconSize{150, 150};
  static constexpr engine::Vector2 EffectIconSize{70, 70};
  static constexpr engine::Vector2 LineIconSize{36, 36};
  static constexpr float TitleFontSize = 40;
  static constexpr float TextFontSize = 32;
  static constexpr float SmallFontSize = 26;

  static constexpr engine::Color Background{0.11f, 0.14f, 0.2f, 1};
  static constexpr engine::Color Row{0.18f, 0.22f, 0.3f, 1};
  static constexpr engine::Color Panel{0.14f, 0.18f, 0.25f, 1};
  static constexpr engine::Color Text{1, 1, 1, 1};
  static constexpr engine::Color DarkText{0.1f, 0.1f, 0.15f, 1};
  static constexpr engine::Color StartButton{0.25f, 0.6f, 0.3f, 1};
  // ButtonAt compares its colour with this one and InstantButton to choose a dark label. Another
  // light button colour gets white text unless it is added to that test.
  static constexpr engine::Color FinishButton{0.85f, 0.6f, 0.15f, 1};
  static constexpr engine::Color InstantButton{0.9f, 0.75f, 0.2f, 1};
  static constexpr engine::Color Tab{0.25f, 0.3f, 0.4f, 1};
  static constexpr engine::Color Progress{0.3f, 0.7f, 1, 1};
  static constexpr engine::Color IconBuff{0.67f, 1, 0.54f, 1};
  static constexpr engine::Color IconDebuff{1, 0.33f, 0.33f, 1};

  // The names tests and callers find the parts by.
  static constexpr std::string_view EventsTabName = "TrainingsTab";
  static constexpr std::string_view EffectsTabName = "EffectsTab";
  static constexpr std::string_view RefreshButtonName = "RefreshButton";
  static constexpr std::string_view CompleteAllButtonName = "CompleteAllButton";
  static constexpr std::string_view StartButtonName = "StartButton";
  static constexpr std::string_view FinishButtonName = "FinishButton";
  static constexpr std::string_view InstantButtonName = "InstantButton";
  static constexpr std::string_view CashPriceName = "CashPrice";
};

}  // namespace Tamvire::Game::Views

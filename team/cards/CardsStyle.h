/*
 * Holds compile-time constants only, so including it adds no state and nothing has to be set up or
 * called in order. The members are static constexpr, which makes them usable without an object and
 * in constant expressions. Changing a value takes effect only in code that is rebuilt.
 */
#pragma once

#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Views {

// Names, sizes and colours of the player card and the small team widgets.
// Placeholder art: flat colours.
struct CardsStyle {
  // These names are views of string literals, so they stay valid for the whole run and can be kept
  // without a copy.
  static constexpr std::string_view PlayerCardTemplate = "Team/PlayerCard";
  static constexpr std::string_view SkillRowTemplate = "Team/PlayerCardSkillRow";
  static constexpr std::string_view PowerToastTemplate = "Team/PowerToast";

  // Colour channels run from 0 to 1 with alpha last, so a last value of 1 is opaque and 0.08 is
  // barely visible.
  static constexpr engine::Color PanelColor{0.1f, 0.13f, 0.2f, 1};
  static constexpr engine::Color BlockColor{0.14f, 0.18f, 0.27f, 1};
  static constexpr engine::Color ButtonColor{0.2f, 0.45f, 0.8f, 1};
  static constexpr engine::Color StudyColor{0.55f, 0.75f, 0.95f, 1};
  static constexpr engine::Color ExcellenceColor{0.85f, 0.3f, 0.85f, 1};
  static constexpr engine::Color CloseColor{0.8f, 0.2f, 0.2f, 1};
  static constexpr engine::Color BarBackColor{0, 0, 0, 0.5f};
  static constexpr engine::Color BarColor{0.95f, 0.7f, 0.1f, 1};
  static constexpr engine::Color GlossColor{1, 1, 1, 0.3f};
  static constexpr engine::Color MarkColor{1, 0.75f, 0.1f, 1};
  static constexpr engine::Color PreviewColor{1, 1, 1, 0.08f};
  static constexpr engine::Color ProfColor{0.21f, 0.87f, 0.27f, 1};
  static constexpr engine::Color ToastBackColor{0, 0, 0, 0.6f};

  static constexpr float FontSize = 28;
  static constexpr float SmallFontSize = 24;
  static constexpr engine::Vector2 CardSize{1000, 1600};
  // A SwipePlayers on a rect of this width gets a travel of 760 - 80 = 680, so a release short of
  // about 227 springs back.
  static constexpr engine::Vector2 SwipeAreaSize{760, 420};
  static constexpr float RendererScale = 1.8f;
  static constexpr engine::Vector2 LineSize{460, 44};
  static constexpr engine::Vector2 ButtonSize{220, 70};
  static constexpr engine::Vector2 StepButtonSize{90, 160};
  static constexpr engine::Vector2 CornerButtonSize{80, 80};
  static constexpr engine::Vector2 CaptainBlockSize{900, 200};
  static constexpr engine::Vector2 BarSize{600, 30};
  static constexpr float BarInset = 10;
  static constexpr engine::Vector2 NotifSize{24, 24};
  static constexpr float SlotStep = 115;
  static constexpr engine::Vector2 SkillRowSize{900, 52};
  // PlayerCardView keeps its staff skills and card slots in vectors, so its type does not fix
  // these counts.
  static constexpr int StaffRows = 6;
  static constexpr int CardSlots = 4;
  static constexpr engine::Vector2 ToastSize{300, 80};
  // PowerToast drives the anchored y of its _rect between -100 and 100, so an offset set on that
  // same rect would not survive the first toast.
  static constexpr float ToastY = -260;
  static constexpr float ToastFontSize = 44;

  // The two small popups.
  static constexpr engine::Color ShadeColor{0, 0, 0, 0.7f};
  static constexpr engine::Color YesColor{0.2f, 0.65f, 0.3f, 1};
  static constexpr engine::Color NoColor{0.55f, 0.2f, 0.2f, 1};
  static constexpr engine::Color FieldColor{1, 1, 1, 0.15f};
  static constexpr engine::Color HandleColor{1, 0.75f, 0.1f, 1};
  static constexpr engine::Vector2 PopupPanelSize{800, 600};
  static constexpr engine::Vector2 FieldSize{600, 70};
  static constexpr engine::Vector2 SliderSize{600, 40};
  static constexpr std::string_view SettingsPlayerFixture = "Club/get-playerdetails";
};

}  // namespace Tamvire::Game::Views

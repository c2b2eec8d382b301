/*
 * Holds the look of the team creation screen and the rename popup as compile-time constants, so
 * nothing here runs or keeps state. The y values are offsets from the parent's top edge, negative
 * and growing more negative downwards. The builders in StartWidgets take shared sizes and colours
 * straight from here, while positions reach them as arguments. The positions are not computed from
 * one another, so a changed height or y has to be followed through the values below it by hand.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Start {

// Sizes, colours, texts and sprite names of the team creation screen, in the
// canvas's reference pixels (1080 x 1920, y from the top edge down).
struct StartStyle {
  static constexpr engine::Color Background{0.06f, 0.09f, 0.16f, 1};
  static constexpr engine::Color FieldColor{0.16f, 0.22f, 0.34f, 1};
  static constexpr engine::Color TextColor{1, 1, 1, 1};
  static constexpr engine::Color HintColor{0.7f, 0.75f, 0.85f, 1};
  static constexpr engine::Color ErrorColor{0.9f, 0.2f, 0.2f, 1};
  static constexpr engine::Color ButtonColor{0.18f, 0.55f, 0.3f, 1};
  static constexpr engine::Color ArrowColor{0.25f, 0.35f, 0.55f, 1};
  static constexpr engine::Color DotActive{1, 1, 1, 1};
  static constexpr engine::Color DotInactive{1, 1, 1, 0.3f};

  static constexpr float FontSize = 44;
  static constexpr float TitleFontSize = 60;
  static constexpr float Width = 800;
  static constexpr float FieldHeight = 110;
  static constexpr int NameLimit = 20;
  static constexpr int AgentLimit = 9;

  static constexpr float TitleY = -120;
  // With a field height of 110 the name field covers -280 to -390 and the agent field -460 to
  // -570, which leaves 10 above the hint.
  static constexpr float NameY = -280;
  static constexpr float AgentY = -460;
  static constexpr float HintY = -580;
  static constexpr float StripY = -700;
  static constexpr float StripHeight = 420;
  // Both the width of the strip's view and that of one page, so a single page fills the view at
  // rest.
  static constexpr float PageWidth = 360;
  // The same place BuildLogoStrip works out for the dots from the strip: -700 - 420 - 20 = -1140.
  // Moving or resizing the strip changes that result but not this constant.
  static constexpr float DotsY = -1140;
  static constexpr float DotSize = 24;
  static constexpr float HueY = -1240;
  static constexpr float SaturationY = -1350;
  static constexpr float SliderHeight = 60;
  static constexpr float SliderCaptionFontSize = 32;
  static constexpr engine::Color SliderCaptionColor{0.2f, 0.24f, 0.34f, 1};
  static constexpr float ContinueY = -1520;
  static constexpr float PlayY = -1680;
  static constexpr engine::Vector2 ButtonSize{600, 120};
  static constexpr engine::Vector2 ArrowSize{110, 160};
  static constexpr engine::Vector2 SpinnerSize{120, 120};

  static constexpr std::string_view TitleKey = "game.start.title";
  static constexpr std::string_view NameHintKey = "game.start.namehint";
  static constexpr std::string_view AgentHintKey = "game.start.agenthint";
  static constexpr std::string_view AgentRewardKey = "game.start.agentreward";
  static constexpr std::string_view ContinueKey = "game.start.continue";
  static constexpr std::string_view PlayKey = "game.start.play";
  static constexpr std::string_view HueCaptionKey = "game.start.logo.hue";
  static constexpr std::string_view SaturationCaptionKey = "game.start.logo.saturation";
  static constexpr std::string_view SpinnerSprite = "ui/spinner";
  // The rename popup: y below the panel's top edge, the menus' controls
  // below their menu's top edge.
  static constexpr engine::Vector2 RenamePanelSize{960, 1480};
  static constexpr float RenameTitleY = -40;
  static constexpr float RenameTabsY = -150;
  static constexpr engine::Vector2 RenameTabSize{420, 110};
  // Tabs of 110 placed at -150 end at -260, 30 above the menus; a menu of 900 then ends at -1190,
  // 20 above the price.
  static constexpr float RenameMenuY = -290;
  static constexpr engine::Vector2 RenameMenuSize{920, 900};
  static constexpr float RenameFieldY = -60;
  static constexpr float RenameMarkY = -190;
  static constexpr float RenameStripY = -20;
  // Inside the menu the strip ends at -440 and its dots at -484, so the hue slider starts 76
  // lower.
  static constexpr float RenameHueY = -560;
  static constexpr float RenameSaturationY = -660;
  static constexpr float RenameChangeY = -760;
  static constexpr float RenamePriceY = -1210;
  static constexpr float RenameCloseY = -1330;
  static constexpr engine::Color RenameNameBackground{0.12f, 0.2f, 0.3f, 1};
  static constexpr engine::Color RenameLogoBackground{0.2f, 0.14f, 0.3f, 1};
  static constexpr engine::Color RenameTabColor{0.25f, 0.3f, 0.42f, 1};
  static constexpr engine::Color RenameTabSelected{0.95f, 0.7f, 0.2f, 0.45f};
  static constexpr engine::Color CloseColor{0.55f, 0.22f, 0.22f, 1};
  static constexpr std::string_view RenameTitleKey = "game.main.popup.changeteamname.title";
  static constexpr std::string_view RenameNameTabKey = "game.main.popup.changeteamname.name";
  static constexpr std::string_view RenameLogoTabKey = "game.main.popup.changeteamname.logo";
  static constexpr std::string_view RenameChangeKey = "game.main.popup.changeteamname.change";
  static constexpr std::string_view CloseKey = "game.common.closebutton";
  // The number of entries sets the number of pages and dots and the width of the scrolled content:
  // four give 4 * 360 = 1440.
  static constexpr std::array<std::string_view, 4> LogoSprites = {"Logos/logo_0", "Logos/logo_1", "Logos/logo_2",
                                                                  "Logos/logo_3"};
};

}  // namespace Tamvire::Game::Start

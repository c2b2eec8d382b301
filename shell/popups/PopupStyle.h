#pragma once

#include <string_view>

#include "engine/core/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Popups {

// Sizes, colours, texts and timings of the shell's popup templates and of
// the popup show and hide animation.
struct PopupStyle {
  // The full-screen shade behind a popup; it also keeps taps off the pages.
  static constexpr engine::Color ShadeColor{0, 0, 0, 0.6f};
  static constexpr engine::Color PanelColor{0.13f, 0.16f, 0.22f, 1};
  static constexpr engine::Vector2 PanelSize{900, 760};
  static constexpr int PanelPadding = 40;
  static constexpr float PanelSpacing = 24;

  static constexpr float TitleFontSize = 52;
  static constexpr float TitleHeight = 90;
  // A title or text too long for its line shrinks down to this size (two
  // title lines fit the title's height at it).
  static constexpr float TitleMinFontSize = 34;
  static constexpr float TextMinFontSize = 26;
  static constexpr engine::Color TitleColor{1, 0.85f, 0.3f, 1};
  static constexpr float TextFontSize = 38;
  static constexpr float TextHeight = 240;
  static constexpr engine::Color TextColor{1, 1, 1, 1};

  // The row of value counters (a text beside an icon).
  static constexpr int ControlCount = 2;
  static constexpr std::string_view ControlName = "TextIconControl";
  static constexpr float ControlsHeight = 70;
  static constexpr float ControlFontSize = 36;
  static constexpr engine::Vector2 ControlIconSize{56, 56};

  static constexpr float ButtonsHeight = 110;
  static constexpr float ButtonSpacing = 30;
  static constexpr float ButtonFontSize = 36;
  static constexpr engine::Color YesColor{0.2f, 0.62f, 0.3f, 1};
  static constexpr engine::Color YesAltColor{0.2f, 0.45f, 0.75f, 1};
  static constexpr engine::Color NoColor{0.55f, 0.22f, 0.22f, 1};
  static constexpr engine::Color ButtonTextColor{1, 1, 1, 1};
  static constexpr std::string_view YesKey = "game.common.ok";
  static constexpr std::string_view NoKey = "game.common.closebutton";

  // Object names the popup classes and their callers rely on.
  static constexpr std::string_view PanelName = "Popup";
  static constexpr std::string_view TitleName = "Title";
  static constexpr std::string_view TextName = "Text";
  static constexpr std::string_view YesName = "Yes";
  static constexpr std::string_view YesAltName = "YesAlt";
  static constexpr std::string_view NoName = "No";
  static constexpr std::string_view ButtonLabelName = "Label";
  // Holders, found by name through SetHolderVisibility and GetHolder.
  static constexpr std::string_view ControlsHolder = "Controls";
  static constexpr std::string_view ButtonsHolder = "Buttons";

  // Show: the shade fades in while the panel grows to full size with a
  // slight overshoot; hide: the reverse, quicker. On unscaled time, so a
  // paused game still opens and closes its dialogs.
  static constexpr float ShowSeconds = 0.25f;
  static constexpr float HideSeconds = 0.18f;
  static constexpr float HiddenScale = 0.8f;
  static constexpr engine::Ease ShowEase = engine::Ease::OutBack;
  static constexpr engine::Ease HideEase = engine::Ease::InQuad;
};

}  // namespace Tamvire::Game::Popups

#pragma once

#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Account {

// Sizes, colours and names of the account's screens: the e-mail, delete and
// language popups, the restore window, the settings and FAQ pages and the
// news row.
struct AccountStyle {
  static constexpr engine::Vector2 PanelSize{480, 560};
  static constexpr float PanelPadding = 24;
  static constexpr float Spacing = 14;
  static constexpr float TitleFontSize = 30;
  static constexpr float TextFontSize = 22;
  static constexpr float RowHeight = 56;
  static constexpr float TitleHeight = 48;
  static constexpr float ButtonFontSize = 22;
  static constexpr engine::Vector2 ToggleSize{40, 40};
  static constexpr engine::Vector2 CloseSize{48, 48};
  static constexpr int CodeLength = 4;
  static constexpr int AddressLimit = 128;

  static constexpr engine::Color ShadeColor{0, 0, 0, 0.6f};
  static constexpr engine::Color PanelColor{0.13f, 0.17f, 0.27f, 1};
  static constexpr engine::Color FieldColor{0.94f, 0.95f, 0.97f, 1};
  static constexpr engine::Color FieldTextColor{0.1f, 0.1f, 0.12f, 1};
  static constexpr engine::Color FieldHintColor{0.42f, 0.43f, 0.47f, 1};
  static constexpr engine::Color TextColor{1, 1, 1, 1};
  static constexpr engine::Color ErrorColor{1, 0.45f, 0.4f, 1};
  static constexpr engine::Color ConfirmColor{0.2f, 0.62f, 0.3f, 1};
  static constexpr engine::Color ButtonColor{0.25f, 0.45f, 0.8f, 1};
  static constexpr engine::Color CloseColor{0.55f, 0.2f, 0.2f, 1};
  static constexpr engine::Color CheckColor{0.2f, 0.62f, 0.3f, 1};

  static constexpr std::string_view PanelName = "Popup";

  static constexpr engine::Vector2 LanguageButtonSize{360, 72};

  // Pages: a title bar on top, rows below it in a scroll view.
  static constexpr engine::Color PageColor{0.09f, 0.14f, 0.22f, 1};
  static constexpr float PageTitleHeight = 140;
  static constexpr float PageTitleFontSize = 56;
  static constexpr float PagePadding = 30;
  static constexpr float PageRowHeight = 84;
  static constexpr float PageFontSize = 32;
  static constexpr float StatsFontSize = 30;
  static constexpr engine::Vector2 BackButtonSize{200, 90};
  static constexpr engine::Vector2 LogoSize{160, 160};
  static constexpr engine::Color RowColor{0.14f, 0.2f, 0.3f, 1};
  static constexpr engine::Color LinkColor{0.2f, 0.36f, 0.58f, 1};
  static constexpr float FaqAnswerHeight = 180;
  static constexpr float NewsRowHeight = 140;

  // The copy confirmation grows in, stays, and shrinks away.
  static constexpr float CopiedGrowSeconds = 0.3f;
  static constexpr float CopiedHoldSeconds = 3;
};

}  // namespace Tamvire::Game::Account

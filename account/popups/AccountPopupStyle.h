/*
 * Compile-time constants only, with no state or functions, so changing one value changes each
 * widget that is built from it. Sizes and colours are kept apart from the code that lays out the
 * windows.
 */
#pragma once

#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Account {

// Sizes, colours and names of the account popups (e-mail, delete) and the
// restore window.
struct AccountPopupStyle {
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
  // SmsPopup::CheckCode compares the typed code with its own literal 4, so a new length has to be
  // changed there as well.
  static constexpr int CodeLength = 4;
  static constexpr int AddressLimit = 128;

  // Colour parts run from 0 to 1 with opacity last; 0.6 darkens the scene behind without hiding
  // it.
  static constexpr engine::Color ShadeColor{0, 0, 0, 0.6f};
  static constexpr engine::Color PanelColor{0.13f, 0.17f, 0.27f, 1};
  static constexpr engine::Color FieldColor{0.94f, 0.95f, 0.97f, 1};
  // Near-black, because fields have a light background on which the white TextColor could hardly
  // be read.
  static constexpr engine::Color FieldTextColor{0.1f, 0.1f, 0.12f, 1};
  static constexpr engine::Color TextColor{1, 1, 1, 1};
  static constexpr engine::Color ErrorColor{1, 0.45f, 0.4f, 1};
  static constexpr engine::Color ConfirmColor{0.2f, 0.62f, 0.3f, 1};
  static constexpr engine::Color ButtonColor{0.25f, 0.45f, 0.8f, 1};
  static constexpr engine::Color CloseColor{0.55f, 0.2f, 0.2f, 1};
  static constexpr engine::Color CheckColor{0.2f, 0.62f, 0.3f, 1};

  static constexpr std::string_view PanelName = "Popup";
};

}  // namespace Tamvire::Game::Account

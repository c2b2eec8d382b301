#pragma once

#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"
#include "shell/scenes/ShellScenes.h"

namespace Tamvire::Game::Views {

// Sizes, colours and sprite names of the main screen's header and of the
// reward icons, in the canvas's reference pixels (1080 x 1920). The header
// sits on the top edge; the pages start below it.
struct MainScreenStyle {
  static constexpr float HeaderHeight = ShellScenes::MainScreenHeaderHeight;
  static constexpr engine::Color HeaderBackground{0.07f, 0.11f, 0.19f, 1};
  static constexpr engine::Color HeaderStripe{0.13f, 0.22f, 0.36f, 1};
  static constexpr float StripeHeight = 110;

  static constexpr float Inset = 20;
  static constexpr engine::Vector2 LogoSize{170, 170};
  static constexpr engine::Color LogoTint{1, 1, 1, 1};
  static constexpr float NameFontSize = 46;
  static constexpr engine::Color TextColor{1, 1, 1, 1};

  static constexpr engine::Vector2 PanelSize{250, 70};
  static constexpr float PanelSpacing = 16;
  static constexpr engine::Vector2 PanelIconSize{56, 56};
  static constexpr float PanelFontSize = 36;
  static constexpr std::string_view CoinSprite = "ui/icons/coin";
  static constexpr std::string_view GoldSprite = "ui/icons/gold";
  static constexpr std::string_view EnergySprite = "ui/icons/energy";
  static constexpr engine::Color CoinColor{0.96f, 0.78f, 0.20f, 1};
  static constexpr engine::Color GoldColor{0.98f, 0.92f, 0.45f, 1};
  static constexpr engine::Color EnergyColor{0.35f, 0.85f, 0.40f, 1};

  static constexpr engine::Vector2 EnergyBarSize{360, 26};
  static constexpr engine::Color EnergyBarBack{0.03f, 0.05f, 0.09f, 1};
  static constexpr engine::Color EnergyBarFill{0.30f, 0.80f, 0.35f, 1};
  static constexpr engine::Color GlossColor{1, 1, 1, 0.35f};
  static constexpr float GlossHeight = 8;
  static constexpr engine::Vector2 RefillButtonSize{60, 60};
  static constexpr engine::Color RefillButtonColor{0.20f, 0.60f, 0.25f, 1};
  static constexpr float RefillFontSize = 44;
  static constexpr std::string_view RefillText = "+";

  static constexpr engine::Vector2 PowerSize{220, 56};
  static constexpr float PowerFontSize = 32;
  // The icon before each power figure names the power it counts.
  static constexpr engine::Vector2 PowerIconSize{40, 40};
  static constexpr std::string_view MediaSprite = "ui/icons/media";
  static constexpr std::string_view FootballSprite = "ui/icons/football";
  static constexpr std::string_view CourageSprite = "ui/icons/courage";
  static constexpr engine::Color MediaColor{0.55f, 0.80f, 1.00f, 1};
  static constexpr engine::Color FootballColor{1.00f, 0.85f, 0.55f, 1};
  static constexpr engine::Color CourageColor{1.00f, 0.60f, 0.45f, 1};
  // How long a power figure's green, red or orange flash lasts.
  static constexpr float FlashSeconds = 0.6f;

  static constexpr engine::Vector2 TimerSize{260, 50};
  static constexpr float TimerFontSize = 30;
  static constexpr engine::Color TimerColor{0.90f, 0.90f, 0.55f, 1};

  static constexpr engine::Vector2 AmberSize{120, 120};
  static constexpr float AmberRate = 6;

  // The flying reward icons: template names (the pool names city-style
  // icons after them) and their colours.
  static constexpr engine::Vector2 FlyIconSize{64, 64};
  static constexpr engine::Color FlyIconColor{1, 1, 1, 1};
};

}  // namespace Tamvire::Game::Views

/*
 * Compile-time measurements and colours that the captcha layout is built from. Positions and sizes
 * share one unit and y grows upward, so the ball at -380 and the gate at 380 lie equally far below
 * and above the grid at 0.
 */
#pragma once

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Popups {

// Sizes and colours of the captcha popup.
struct CapchaStyle {
  static constexpr engine::Vector2 PanelSize{720, 1080};
  static constexpr engine::Vector2 GridSize{480, 480};
  // Distance between the centres of neighbouring cells, not the gap between them. With cells 84
  // wide the gap is 36, and four cells span 3 * 120 + 84 = 444, which fits the 480 grid. Changing
  // the pitch or the cell size means checking that sum again.
  static constexpr float CellPitch = 120;
  static constexpr engine::Vector2 CellSize{84, 84};
  static constexpr engine::Vector2 BallPosition{0, -380};
  static constexpr engine::Vector2 BallSize{70, 70};
  static constexpr engine::Vector2 GatePosition{0, 380};
  static constexpr engine::Vector2 GateSize{200, 60};
  static constexpr float LineThickness = 14;
  static constexpr engine::Vector2 EffectSize{40, 40};
  static constexpr engine::Vector2 BonusSize{220, 70};
  static constexpr float BonusFontSize = 46;

  static constexpr engine::Color ShadeColor{0, 0, 0, 0.6f};
  static constexpr engine::Color PanelColor{0.12f, 0.16f, 0.24f, 1};
  static constexpr engine::Color GrayColor{0.45f, 0.47f, 0.5f, 1};
  static constexpr engine::Color YellowColor{1, 0.79f, 0.26f, 1};
  static constexpr engine::Color LineColor{0.34f, 0.82f, 0.33f, 1};
  static constexpr engine::Color BallColor{0.95f, 0.95f, 0.95f, 1};
  static constexpr engine::Color GateColor{0.8f, 0.2f, 0.2f, 1};
  static constexpr engine::Color EffectColor{1, 1, 1, 0.8f};
  static constexpr engine::Color CoinColor{1, 0.84f, 0.2f, 1};
  static constexpr engine::Color GoldColor{1, 0.6f, 0.1f, 1};
  static constexpr engine::Color TextColor{1, 1, 1, 1};
};

}  // namespace Tamvire::Game::Popups

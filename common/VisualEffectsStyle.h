#pragma once

namespace Tamvire::Game::Views {

// Sizes of the reward flights, in the canvas's reference pixels.
struct VisualEffectsStyle {
  // The scale an icon flashes up to on its way.
  static constexpr float FlashScale = 3;
  // The radius that a curved flight's random bend is measured in: the world
  // space of the interface is the screen's pixels, so the bend's unit circle
  // is this many pixels across its radius.
  static constexpr float PathSpread = 250;
};

}  // namespace Tamvire::Game::Views

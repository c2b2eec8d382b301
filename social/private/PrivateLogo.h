#pragma once

#include "toolkit/effects/LogoImage.h"

namespace Tamvire::Game::Views::Private {

// A companion's club logo in the private messages: the 256-pixel logo with
// mipmaps, drawn with the game settings' colour-shift material (a new one
// when the image has none or another shader), then the record's hue and
// saturation.
class PrivateLogo {
 public:
  PrivateLogo() = delete;
  static void Draw(UI::Components::LogoImage* image, int logoId, float hue, float saturation);
};

}  // namespace Tamvire::Game::Views::Private

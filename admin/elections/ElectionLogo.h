#pragma once

#include "engine/core/Handle.h"
#include "game/admin/RatingController.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/effects/LogoImage.h"

namespace Tamvire::Game::Views::Elections {

// The club logo of an election row: the colour-shift material once per row,
// the sprite only when the logo id differs from the last one drawn, hue and
// saturation on every fill.
class ElectionLogo {
 public:
  engine::Handle<UI::Components::LogoImage> image;

  void Draw(const Controllers::ElectionTeam& team);

 private:
  engine::Handle<UI::Components::HSVShaderTuner> tuner_;
  bool materialSet_ = false;
  int lastLogo_ = -1;
};

}  // namespace Tamvire::Game::Views::Elections

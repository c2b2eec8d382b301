#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "toolkit/effects/LogoImage.h"
#include "engine/ui/Label.h"

namespace Tamvire::Game::Views::Renderers {

// The header of one side of the older rink view: the club's logo, tinted
// with its hue and saturation, and its name.
class AreaPlayerRenderer final : public engine::Component {
 public:
  void SetDataPlayer(int logo, float hue, float saturation, const std::string& name);

  // The game settings' logo drawn through the logo's own copy of the
  // hue-saturation material, so two logos on one screen keep their colours.
  static void TintLogo(UI::Components::LogoImage* image, int logo, float hue, float saturation);

  engine::Handle<UI::Components::LogoImage> logo;
  engine::Handle<engine::Label> nameText;
};

}  // namespace Tamvire::Game::Views::Renderers

#pragma once

#include "engine/core/Component.h"

namespace Tamvire::Game::UI::Components {

// Shows the logo on its object in grey: at start the logo gets a new material
// of the game's hue-saturation shader with hue 0 and saturation 0, set through
// the object's HSVShaderTuner (or directly when the object has none).
class SetGreyHSV : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace Tamvire::Game::UI::Components

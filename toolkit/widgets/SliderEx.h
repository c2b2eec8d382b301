#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace Tamvire::Game::Views::Components {

// A slider with a second fill (the tactic bonus slider): the background image
// fills to value / maximum whenever the value is set.
class SliderEx : public engine::Slider {
 public:
  // Field as the layouts set it; optional.
  engine::Handle<engine::Image> FillBackground;

  // Sets the value, raising the change event only with `sendEvent`.
  void SetValue(float val, bool sendEvent);

 protected:
  void Awake() override;

 private:
  void UpdateBackground();
};

}  // namespace Tamvire::Game::Views::Components

#include "toolkit/widgets/SliderEx.h"

namespace Tamvire::Game::Views::Components {

void SliderEx::Awake() {
  Slider::Awake();
  // Drags and code that sets the value through the slider itself end here.
  onValueChanged().AddListener(engine::Delegate<void(float)>(Id(), [this](float) { UpdateBackground(); }));
}

void SliderEx::SetValue(float val, bool sendEvent) {
  if (sendEvent) {
    value(val);
  } else {
    SetValueWithoutNotify(val);
  }
  UpdateBackground();
}

void SliderEx::UpdateBackground() {
  engine::Image* background = FillBackground.Get();
  if (background == nullptr) return;
  // A slider without a maximum shows an empty background.
  background->fillAmount(maxValue() == 0 ? 0.0f : value() / maxValue());
}

}  // namespace Tamvire::Game::Views::Components

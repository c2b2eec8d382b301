#pragma once

#include <string>

#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"

namespace Tamvire::Game::Views::Buttons {

// A button that clicks once when pressed and then, while held, faster and
// faster: after 0.63 s a burst every further 0.03 s of 1 click, 2 from 2 s of
// holding, 5 from 5 s and 10 from 8 s. Presses while it is not interactable
// are ignored, and a hold stops when it becomes not interactable.
class HoldPressButton : public engine::Selectable {
 public:
  // A button of `size` under `parent` with an image and a stretched "Label".
  static HoldPressButton* Create(engine::GameObject* parent, std::string name, engine::Vector2 size);

  engine::Button::ButtonClickedEvent& OnClick() { return onClick_; }
  void OnClick(engine::Button::ButtonClickedEvent value) { onClick_ = std::move(value); }

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Click(int times);

  engine::Button::ButtonClickedEvent onClick_;
  bool isPressed_ = false;
  float timer_ = 0;
  float timerFull_ = 0;
};

}  // namespace Tamvire::Game::Views::Buttons

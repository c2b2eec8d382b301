#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/widgets/ToggleFollower.h"

namespace Tamvire::Game::Views::Components {

// An animated switch over the toggle of its object: on every state (the one
// it wakes with too) the background and the thumb take their on or off
// colours and the thumb slides to +_tumbOffset (on) or -_tumbOffset (off),
// each linearly over 0.3 s, stopping whatever tween ran on them.
class NewToggleAnimated : public ToggleFollower {
 public:
  static constexpr float kSlideSeconds = 0.3f;

  // A switch of `size` under `parent`: a toggle with the background image on
  // its object and a square "Thumb" child of the switch's height.
  static NewToggleAnimated* Create(engine::GameObject* parent, std::string name, engine::Vector2 size);

  engine::Handle<engine::Image> _bkg;
  engine::Handle<engine::Image> _tumbImg;
  engine::Color _colorOn;
  engine::Color _colorOff;
  engine::Color _tumbColorOn;
  engine::Color _tumbColorOff;
  engine::Handle<engine::RectTransform> _tumb;
  float _tumbOffset = 20;

 protected:
  void Awake() override;
  void OnToggleChanged(bool on) override;
};

}  // namespace Tamvire::Game::Views::Components

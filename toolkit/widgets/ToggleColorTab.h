#pragma once

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "toolkit/widgets/ToggleFollower.h"

// Colours _image _colorOn or _colorOff on each change of _toggle, from waking
// on, at once or (with _tweenColor) by a tween over _tweenDuration that
// starts from wherever the previous one stopped.
class ToggleColorTab : public Tamvire::Game::Views::Components::ToggleFollower {
 public:
  engine::Handle<engine::Toggle> _toggle;
  engine::Handle<engine::Image> _image;
  engine::Color _colorOn;
  engine::Color _colorOff;
  bool _tweenColor = false;
  float _tweenDuration = 0.5f;

 protected:
  void Awake() override { Listen(_toggle.Get()); }
  void OnToggleChanged(bool on) override;

 private:
  engine::TweenPtr tween_;
};

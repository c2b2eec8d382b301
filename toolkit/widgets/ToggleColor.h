#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Color.h"
#include "engine/ui/Label.h"
#include "toolkit/widgets/ToggleFollower.h"

// Colours _text _colorOn or _colorOff on each change of _toggle, from waking
// on; it does not apply the state it finds.
class ToggleColor : public Tamvire::Game::Views::Components::ToggleFollower {
 public:
  engine::Handle<engine::Toggle> _toggle;
  engine::Handle<engine::Label> _text;
  engine::Color _colorOn;
  engine::Color _colorOff;

 protected:
  void Awake() override { Listen(_toggle.Get()); }
  void OnToggleChanged(bool on) override;
};

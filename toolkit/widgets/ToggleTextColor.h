#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Color.h"
#include "engine/ui/Label.h"
#include "toolkit/widgets/ToggleFollower.h"

// Colours the label of its object _active while the toggle is on and
// _inactive while it is off: applied whenever it is enabled, and on every
// change while it is enabled.
class ToggleTextColor : public Tamvire::Game::Views::Components::ToggleFollower {
 public:
  // Empty: the nearest toggle on its object or above it.
  engine::Handle<engine::Toggle> _toggle;
  engine::Color _active;
  engine::Color _inactive;
  engine::Handle<engine::Label> _text;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnToggleChanged(bool on) override;
};

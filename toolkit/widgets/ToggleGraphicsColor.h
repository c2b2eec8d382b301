#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Color.h"
#include "engine/ui/Graphic.h"
#include "toolkit/widgets/ToggleFollower.h"

// Colours its graphics _active while the toggle is on and _inactive while it
// is off: applied when it wakes, and on every change while it is enabled.
class ToggleGraphicsColor : public Tamvire::Game::Views::Components::ToggleFollower {
 public:
  // Empty: the toggle of its own object.
  engine::Handle<engine::Toggle> _toggle;
  engine::Color _active;
  engine::Color _inactive;
  std::vector<engine::Handle<engine::Graphic>> _text;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnToggleChanged(bool on) override;
};

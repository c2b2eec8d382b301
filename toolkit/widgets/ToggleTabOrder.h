#pragma once

#include "engine/core/Handle.h"
#include "toolkit/widgets/ToggleFollower.h"

namespace Tamvire::Game::Views::Components {

// Moves its object to the last place among its siblings (drawn on top) when
// the toggle is on: when it wakes, and on each change while it is enabled.
class ToggleTabOrder : public ToggleFollower {
 public:
  // Empty: the toggle of its own object.
  engine::Handle<engine::Toggle> _toggle;
  engine::Handle<engine::GameObject> _self;

 protected:
  void Awake() override;
  void OnEnable() override { Listen(_toggle.Get()); }
  void OnDisable() override { StopListening(_toggle.Get()); }
  void OnToggleChanged(bool on) override;
};

}  // namespace Tamvire::Game::Views::Components

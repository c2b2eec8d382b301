#pragma once

#include "engine/core/Handle.h"
#include "toolkit/widgets/ToggleFollower.h"

namespace Tamvire::Game::Views::Components {

// Keeps its object in the first place among its siblings (drawn behind),
// whatever the toggle's state: when it wakes, whenever it is enabled, and on
// each change while it is enabled.
class ToggleTabOrderBackAlways : public ToggleFollower {
 public:
  // Empty: the toggle of its own object.
  engine::Handle<engine::Toggle> _toggle;
  engine::Handle<engine::GameObject> _self;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { StopListening(_toggle.Get()); }
  void OnToggleChanged(bool on) override;
};

}  // namespace Tamvire::Game::Views::Components

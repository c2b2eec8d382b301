#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/events/ListenerEvent.h"
#include "toolkit/widgets/ToggleFollower.h"

// Hides its objects while the toggle is on and shows them while it is off.
// The state is applied silently when it wakes; a change while it is enabled
// plays "click" (with _canSound), applies the state and raises _onSwitchOn
// or _onSwitchOff.
class ToggleGO : public Tamvire::Game::Views::Components::ToggleFollower {
 public:
  // Empty: the toggle of its own object.
  engine::Handle<engine::Toggle> _toggle;
  bool _canSound = false;
  std::vector<engine::Handle<engine::GameObject>> _text;
  engine::ListenerEvent<> _onSwitchOn;
  engine::ListenerEvent<> _onSwitchOff;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(bool on);
  void OnToggleChanged(bool on) override;
};

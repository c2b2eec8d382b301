#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "toolkit/widgets/ToggleFollower.h"

// Shows the label of its object at full alpha while the toggle is on and at
// 0.3 while it is off: applied when it wakes, and on every change while it
// is enabled.
class ToggleRichTextColor : public Tamvire::Game::Views::Components::ToggleFollower {
 public:
  // Empty: the nearest toggle on its object or above it.
  engine::Handle<engine::Toggle> _toggle;
  engine::Handle<engine::Label> _text;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnToggleChanged(bool on) override;
};

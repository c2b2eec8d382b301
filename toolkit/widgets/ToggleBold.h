#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Color.h"
#include "engine/ui/Label.h"
#include "toolkit/widgets/ToggleFollower.h"

// Makes _text bold while _toggle is on (always with _allwaysBold) and fades
// it while it is off, on each change from waking on: with _affectOnlyAlpha
// the alpha goes to 1 or _alpha, otherwise the colour to white or _c.
class ToggleBold : public Tamvire::Game::Views::Components::ToggleFollower {
 public:
  engine::Handle<engine::Toggle> _toggle;
  engine::Handle<engine::Label> _text;
  bool _allwaysBold = false;
  bool _affectOnlyAlpha = false;
  float _alpha = 0.5f;
  engine::Color _c{1, 1, 1, 0.5f};

 protected:
  void Awake() override { Listen(_toggle.Get()); }
  void OnToggleChanged(bool on) override;
};

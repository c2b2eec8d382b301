#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace Tamvire::Game::Views::Panels {

// The line ice-time panel: 60 minutes spread over the four attack lines
// (sliders 0 to 3) and 60 over the defence lines (sliders 4 and above).
// A group never exceeds 60; apply turns on only when both groups use all 60.
// The server keeps no ice time, so applying stores nothing and says so.
class EchelonsTimeView final : public engine::Component {
 public:
  static constexpr std::string_view LocReady = "game.common.ready";
  static constexpr std::string_view LocApply = "game.common.applybutton";
  static constexpr std::string_view LocNotStored = "game.team.iceTime.notStored";
  static constexpr int kMinutes = 60;
  static constexpr int kAttackLines = 4;

  void OnSliderChanged(int index);
  void Apply();

  engine::Handle<engine::Label> _attackLeft;
  engine::Handle<engine::Label> _defenseLeft;
  std::vector<engine::Handle<engine::Slider>> _sliders;
  std::vector<engine::Handle<engine::Label>> _values;
  engine::Handle<engine::Button> _apply;
  engine::Handle<engine::Label> _applyLoc;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  // The group's minutes, each slider truncated to whole minutes; `skip` is
  // left out.
  int Sum(bool attack, int skip = -1) const;
  void SetApplyLabel();
};

}  // namespace Tamvire::Game::Views::Panels

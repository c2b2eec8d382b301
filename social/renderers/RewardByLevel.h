#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace Tamvire::Game::Views::Renderers {

// One row of the referral reward table: the level ("Lv. 5 - ") and the
// reward it brings.
class RewardByLevel final : public engine::Component {
 public:
  void SetData(int level, int reward);

  engine::Handle<engine::Label> _levelText;
  engine::Handle<engine::Label> _rewardText;
};

}  // namespace Tamvire::Game::Views::Renderers

#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace Tamvire::Game::Views {

// A VIP mark and a shield mark beside a team, both hidden until told.
class VipShieldsIndicator : public engine::Component {
 public:
  engine::Image* vipIndicator = nullptr;
  engine::Image* shieldIndicator = nullptr;

  void EnableVipIndicator(bool value);
  void EnableShieldIndicator(bool value);

 protected:
  void Awake() override;
};

}  // namespace Tamvire::Game::Views

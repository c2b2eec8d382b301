#pragma once

#include <optional>
#include <string>

#include "data/records/TeamParts.h"

namespace Tamvire::Game::Models {

// What the shop's VIP block draws from the team's VIP status.
struct VipBar {
  // "{experience}/<size=27>{next}</size>", the experience clamped to 0..next;
  // an absent next level leaves its number out.
  std::string progressText;
  // Experience / next level's experience, not clamped (above 1 past the
  // target); 0 when the next level's experience is absent or 0, so the bar
  // is drawn empty instead of dividing by nothing.
  float fill = 0.0F;

  static VipBar Of(const JQW::Application::Managers::DTOs::VipStatusDto& status);
};

}  // namespace Tamvire::Game::Models

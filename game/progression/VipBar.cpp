/*
 * Turns a VIP status into the bar's text and fill, treating absent numbers as 0 in the arithmetic.
 */
#include "game/progression/VipBar.h"

#include <algorithm>

namespace Tamvire::Game::Models {

VipBar VipBar::Of(const JQW::Application::Managers::DTOs::VipStatusDto& status) {
  const int experience = status.Experience.value_or(0);
  const int next = status.NextLevelExperience.value_or(0);
  VipBar bar;
  // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
  // Experience 150 of 100 shows 100, while fill becomes 1.5.
  const int shown = std::clamp(experience, 0, std::max(next, 0));
  bar.progressText = std::to_string(shown) + "/<size=27>" +
                     (status.NextLevelExperience ? std::to_string(*status.NextLevelExperience) : std::string()) +
                     "</size>";
  if (next != 0) bar.fill = static_cast<float>(experience) / static_cast<float>(next);
  return bar;
}

}  // namespace Tamvire::Game::Models

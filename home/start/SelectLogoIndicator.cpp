/*
 * Derives each logo's dot colour, material and size from its current distance to the centre, with
 * nothing remembered between passes.
 */
#include "home/start/SelectLogoIndicator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace Tamvire::Game::Start {

void SelectLogoIndicator::Refresh() {
  if (!Center) return;
  const engine::Vector3 center = Center->gameObject().position();
  for (std::size_t i = 0; i < LogoHolders.size(); ++i) {
    if (!LogoHolders[i]) continue;
    const engine::Vector3 at = LogoHolders[i]->gameObject().position();
    const float d = std::hypot(at.x - center.x, at.y - center.y);
    const bool selected = d <= MinDistForSelect;
    if (i < Circles.size() && Circles[i]) Circles[i]->color(selected ? ActivePageColor : InactivePageColor);
    if (i < LogoImages.size() && LogoImages[i]) {
      // Setting the same material again would drop the logo's tinted copy.
      const std::shared_ptr<engine::UiMaterial>& material = selected ? ActiveLogoMaterial : InactiveLogoMaterial;
      if (LogoImages[i]->material() != material) LogoImages[i]->material(material);
    }
    // The test for 0 also keeps the division below valid. With the default sizes a distance of 100
    // gives 90 / 100 * 350 = 315, while 45 gives 700, cut to 350, and 180 gives 175, raised to
    // 250.
    if (d != 0 && i < Logos.size() && Logos[i]) {
      const float side = std::clamp(MinDistForSelect / d * MaxLogoSize, MinLogoSize, MaxLogoSize);
      Logos[i]->sizeDelta({side, side});
    }
  }
}

}  // namespace Tamvire::Game::Start

/*
 * Shows or hides two marks by switching their game objects; Awake turns both off, so a mark
 * enabled earlier goes dark again, and an unassigned one is skipped.
 */
#include "progression/shop/VipShieldsIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Tamvire::Game::Views {

namespace {

void Show(engine::Image* image, bool value) {
  if (image) image->gameObject().SetActive(value);
}

}  // namespace

void VipShieldsIndicator::Awake() {
  Show(vipIndicator, false);
  Show(shieldIndicator, false);
}

void VipShieldsIndicator::EnableVipIndicator(bool value) { Show(vipIndicator, value); }

void VipShieldsIndicator::EnableShieldIndicator(bool value) { Show(shieldIndicator, value); }

}  // namespace Tamvire::Game::Views

/*
 * Records at each fixed step whether the click target is hitTarget; without a hitTarget, isHitted
 * keeps its last value.
 */
#include "toolkit/dev/SwipeController.h"

#include "toolkit/platform/PlatformUtils.h"

namespace ZRTools::Controllers {

void SwipeController::FixedUpdate() {
  engine::GameObject* target = hitTarget.Get();
  if (target == nullptr) return;
  isHitted = Utils::PlatformUtils::GetClickTarget() == target;
}

}  // namespace ZRTools::Controllers

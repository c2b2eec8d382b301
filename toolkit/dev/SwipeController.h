#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

namespace ZRTools::Controllers {

// A pointer hit test meant for swipes: at each fixed step, while hitTarget is
// set, isHitted tells whether the pointer picks it through the main camera.
// The engine picks nothing, so isHitted turns false once a target is set. It
// detects no swipe and raises nothing.
class SwipeController : public engine::Component {
 public:
  static constexpr const char* SWIPE_DIRECTION_EVENT = "swipeDirectionEvent";

  engine::Handle<engine::GameObject> hitTarget;
  bool isHitted = true;
  float swipeDetectDistance = 0.5f;
  engine::Vector3 pressPosition;
  engine::Vector3 unPressPosition;

 protected:
  void FixedUpdate() override;
};

}  // namespace ZRTools::Controllers

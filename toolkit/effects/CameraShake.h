#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

// Shakes its object (the camera): each frame of a shake it is pushed by a
// random point of the unit circle, three tenths as far sideways as upwards,
// the pushes adding up; once the shake is over it sits at the position it
// had when it woke.
class CameraShake : public engine::Component {
 public:
  static constexpr float kHorizontalShare = 0.3f;

  // The last shake that woke, for callers that have no reference of their own.
  static inline engine::Handle<CameraShake> myCameraShake;

  float shakeTimer = 0;
  float shakeAmount = 0;
  engine::Vector3 startPos;

  void ShakeCamera(float shakePwr, float shakeDur);

 protected:
  void Awake() override;
  void Update() override;
};

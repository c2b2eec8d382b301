/*
 * ShakeCamera just stores strength and duration; Update does the pushing and counts the time down.
 */
#include "toolkit/effects/CameraShake.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/util/Random.h"

void CameraShake::Awake() {
  myCameraShake = engine::Handle<CameraShake>(this);
  startPos = transform().position();
}

void CameraShake::ShakeCamera(float shakePwr, float shakeDur) {
  shakeAmount = shakePwr;
  shakeTimer = shakeDur;
}

void CameraShake::Update() {
  engine::Transform& t = transform();
  if (shakeTimer >= 0) {
    const engine::Vector2 jolt = engine::Random::InsideUnitCircle();
    t.position(t.position() + engine::Vector3{jolt.x * shakeAmount * kHorizontalShare, jolt.y * shakeAmount, 0});
    shakeTimer -= engine::Time::deltaTime();
  } else {
    // Runs every frame outside a shake, so a position set by other code is overwritten; to move
    // the object for good, change startPos.
    t.position(startPos);
  }
}

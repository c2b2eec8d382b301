#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/Camera.h"

namespace ZRTools::Helpers {

// A free camera with desktop controls for looking at a scene: pan with the
// middle button, the wheel to zoom, W/S/A/D to move (Left Shift doubles the
// speed), the right button to look around, Left Alt with the left button to
// orbit (the vertical orbit angle within ±MaxYOrbitLimit) and F to pick the
// orbit centre. The engine's camera looks down its own -z axis, so the
// orbit keeps the camera _distanceOrbit behind the point along that axis.
class LikeEditorCamera : public engine::Component {
 public:
  float ZoomFactor = 10;
  float MaxYOrbitLimit = 45;
  float OrbitXSpeed = 50;
  float OrbitYSpeed = 100;
  float LookAroundSpeed = 5;
  float MoveSpeed = 5;
  float PanSpeed = 10;
  float _distanceOrbit = 10;
  bool ShowGUIHelp = false;
  engine::Handle<engine::GameObject> OrbitTarget;

  // The orbit angles (horizontal, vertical) and the look angles.
  float OrbitX() const { return x_; }
  float OrbitY() const { return y_; }
  float Yaw() const { return yaw_; }
  float Pitch() const { return pitch_; }

  // The direction the camera looks along, and its right and up axes, in world space.
  engine::Vector3 Forward() const;
  engine::Vector3 Right() const;
  engine::Vector3 Up() const;

 protected:
  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  void Pan();
  void MoveAndZoom();
  void LookAround();
  void Orbit();
  void PickOrbitTarget();
  void DrawHelp() const;
  engine::Vector3 Axes(engine::Vector3 local) const;

  engine::Handle<engine::Camera> camera_;
  bool _isTinting = false;
  bool _isOrbit = false;
  bool _isLook = false;
  bool _isMove = false;
  bool _isPan = false;
  engine::Vector3 _movePos;
  engine::Vector2 lastMouse_;
  float x_ = 0;
  float y_ = 0;
  float yaw_ = 0;
  float pitch_ = 0;
  engine::Vector3 orbitPoint_;
  std::int64_t pickedFrame_ = -1;
};

}  // namespace ZRTools::Helpers

/*
 * Turns mouse and keyboard input into camera movement, once per frame in LateUpdate, while
 * FixedUpdate handles the pick of an orbit centre. The modes exclude one another through the flags
 * _isMove, _isOrbit and _isTinting, which one step sets and others read. Look and orbit keep their
 * own signed angles in fields and write them to the transform, never reading them back after
 * Start. Picking sets both the centre and the distance that Orbit then uses.
 */
#include "toolkit/dev/LikeEditorCamera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/ObjectId.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"
#include "engine/platform/DeveloperAids.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"

namespace ZRTools::Helpers {
namespace {

constexpr int kLeftButton = 0;
constexpr int kRightButton = 1;
constexpr int kMiddleButton = 2;
constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;

// An angle of the transform (0..360) as the signed angle the controls turn.
float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

// The rotation the engine applies for Euler angles (Z, then X, then Y) to a vector.
engine::Vector3 Rotate(engine::Vector3 euler, engine::Vector3 v) {
  const float sx = std::sin(euler.x * kRadians), cx = std::cos(euler.x * kRadians);
  const float sy = std::sin(euler.y * kRadians), cy = std::cos(euler.y * kRadians);
  const float sz = std::sin(euler.z * kRadians), cz = std::cos(euler.z * kRadians);
  // Each turn takes the result of the one before, so the order matters. With only y = 90, the
  // vector (0, 0, 1) becomes (1, 0, 0).
  const engine::Vector3 z{cz * v.x - sz * v.y, sz * v.x + cz * v.y, v.z};
  const engine::Vector3 x{z.x, cx * z.y - sx * z.z, sx * z.y + cx * z.z};
  return {cy * x.x + sy * x.z, x.y, -sy * x.x + cy * x.z};
}

}  // namespace

engine::Vector3 LikeEditorCamera::Axes(engine::Vector3 local) const {
  return Rotate(transform().eulerAngles(), local);
}

engine::Vector3 LikeEditorCamera::Forward() const { return Axes({0, 0, -1}); }
engine::Vector3 LikeEditorCamera::Right() const { return Axes({1, 0, 0}); }
engine::Vector3 LikeEditorCamera::Up() const { return Axes({0, 1, 0}); }

void LikeEditorCamera::Start() {
  camera_ = GetComponent<engine::Camera>();
  const engine::Vector3 angles = transform().eulerAngles();
  // Signed angles, so a camera tilted slightly up does not jump to the
  // orbit limit on its first orbit step.
  x_ = yaw_ = Signed(angles.y);
  y_ = pitch_ = Signed(angles.x);
  // Without this, a pan in the first frame would count the pointer's distance from (0, 0) as
  // movement.
  lastMouse_ = engine::Input::mousePosition();
}

void LikeEditorCamera::LateUpdate() {
  // The order decides which flags are fresh: Pan sees _isMove from the frame before, and
  // MoveAndZoom and LookAround see _isOrbit from the frame before, because Orbit runs last.
  Pan();
  MoveAndZoom();
  LookAround();
  Orbit();
  // Stored after Pan has used the old value, and also in frames without a pan, so a new pan starts
  // without a jump.
  lastMouse_ = engine::Input::mousePosition();
  if (ShowGUIHelp) DrawHelp();
}

void LikeEditorCamera::Pan() {
  _isPan = !_isMove && engine::Input::GetMouseButton(kMiddleButton);
  if (!_isPan) return;
  const engine::Vector2 mouse = engine::Input::mousePosition();
  // Measured as a share of the screen, so the resolution does not change the speed: a drag over
  // half the width at PanSpeed 10 moves the camera 5 units, against the drag.
  const float dx = (mouse.x - lastMouse_.x) / static_cast<float>(engine::Screen::width());
  const float dy = (mouse.y - lastMouse_.y) / static_cast<float>(engine::Screen::height());
  transform().position(transform().position() + Axes({-dx * PanSpeed, -dy * PanSpeed, 0}));
}

void LikeEditorCamera::MoveAndZoom() {
  if (_isOrbit) return;
  const float wheel = engine::Input::GetAxis("Mouse ScrollWheel");
  if (wheel != 0) transform().position(transform().position() + Forward() * (wheel * ZoomFactor));

  using engine::Input;
  using engine::KeyCode;
  _isMove = false;
  // Each key replaces the direction instead of adding to it, so the last one tested wins: W with D
  // moves only to the right, and no diagonal is faster.
  if (Input::GetKey(KeyCode::W)) _movePos = {0, 0, -MoveSpeed}, _isMove = true;
  if (Input::GetKey(KeyCode::S)) _movePos = {0, 0, MoveSpeed}, _isMove = true;
  if (Input::GetKey(KeyCode::A)) _movePos = {-MoveSpeed, 0, 0}, _isMove = true;
  if (Input::GetKey(KeyCode::D)) _movePos = {MoveSpeed, 0, 0}, _isMove = true;
  if (!_isMove) return;
  // Makes MoveSpeed a rate per second: at 5 and a frame of 0.02 the step is 0.1 units, or 0.2 with
  // Left Shift.
  float scale = engine::Time::deltaTime();
  if (Input::GetKey(KeyCode::LeftShift)) scale *= 2;
  transform().position(transform().position() + Axes(_movePos * scale));
}

void LikeEditorCamera::LookAround() {
  _isLook = !_isOrbit && engine::Input::GetMouseButton(kRightButton);
  if (!_isLook) return;
  // The pitch has no limit here, unlike the vertical angle in Orbit.
  pitch_ -= engine::Input::GetAxis("Mouse Y") * LookAroundSpeed;
  yaw_ += engine::Input::GetAxis("Mouse X") * LookAroundSpeed;
  transform().eulerAngles({pitch_, yaw_, 0});
}

void LikeEditorCamera::Orbit() {
  _isOrbit = engine::Input::GetKey(engine::KeyCode::LeftAlt) && engine::Input::GetMouseButton(kLeftButton);
  if (!_isOrbit) return;
  const engine::GameObject* target = OrbitTarget.Get();
  // Read anew every frame, so the orbit follows a moving target; without one, or once it is
  // destroyed, the centre is the world origin.
  orbitPoint_ = target != nullptr ? target->position() : engine::Vector3::zero();
  // The horizontal turn grows with the distance: an axis value of 1 turns 50 × 10 × 0.02 = 10
  // degrees at the defaults, while the vertical one turns 2.
  x_ += engine::Input::GetAxis("Mouse X") * OrbitXSpeed * _distanceOrbit * 0.02f;
  y_ -= engine::Input::GetAxis("Mouse Y") * OrbitYSpeed * 0.02f;
  // Wrapping comes before the clamp, so a step past a full turn keeps its direction: 370 becomes
  // 10, where the clamp alone would give 45.
  if (y_ < -360) y_ += 360;
  if (y_ > 360) y_ -= 360;
  y_ = std::clamp(y_, -MaxYOrbitLimit, MaxYOrbitLimit);
  const engine::Vector3 rotation{y_, x_, 0};
  transform().eulerAngles(rotation);
  // The camera looks along -z, so placing it at +z of the turned frame makes it face the centre.
  // With zero angles, distance 10 and the origin as centre, it sits at (0, 0, 10).
  transform().position(orbitPoint_ + Rotate(rotation, {0, 0, _distanceOrbit}));
  // Hands the angles to the look mode, so that looking around goes on from here without a jump.
  pitch_ = y_;
  yaw_ = x_;
}

// No pick happens during a tint, because picking the same graphic again would record red as its
// former colour and leave it red.
void LikeEditorCamera::FixedUpdate() {
  // A key press lasts its frame, which may hold several fixed steps.
  if (!engine::Input::GetKeyDown(engine::KeyCode::F) || _isOrbit || _isTinting) return;
  if (pickedFrame_ == engine::Time::frameCount()) return;
  pickedFrame_ = engine::Time::frameCount();
  PickOrbitTarget();
}

void LikeEditorCamera::PickOrbitTarget() {
  const engine::Vector2 mouse = engine::Input::mousePosition();
  auto* object = static_cast<engine::Object*>(
      engine::ObjectRegistry::Resolve(engine::DeveloperAids::PickObject(mouse.x, mouse.y)));
  // The cast gives null both for no object and for one that is not a GameObject, so a miss keeps
  // the previous centre and distance.
  auto* hit = dynamic_cast<engine::GameObject*>(object);
  if (hit == nullptr) return;
  OrbitTarget = hit;
  // Taking the present distance keeps the camera as far away when the orbit begins.
  _distanceOrbit = engine::Vector3::Distance(transform().position(), hit->position());
  engine::Graphic* graphic = hit->GetComponent<engine::Graphic>();
  // An object without a graphic is still a valid centre; it just gets no tint.
  if (graphic == nullptr) return;
  const engine::Color former = graphic->color();
  graphic->color(engine::Color::Red());
  _isTinting = true;
  // A handle, because the graphic may be destroyed before the timer fires.
  engine::Handle<engine::Graphic> tinted(graphic);
  engine::Timers::After(
      0.2f,
      [this, tinted, former] {
        if (engine::Graphic* g = tinted.Get()) g->color(former);
        // Cleared even when the graphic is gone; otherwise no further pick would be possible.
        _isTinting = false;
      },
      engine::TimeKind::Scaled, Id());
}

void LikeEditorCamera::DrawHelp() const {
  using engine::DeveloperAids;
  DeveloperAids::Label(10, 10, 400, 20, "Zoom:Scroll MouseWheel.");
  DeveloperAids::Label(10, 30, 500, 20, "Pan:Press and hold MouseWheel Button and Move.");
  DeveloperAids::Label(10, 50, 500, 20, "Orbit:Press Left Alt and hold mouse left button.");
  DeveloperAids::Label(10, 70, 500, 20,
                       "Select orbit transform:Press F key in scene to select orbit center.");
  DeveloperAids::Label(10, 90, 500, 20,
                       "Movement:Press WASD for move in directions, speed Up with Left Shift.");
}

}  // namespace ZRTools::Helpers

/*
 * Moves this object by pointer drag and wheel, resizes the camera's view, and then pushes the
 * object back inside a box. Update writes the object's position and the camera's orthographic
 * size; LateUpdate reads both, so it corrects the frame's final values, whichever input changed
 * them. The box is measured again on each LateUpdate, so children that move or grow change the
 * limits at once. Without a camera the drag still works, but zooming and the limits are skipped.
 */
#include "toolkit/widgets/SceneNavigator2D.h"

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace {

constexpr float kZoomShiftRate = 5;

// The box of the container's rectangle and its children's, in world space.
// Objects without a rectangle add nothing.
bool ContainerBounds(const engine::GameObject& container, engine::Vector2& min, engine::Vector2& max) {
  // The box starts inside out, so the first corner replaces both ends; with no rectangle found it
  // stays that way, and the false result tells the caller not to use it.
  constexpr float kMax = std::numeric_limits<float>::max();
  min = {kMax, kMax};
  max = {-kMax, -kMax};
  bool any = false;
  auto add = [&](const engine::GameObject& object) {
    const engine::RectTransform* rect = engine::RectTransform::Of(&object);
    if (rect == nullptr) return;
    for (const engine::Vector3& corner : rect->GetWorldCorners()) {
      min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
      max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
      any = true;
    }
  };
  add(container);
  for (const engine::GameObject* child : container.Children()) add(*child);
  return any;
}

}  // namespace

void SceneNavigator2D::Start() {
  if (!Camera) Camera = engine::Camera::main();
}

void SceneNavigator2D::Update() {
  const float dt = engine::Time::deltaTime();
  if (engine::Input::GetMouseButton(0)) {
    const float dx = PanHorizontal ? engine::Input::GetAxis("Mouse X") * PanSpeed * dt : 0;
    const float dy = PanVertical ? engine::Input::GetAxis("Mouse Y") * PanSpeed * dt : 0;
    const engine::Vector3 local = transform().localPosition();
    transform().localPosition({local.x + dx, local.y + dy, local.z});
  }
  const float wheel = engine::Input::GetAxis("Mouse ScrollWheel");
  engine::Camera* camera = Camera.Get();
  if (wheel == 0 || camera == nullptr) return;
  const engine::Vector2 mouse = engine::Input::mousePosition();
  const engine::Vector3 pointer = camera->ScreenToWorldPoint({mouse.x, mouse.y, 0});
  // A frame of 0.02 s gives a share of 0.1; from 0.2 s on the clamp holds it at 1, so a slow frame
  // cannot overshoot.
  const float share = std::clamp(dt * kZoomShiftRate, 0.0f, 1.0f);
  transform().position(transform().position() + (-pointer) * share);
  // With the default limits of 1 and 10 the size stays between 0.5 and 5.
  camera->orthographicSize(
      std::clamp(camera->orthographicSize() + wheel * ZoomSpeed, MinSize * 0.5f, MaxSize * 0.5f));
}

void SceneNavigator2D::LateUpdate() {
  engine::GameObject* container = Container.Get();
  engine::Camera* camera = Camera.Get();
  if (container == nullptr || camera == nullptr) return;
  engine::Vector2 min;
  engine::Vector2 max;
  if (!ContainerBounds(*container, min, max)) return;
  const float halfHeight = camera->orthographicSize();
  // Dividing as floats keeps the fraction: a 1920 by 1080 screen and a half height of 5 give a
  // half width of about 8.9.
  const float halfWidth =
      halfHeight * (static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height()));
  engine::Vector3 at = transform().position();
  // With max.x 10, half width 8 and x 5, the right edge is at 13, so x drops by 3 to 2. Only one
  // edge per axis is corrected, the maximum first.
  if (at.x + halfWidth > max.x) {
    at.x -= at.x + halfWidth - max.x;
  } else if (at.x - halfWidth < min.x) {
    at.x += min.x - (at.x - halfWidth);
  }
  if (at.y + halfHeight > max.y) {
    at.y -= at.y + halfHeight - max.y;
  } else if (at.y - halfHeight < min.y) {
    at.y += min.y - (at.y - halfHeight);
  }
  transform().position(at);
}

/*
 * Maps between screen pixels and world units by measuring offsets from the screen centre, which
 * coincides with the camera's position. The two conversions are inverses sharing one scale: with
 * size 5 and a 1000-pixel-high screen, a pixel is 0.01 units, so a point 100 pixels right of
 * centre lies 1 unit right of the camera.
 */
#include "engine/ui/Camera.h"

#include "engine/ui/Screen.h"

namespace engine {

float Camera::WorldUnitsPerPixel() const {
  return 2.0f * orthographicSize_ / static_cast<float>(Screen::height());
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector3 eye = transform().position();
  const float unit = WorldUnitsPerPixel();
  return {eye.x + (screen.x - static_cast<float>(Screen::width()) / 2) * unit,
          eye.y + (screen.y - static_cast<float>(Screen::height()) / 2) * unit, eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 eye = transform().position();
  const float unit = WorldUnitsPerPixel();
  return {(world.x - eye.x) / unit + static_cast<float>(Screen::width()) / 2,
          (world.y - eye.y) / unit + static_cast<float>(Screen::height()) / 2, world.z - eye.z};
}

Camera* Camera::main() {
  for (Camera* camera : GameObject::FindObjectsOfType<Camera>()) {
    if (camera->enabled() && camera->CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

}  // namespace engine

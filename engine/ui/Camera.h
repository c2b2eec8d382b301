#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

// An orthographic camera looking down -z at its object's position. World
// units per pixel = 2 * orthographicSize / Screen::height(). Screen points
// are in pixels from the lower-left corner, y up.
class Camera : public Component {
 public:
  float orthographicSize() const { return orthographicSize_; }
  void orthographicSize(float value) { orthographicSize_ = value; }

  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  float WorldUnitsPerPixel() const;

  // The first enabled camera tagged "MainCamera", or null.
  static Camera* main();

 private:
  float orthographicSize_ = 5.0f;
};

}  // namespace engine

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

// Stretches its object's rectangle (drawn by an Image on it) into a line
// between two points of the parent's space: the length becomes the width,
// `thickness` the height, and the object turns about z to the line's angle.
class UiLine : public Component {
 public:
  float thickness() const { return thickness_; }
  void thickness(float value) { thickness_ = value; }
  void SetPoints(Vector2 from, Vector2 to);
  float length() const { return length_; }
  // Degrees about z, counter-clockwise from the x axis.
  float angle() const { return angle_; }

 private:
  float thickness_ = 2;
  float length_ = 0;
  float angle_ = 0;
};

}  // namespace engine

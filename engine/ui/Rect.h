#pragma once

#include "engine/core/Vector.h"

namespace engine {

// An axis-aligned rectangle: (x, y) is its minimum corner, y grows upwards.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  // Inclusive on the minimum edges, exclusive on the maximum ones.
  bool Contains(Vector2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  bool Overlaps(const Rect& other) const {
    return other.xMax() > x && other.x < xMax() && other.yMax() > y && other.y < yMax();
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Which edge of a parent a rectangle is inset from.
enum class RectEdge { Left, Right, Top, Bottom };

}  // namespace engine

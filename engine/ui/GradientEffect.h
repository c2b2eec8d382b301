#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace engine {

// Draws the graphic on its object with a two-colour gradient multiplied in:
// from `colorFrom` at the bottom (or left) to `colorTo` at the top (or right).
class GradientEffect : public Component {
 public:
  enum class Direction { Vertical, Horizontal };

  Color colorFrom() const { return from_; }
  void colorFrom(Color value) { from_ = value; }
  Color colorTo() const { return to_; }
  void colorTo(Color value) { to_ = value; }
  Direction direction() const { return direction_; }
  void direction(Direction value) { direction_ = value; }
  // The multiplier at a fraction (0..1) along the direction.
  Color ColorAt(float fraction) const {
    return Lerp(from_, to_, fraction < 0 ? 0 : (fraction > 1 ? 1 : fraction));
  }

 private:
  Color from_ = Color::White();
  Color to_ = Color::White();
  Direction direction_ = Direction::Vertical;
};

}  // namespace engine

#pragma once

#include "engine/ui/ScrollRect.h"

// The standard scroll view that stands still while the hold-to-press battle
// button is held (AnticheatHold): a press then keeps the velocity, drags and
// the wheel are ignored, and every content move of drag, wheel, inertia and
// the elastic spring is refused; the normalised-position setters still move
// the content. The hold event with true stops the view at once. A drag begun
// before the hold stays a drag until an end arrives after it.
class RivalsScrollRect : public engine::ScrollRect {
 public:
  // The handler of the hold event: a hold zeroes the velocity; a release does
  // nothing, the next frame resumes the standard mechanics.
  void OnHoldAnticheatButton(bool isHold);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void SetContentAnchoredPosition(engine::Vector2 position) override;
  bool AcceptsPointerInput() const override;
};

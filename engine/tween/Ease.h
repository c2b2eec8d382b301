#pragma once

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
};

// The easing a tween gets when none is set. Sequences default to Linear.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// The overshoot of the Back easings when none is given.
inline constexpr float kDefaultBackOvershoot = 1.70158f;

// Eased progress for a linear progress t in 0..1. `overshoot` is the Back
// easings' overshoot (a negative value takes the default) and, for the Flash
// easings, the number of flashes: the value runs to the end and back once per
// flash, so an odd count ends at the end value and an even count at the
// start. `period` (-1..1) for the Flash easings makes later flashes smaller
// (positive) or larger (negative); 0 keeps them equal.
float Evaluate(Ease ease, float t, float overshoot = -1.0f, float period = 0.0f);

}  // namespace engine

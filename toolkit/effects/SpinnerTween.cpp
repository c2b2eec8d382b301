#include "toolkit/effects/SpinnerTween.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void SpinnerTween::Update() {
  engine::Transform& spinner = transform();
  engine::Vector3 euler = spinner.localEulerAngles();
  // Kept within one turn, so a spinner that runs for hours keeps its precision.
  euler.z = std::fmod(euler.z + kDegreesPerSecond * engine::Time::deltaTime(), 360.0f);
  spinner.localEulerAngles(euler);
}

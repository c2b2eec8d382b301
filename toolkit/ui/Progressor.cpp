/*
 * Keeps a value inside its range and pushes changes to its targets, which Awake resets before
 * their first update.
 */
#include "toolkit/ui/Progressor.h"

#include <algorithm>

void Progressor::Awake() {
  for (const auto& target : ProgressTargets) {
    if (ProgressTarget* t = target.Get()) t->ResetTarget();
  }
  value_ = std::clamp(value_, std::min(minValue, maxValue), std::max(minValue, maxValue));
  UpdateProgressTargets();
}

void Progressor::SetValue(float value) {
  const float clamped = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  // Compared after clamping, so pushing further past a limit notifies nobody.
  if (clamped == value_) return;
  value_ = clamped;
  UpdateProgressTargets();
}

float Progressor::Progress() const {
  if (!(maxValue > minValue)) return 0.0f;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Progressor::UpdateProgressTargets() {
  // Iterates over a copy, so a target may change ProgressTargets during its update.
  const auto targets = ProgressTargets;
  for (const auto& target : targets) {
    if (ProgressTarget* t = target.Get()) t->UpdateTarget(*this);
  }
}

#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "toolkit/ui/ProgressTarget.h"

// A value between a minimum and a maximum that drives progress targets (bars,
// fades, labels of popups). Progress() is where the value stands in the
// range, 0 to 1; InverseProgress() is 1 minus that. Every change of the value
// updates the targets in order; targets that are gone are skipped.
class Progressor : public engine::Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  std::vector<engine::Handle<ProgressTarget>> ProgressTargets;

  float Value() const { return value_; }
  // Clamped to the range; the targets hear of it when the value changed.
  void SetValue(float value);
  // 0 for an empty or reversed range.
  float Progress() const;
  float InverseProgress() const { return 1.0f - Progress(); }
  void UpdateProgressTargets();

 protected:
  void Awake() override;

 private:
  float value_ = 0;
};

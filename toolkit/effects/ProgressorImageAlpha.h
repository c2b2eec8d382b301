#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "toolkit/ui/ProgressTarget.h"

// An image whose alpha follows a progressor: the progress (or, with
// InverseProgress, its complement), clamped to 0..1. Red, green and blue stay.
class ProgressorImageAlpha : public ProgressTarget {
 public:
  enum class TargetValue { Progress = 0, InverseProgress = 1 };

  engine::Handle<engine::Image> Image;
  TargetValue TargetProgress = TargetValue::Progress;

  void ResetTarget() override;
  void UpdateTarget(const Progressor& progressor) override;

 protected:
  void Awake() override { ResetTarget(); }
};

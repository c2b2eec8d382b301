#pragma once

#include "engine/core/Component.h"

class Progressor;

// Something that follows a Progressor: the progressor hands itself over
// whenever its value changes.
class ProgressTarget : public engine::Component {
 public:
  // Finds the parts the target changes; the progressor calls it when it wakes.
  virtual void ResetTarget() {}
  virtual void UpdateTarget(const Progressor& progressor) = 0;
};

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

// Scales an element uniformly to its parent's height each time it is enabled.
class ScaleRectToCover : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> _thisRect;
  engine::Handle<engine::RectTransform> _parentRect;

 protected:
  void Awake() override;
  void OnEnable() override;
};

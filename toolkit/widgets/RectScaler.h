#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

// Keeps an element in proportion to its parent's height: its x and y scale
// follow ParentObj's height over ParentNativeHeight every frame. The element
// is hidden (a transparent canvas group) until its first frame. Once the
// loading screen has gone and three seconds of real time have passed since
// it woke, it disables itself and keeps the scale it has.
class RectScaler : public engine::Component {
 public:
  static constexpr float kFollowSeconds = 3;

  engine::Handle<engine::RectTransform> ParentObj;
  float ParentNativeHeight = 0;
  engine::Handle<engine::CanvasGroup> canvasGroup;
  float _t = 0;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ApplyScale();
};
